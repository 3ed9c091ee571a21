#include "game/board/game_field.h"

#include "foundation/game_pictures.h"
#include "foundation/gerr.h"
#include "foundation/ini.h"

#include <cmath>
#include <cstdio>
#include <string>

// Every one of the MAX_CELLS slots gets its index here; maps later use only the first width *
// height.
GameField::GameField(FieldMedia& fieldMedia, FieldRules& fieldRules, PlayView& playView)
    : media(fieldMedia), rules(fieldRules), view(playView)
{
    for (int i = 0; i < MAX_CELLS; ++i)
        cells[static_cast<std::size_t>(i)].index = i;
    loadPictures();
    loadTuning();
}

GameField::~GameField() = default;

// loadPictures fills the gift, hint and tile arrays up to these group counts, so they must equal
// the array sizes.
static_assert(pictureGroup(PictureGroup::Gift).count == GIFT_PICTURES);
static_assert(pictureGroup(PictureGroup::BorderTile).count == BORDER_TILES);

void GameField::loadPictures()
{
    // Strips run their frames over these periods (ms).
    const auto load = [this](GamePicture picture, int periodMs = 0) {
        // A picture's frame count comes from its file entry, and only the period is chosen by the
        // caller.
        return media.loadPicture(pictureName(picture), pictureFile(picture).frames, periodMs);
    };
    const auto loadNumbered = [this](PictureGroup group, int number, int periodMs) {
        return media.loadPicture(groupPictureName(group, number).c_str(), pictureGroup(group).look.frames, periodMs);
    };
    pictures.field = load(GamePicture::Field);
    for (std::size_t i = 0; i < pictures.backgrounds.size(); ++i)
        pictures.backgrounds[i] = load(pictureAfter(GamePicture::Cell0, static_cast<int>(i)));
    pictures.locks[0] = load(GamePicture::Locked0);
    pictures.locks[1] = load(GamePicture::Locked1);
    pictures.select = load(GamePicture::Select, 800);
    pictures.teleport = load(GamePicture::Teleport, 600);
    for (int i = 0; i < GIFT_PICTURES; ++i) {
        pictures.gifts[static_cast<std::size_t>(i)] = loadNumbered(PictureGroup::Gift, i, 500);
        pictures.help[static_cast<std::size_t>(i)] = loadNumbered(PictureGroup::HintedGift, i, 750);
    }
    pictures.rainbow = load(GamePicture::Rainbow, 500);
    for (int i = 0; i < BORDER_TILES; ++i)
        pictures.tiles[static_cast<std::size_t>(i)] = loadNumbered(PictureGroup::BorderTile, i, 0);
}

void GameField::loadTuning()
{
    // 48 / 5000 = 0.0096 per ms is one cell's 48 pixels in five seconds; the upper bound of 48 is
    // one cell per ms.
    constexpr float kSlowestSpeed = static_cast<float>(CELL_SIZE) / 5000.0f;
    constexpr const char* common = "data\\common.ini";
    struct Tuning {
        const char* key;
        float shipped;
        float FieldTuning::*value;
    };
    const Tuning tunings[] = { { "gift_velocity", SHIPPED_GIFT_VELOCITY, &FieldTuning::giftVelocity },
                               { "fall_velocity", SHIPPED_FALL_VELOCITY, &FieldTuning::fallVelocity },
                               { "dying_velocity", SHIPPED_DYING_VELOCITY, &FieldTuning::dyingVelocity } };
    std::string fellBack;
    for (const Tuning& tuning : tunings) {
        // Each key falls back on its own: if only fall_velocity is missing, the other two read
        // values stand and the report names just "fall_velocity". NaN and infinity fail the
        // isfinite test.
        const float read = iniGetFloat(common, "properties", tuning.key);
        // A whole cell per millisecond is far beyond any sensible speed, and
        // a cell in more than five seconds is a board nobody can play.
        const bool usable = std::isfinite(read) && read >= kSlowestSpeed && read <= static_cast<float>(CELL_SIZE);
        // The member pointer picks which FieldTuning field this row sets.
        tuning_.*tuning.value = usable ? read : tuning.shipped;
        if (!usable)
            fellBack += std::string(fellBack.empty() ? "" : ", ") + tuning.key;
    }
    // True when at least one shipped value replaced a read one.
    tuning_.fellBack = !fellBack.empty();
    if (tuning_.fellBack) {
        const std::string line = "data\\common.ini: " + fellBack + " missing or not a speed; the shipped values are used";
        GERR_REPORT(line.c_str());
    }
}

bool GameField::loadMap(std::string_view path)
{
    // An empty path or an unreadable map leaves the field as it was and returns false.
    if (path.empty())
        return false;
    LevelMap map;
    if (!readLevelMap(path, map))
        return false;
    applyMap(map);
    return true;
}

// A new map begins a level: its settings replace the last map's, and no
// state of the last level's play, moves, frames or selection carries over.
// Only the clock stays when the map gives no time.
void GameField::applyMap(const LevelMap& map)
{
    // Gifts go first, so no cell keeps a pointer into the cleared list.
    removeAllGifts();
    for (Cell& c : cells)
        c.selected = c.removed = false;
    level_ = {};
    play_ = {};
    tallies_ = {};
    move_ = {};
    frame_ = {};
    selection_ = {};
    originX = map.originX;
    originY = map.originY;
    width = map.width;
    height = map.height;
    // Only the first count cells are rebuilt; slots beyond keep their old contents but are never
    // visited.
    count = width * height;
    for (int i = 0; i < GIFT_SETTINGS; ++i)
        level_.GIFTS[static_cast<std::size_t>(i)] = map.gifts[static_cast<std::size_t>(i)];
    level_.badGiftsAllowed = level_.GIFTS[COLOUR_BAD] != 0;
    level_.noOrdinaryColour = true;
    for (int c = 0; c < ORDINARY_COLOURS; ++c)
        level_.noOrdinaryColour = level_.noOrdinaryColour && level_.GIFTS[static_cast<std::size_t>(c)] == 0;
    if (level_.noOrdinaryColour) {
        // New gifts would be drawn forever; every ordinary colour stands in.
        GERR_REPORT("level map enables no ordinary gift colour: all eight are used");
    }
    for (int i = 0; i < BONUS_SETTINGS; ++i)
        level_.BONUSES[static_cast<std::size_t>(i)] = map.bonuses[static_cast<std::size_t>(i)];
    // A time of 0 keeps the previous clock. Otherwise, 90 seconds sets all three clock fields to
    // 90000 ms.
    if (map.timeSeconds != 0) {
        const int limit = map.timeSeconds * 1000;
        clock_ = {limit, limit, limit};
    }

    for (int i = 0; i < count; ++i) {
        const MapCell& record = map.cells[static_cast<std::size_t>(i)];
        Cell& c = cell(i);
        c.gift = nullptr;
        c.busy = false;
        c.swapPartner = -1;
        c.present = record.present;
        if (!record.present)
            continue;  // a hole keeps its former background and position
        c.background = record.background;
        play_.layers += record.background;
        // The map's extra value is held as a lock until applyPendingLocks runs. A teleport uses
        // extra as its colour instead, so its pending lock is cleared.
        c.pendingLock = record.extra;
        c.x = originX + (i % width) * CELL_SIZE;
        c.y = originY + (i / width) * CELL_SIZE;
        // Codes 1 to 9 give colours 0 to 8. Any code not handled below leaves the cell without a
        // gift.
        if (record.code >= 1 && record.code <= 9) {
            Gift& gift = addGift();
            gift.colour = record.code - 1;
            placeGift(i, gift);
        } else if (record.code == CODE_RAINBOW) {
            Gift& gift = addGift();
            gift.colour = COLOUR_RAINBOW;
            gift.kind = KIND_RAINBOW;
            placeGift(i, gift);
        } else if (record.code == CODE_TELEPORT) {
            Gift& gift = addGift();
            gift.colour = record.extra;
            gift.kind = KIND_TELEPORT;
            c.pendingLock = 0;
            placeGift(i, gift);
        }
    }

    view.redrawAll();
    view.rebuildLevelBackground();
}

void GameField::setMode(int number)
{
    modeNumber_ = number;
    mode_ = &playMode(number);
}

// Writes the reverse of applyMap. Holes keep their default record. An ordinary gift stores its
// current lock in extra, and a teleport stores its colour there. The time is truncated to whole
// seconds.
LevelMap GameField::toLevelMap() const
{
    LevelMap map;
    map.originX = originX;
    map.originY = originY;
    map.width = width;
    map.height = height;
    map.mode = modeNumber_;
    for (int i = 0; i < GIFT_SETTINGS; ++i)
        map.gifts[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(level_.GIFTS[static_cast<std::size_t>(i)]);
    for (int i = 0; i < BONUS_SETTINGS; ++i)
        map.bonuses[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(level_.BONUSES[static_cast<std::size_t>(i)]);
    map.timeSeconds = clock_.timeLimit / 1000;
    map.cells.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Cell& c = cell(i);
        MapCell& record = map.cells[static_cast<std::size_t>(i)];
        if (!c.present)
            continue;
        record.present = static_cast<std::uint8_t>(c.present);
        record.background = static_cast<std::uint8_t>(c.background);
        const Gift* gift = c.gift;
        if (!gift) {
            record.code = CODE_EMPTY;
        } else if (gift->kind == KIND_RAINBOW) {
            record.code = CODE_RAINBOW;
        } else if (gift->kind == KIND_TELEPORT) {
            record.extra = static_cast<std::uint8_t>(gift->colour);
            record.code = CODE_TELEPORT;
        } else {
            record.extra = static_cast<std::uint8_t>(gift->lock);
            record.code = static_cast<std::uint8_t>(gift->colour + 1);
        }
    }
    return map;
}

bool GameField::saveMap(std::string_view path) const { return writeLevelMap(path, toLevelMap()); }

int GameField::cellAt(int x, int y) const
{
    // Points left of or above the origin, or past the far edges, give -1; the far edge pixels
    // themselves pass.
    if (x < originX || y < originY || x > originX + CELL_SIZE * width || y > originY + CELL_SIZE * height)
        return -1;
    // With originX 100, x 100 and x 148 both give column 0, because -1 / 48 truncates to 0, and x
    // 149 gives column 1. Rows start exactly on multiples of 48.
    int column = (x - originX - 1) / CELL_SIZE;
    int row = (y - originY) / CELL_SIZE;
    int index = row * width + column;
    // A point on the bottom edge gives row height, so its index reaches count and the point
    // returns -1.
    return index < count ? index : -1;
}

Gift& GameField::addGift()
{
    // Each new gift goes to the front. It stores its owner and its own position so removeGift can
    // erase it without a search.
    gifts_.emplace_front();
    Gift& gift = gifts_.front();
    gift.owner = this;
    gift.self = gifts_.begin();
    return gift;
}

void GameField::removeGift(Gift* gift)
{
    // A null gift or one owned by another field is ignored.
    if (gift && gift->owner == this)
        gifts_.erase(gift->self);
}

void GameField::removeAllGifts()
{
    for (Cell& c : cells)
        c.gift = nullptr;
    gifts_.clear();
}

void GameField::placeGift(int index, Gift& gift)
{
    // Sets the gift's position to the cell centre; it does not clear any cell that pointed to the
    // gift before.
    gift.x = static_cast<float>(centreX(index));
    gift.y = static_cast<float>(centreY(index));
    cell(index).gift = &gift;
}

void GameField::fillEmptyCells()
{
    // Every present cell without a gift gets a new one from makeGift(true).
    for (int i = 0; i < count; ++i) {
        if (cell(i).present && !cell(i).gift)
            placeGift(i, makeGift(true));
    }
}

void GameField::applyPendingLocks()
{
    for (int i = 0; i < count; ++i) {
        Cell& c = cell(i);
        // The pending lock stays on the cell, so a later call sets it again on whatever gift is
        // there.
        if (c.present && c.gift && c.pendingLock != 0)
            c.gift->lock = c.pendingLock;
    }
}
