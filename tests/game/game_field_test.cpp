/*
 * Tests for the board's field: its default board, the speeds it reads from DATA/Common.ini with a
 * fallback to shipped values, and loading and saving level maps. They also cover finding the cell
 * under a point, making gifts, and refusing damaged maps. Fixture members are built in declaration
 * order, so the temp folder and its tuning file exist before the field's constructor reads them.
 * Tests write maps with writeLevelMap or encodeLevelMap, load them through loadMap, and check
 * cells, gift list, clock and view counters. They count the lines of gerr.log, where two header
 * lines come before any reports.
 */
#include "foundation/game_random.h"
#include "foundation/gerr.h"
#include "foundation/ini.h"
#include "game/board/game_field.h"
#include "support/build_folders.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Counts the view calls so that tests can check that a load redraws once and that a refused load
// does not redraw.
class CountingView final : public PlayView {
public:
    void redrawAll() override { ++redraws; }
    void rebuildLevelBackground() override { ++backgrounds; }
    int redraws = 0, backgrounds = 0;
};

// A 14 x 10 board of plain present cells without gifts.
LevelMap plainMap()
{
    LevelMap map;
    map.originX = 100;
    map.originY = 50;
    map.width = 14;
    map.height = 10;
    map.gifts = {1, 1, 1, 1, 1, 1, 0, 0, 0, 0};
    // Every one of the MAX_CELLS slots is filled, not just the 140 the size covers; the bytes are
    // present, background, lock or teleport colour, and gift code, with code 0 meaning no gift.
    map.cells.assign(MAX_CELLS, MapCell {1, 0, 0, 0});
    return map;
}

// The shipped tuning in the folder before the field reads it.
struct ShippedTuningFile {
    // Built as a member before the field, so the file is in place when the field's constructor
    // reads its tuning.
    explicit ShippedTuningFile(const TempFolder& folder)
    {
        folder.write("DATA/Common.ini", "[properties]\r\ngift_velocity=0.45\r\nfall_velocity=0.25\r\n"
                                        "dying_velocity=0.1\r\n");
        iniGetString("other.ini", "", "");  // not the cached contents of an earlier folder's file
    }
};

class GameFieldTest : public ::testing::Test {
protected:
    // The fixture's field was made without a tuning file: the log starts
    // empty after its report.
    void SetUp() override
    {
        // The log is closed before it is removed, so that later reads count only the header lines
        // and the reports of the test itself.
        gerrClose();
        std::remove("gerr.log");
    }
    void TearDown() override { gerrClose(); }

    // A failed write is reported but the load still runs, so the test sees the load's own result
    // too.
    bool load(const LevelMap& map, const char* name = "data\\levels\\test.map")
    {
        EXPECT_TRUE(writeLevelMap(name, map));
        return field.loadMap(name);
    }

    TempFolder folder;
    ShippedTuningFile tuning {folder};
    NoFieldMedia media;
    FieldRules rules;
    CountingView view;
    GameField field {media, rules, view};
};

TEST_F(GameFieldTest, StartsWithTheDefaultBoard)
{
    // The default is 140 cells at origin 250,70 with a 60 s clock, every slot present on
    // background 1, and neither a gift nor a selection.
    EXPECT_EQ(field.count, 140);
    EXPECT_EQ(field.originX, 250);
    EXPECT_EQ(field.originY, 70);
    EXPECT_EQ(field.clock().timeLimit, 60000);
    EXPECT_EQ(field.selection().selectedCell, -1);
    for (int i = 0; i < MAX_CELLS; ++i) {
        EXPECT_EQ(field.cell(i).index, i);
        EXPECT_TRUE(field.cell(i).present);
        EXPECT_EQ(field.cell(i).background, 1);
        EXPECT_EQ(field.cell(i).swapPartner, -1);
    }
    EXPECT_TRUE(field.giftList().empty());
}

TEST_F(GameFieldTest, ReadsTuningFromTheCommonFile)
{
    // dying_velocity is left out on purpose, to check the per-key fallback and the fellBack flag.
    folder.write("DATA/Common.ini", "[properties]\r\ngift_velocity=0.5\r\nfall_velocity=0.25\r\n");
    iniGetString("other.ini", "", "");  // the fixture's field cached the file as it was
    GameField tuned(media, rules, view);
    EXPECT_FLOAT_EQ(tuned.tuning().giftVelocity, 0.5f);
    EXPECT_FLOAT_EQ(tuned.tuning().fallVelocity, 0.25f);
    EXPECT_FLOAT_EQ(tuned.tuning().dyingVelocity, SHIPPED_DYING_VELOCITY) << "missing: the shipped value";
    EXPECT_TRUE(tuned.tuning().fellBack);
}

// Values a board could never settle with (a swap or fall that never ends,
// takes minutes, or jumps to infinity) are the shipped ones, said in one
// line.
TEST_F(GameFieldTest, TuningThatIsNoSpeedIsTheShippedOne)
{
    // The values are empty, zero, negative, not a number, nan, infinity, huge, only partly numeric
    // and too small. Both speeds get the bad value while dying_velocity gets a valid 0.2 that must
    // be kept.
    for (const char* value : { "", "0", "-0.3", "fast", "nan", "inf", "1e30", "0x", "1e-9", "0.009" }) {
        SCOPED_TRACE(value);
        gerrClose();
        std::string text = "[properties]\r\ngift_velocity=";
        text.append(value).append("\r\nfall_velocity=").append(value).append("\r\ndying_velocity=0.2\r\n");
        folder.write("DATA/Common.ini", text);
        iniGetString("other.ini", "", "");
        GameField tuned(media, rules, view);
        EXPECT_FLOAT_EQ(tuned.tuning().giftVelocity, SHIPPED_GIFT_VELOCITY);
        EXPECT_FLOAT_EQ(tuned.tuning().fallVelocity, SHIPPED_FALL_VELOCITY);
        EXPECT_FLOAT_EQ(tuned.tuning().dyingVelocity, 0.2f);
        gerrClose();
        const std::string log = folder.read("gerr.log");
        // Both rejected keys are named in a single report line, so the log has exactly three
        // lines.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3) << "two header lines and one report:\n" << log;
        EXPECT_NE(log.find("gift_velocity, fall_velocity"), std::string::npos);
        // Removed between cases so that each case counts only its own report.
        std::remove((folder.path() + "/gerr.log").c_str());
    }
}

// The fallback is what the game ships.
TEST(ShippedTuning, MatchesTheCommonFileOfTheContent)
{
    TempFolder folder;
    // The real content file is copied in binary, so the test fails as soon as the shipped
    // constants and the content disagree.
    std::ifstream in(std::string(build_folders::content) + "/data/common.ini", std::ios::binary);
    folder.write("common.ini", std::string(std::istreambuf_iterator<char>(in), {}));
    EXPECT_FLOAT_EQ(iniGetFloat("common.ini", "properties", "gift_velocity"), SHIPPED_GIFT_VELOCITY);
    EXPECT_FLOAT_EQ(iniGetFloat("common.ini", "properties", "fall_velocity"), SHIPPED_FALL_VELOCITY);
    EXPECT_FLOAT_EQ(iniGetFloat("common.ini", "properties", "dying_velocity"), SHIPPED_DYING_VELOCITY);
}

TEST_F(GameFieldTest, LoadsCellsGiftsAndSettings)
{
    LevelMap map = plainMap();
    map.bonuses = {5, 6, 7, 8, 9};
    map.timeSeconds = 90;
    map.cells[0] = {1, 3, 0, 1};  // score cell, colour 0
    map.cells[1] = {1, 3, 2, 9};  // score cell, bad gift with two chains pending
    map.cells[2] = {1, 2, 3, 12};  // teleport gift of colour 3
    map.cells[3] = {1, 0, 4, 11};  // rainbow gift; byte 2 is its pending lock
    map.cells[4] = {0, 4, 4, 4};  // a hole
    map.cells[5] = {7, 0, 0, 13};  // code 13 reads as no gift
    ASSERT_TRUE(load(map));
    // 90 seconds are kept in milliseconds, both as the limit and as the time left.
    EXPECT_EQ(field.clock().timeLimit, 90000);
    EXPECT_EQ(field.clock().timeLeft, 90000);
    // Layers add up the backgrounds of present cells: 3 and 3 for cells 0 and 1, 2 for cell 2, 0
    // for cells 3 and 5. The hole's 4 is not counted.
    EXPECT_EQ(field.levelPlay().layers, 3 + 3 + 2);
    EXPECT_EQ(field.levelSettings().BONUSES[4], 9);
    // Cells 0 to 3 hold gifts; the hole's code 4 and code 13 in cell 5 make none.
    EXPECT_EQ(field.giftList().size(), 4u);

    EXPECT_EQ(field.cell(0).gift->colour, 0);
    EXPECT_EQ(field.cell(1).gift->colour, COLOUR_BAD);
    EXPECT_EQ(field.cell(1).gift->lock, 0);
    EXPECT_EQ(field.cell(1).pendingLock, 2);
    const Gift& teleport = *field.cell(2).gift;
    EXPECT_EQ(teleport.kind, KIND_TELEPORT);
    EXPECT_EQ(teleport.colour, 3);
    EXPECT_EQ(field.cell(2).pendingLock, 0);
    EXPECT_EQ(field.cell(3).gift->kind, KIND_RAINBOW);
    EXPECT_EQ(field.cell(3).gift->colour, COLOUR_RAINBOW);
    EXPECT_EQ(field.cell(3).pendingLock, 4);
    EXPECT_FALSE(field.cell(4).present);
    EXPECT_EQ(field.cell(4).gift, nullptr);
    EXPECT_EQ(field.cell(5).present, 7);
    EXPECT_EQ(field.cell(5).gift, nullptr);

    // Cells are 48 pixels square. Cell 15 is row 1, column 1 of a 14-wide board, and a gift sits
    // at its cell's centre, 24 pixels in.
    EXPECT_EQ(field.cell(15).x, 100 + 48);
    EXPECT_EQ(field.cell(15).y, 50 + 48);
    EXPECT_FLOAT_EQ(field.cell(2).gift->x, 100 + 2 * 48 + 24);
    EXPECT_FLOAT_EQ(field.cell(2).gift->y, 50 + 24);
    EXPECT_EQ(view.redraws, 1);
    EXPECT_EQ(view.backgrounds, 1);

    // Chains wait in pendingLock until applied. The teleport's byte 2 is its colour, so its lock
    // stays 0.
    field.applyPendingLocks();
    EXPECT_EQ(field.cell(1).gift->lock, 2);
    EXPECT_EQ(field.cell(3).gift->lock, 4);
    EXPECT_EQ(field.cell(2).gift->lock, 0);
}

TEST_F(GameFieldTest, AHoleKeepsItsFormerBackgroundAndConsumesFourBytes)
{
    LevelMap map = plainMap();
    map.cells[20].background = 2;
    ASSERT_TRUE(load(map));
    // The second load makes cell 20 a hole whose file background is 0. The field keeps the 2 from
    // before, and cell 21 still reads right, which shows that the hole used all four of its bytes.
    map.cells[20] = {0, 0, 0, 0};
    map.cells[21] = {1, 1, 0, 2};
    ASSERT_TRUE(load(map));
    EXPECT_EQ(field.cell(20).background, 2);
    EXPECT_EQ(field.cell(21).gift->colour, 1);
    EXPECT_EQ(field.levelPlay().layers, 1);
}

TEST_F(GameFieldTest, ATimeOfZeroKeepsTheLimitOfTheMapBefore)
{
    LevelMap map = plainMap();
    ASSERT_TRUE(load(map));
    EXPECT_EQ(field.clock().timeLimit, 60000);
    map.timeSeconds = 45;
    ASSERT_TRUE(load(map));
    // A zero time does not reset the limit; the 45 s of the previous load stays.
    map.timeSeconds = 0;
    ASSERT_TRUE(load(map));
    EXPECT_EQ(field.clock().timeLimit, 45000);
}

TEST_F(GameFieldTest, SavingAFreshlyLoadedMapWritesItBack)
{
    LevelMap map = plainMap();
    map.mode = 0;
    map.gifts[9] = 1;
    map.bonuses = {1, 2, 3, 4, 5};
    map.timeSeconds = 120;
    map.cells[0] = {1, 1, 2, 3};
    map.cells[1] = {0, 0, 0, 0};
    map.cells[2] = {1, 4, 6, 12};
    map.cells[3] = {1, 0, 0, 11};
    map.cells[4] = {1, 0, 5, 0};  // present, no gift, a stray byte 2
    ASSERT_TRUE(load(map));
    field.applyPendingLocks();  // the gift's own lock is what is saved
    field.setMode(MODE_CUBE);
    ASSERT_TRUE(field.saveMap("saved.map"));

    std::vector<unsigned char> expected = encodeLevelMap(map);
    // The header is 55 bytes and the mode is byte 10; each cell then takes 4 bytes.
    expected[10] = MODE_CUBE;
    // From cell 4 on, the code 0 of plainMap is written back as CODE_EMPTY; cells 0 to 3 keep
    // their codes.
    for (std::size_t i = 4; i < MAX_CELLS; ++i) {
        std::size_t at = 55 + 4 * i + 3;
        expected[at] = CODE_EMPTY;
    }
    // Cell 4 has no gift, so its stray byte 2 is not saved.
    expected[55 + 16 + 2] = 0;
    expected[55 + 16 + 3] = CODE_EMPTY;
    std::string saved = folder.read("saved.map");
    ASSERT_EQ(saved.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(static_cast<unsigned char>(saved[i]), expected[i]) << "byte " << i;
}

TEST_F(GameFieldTest, FindsTheCellUnderAPoint)
{
    ASSERT_TRUE(load(plainMap()));
    struct Point {
        int x, y, cell;
    };
    // Borders pinned: x 148 still maps to cell 0 and 149 to cell 1, while 773 and any y of 530 or
    // more map to no cell. Row 9 begins at cell 126.
    const Point points[] = {
        {100, 50, 0},     {148, 50, 0},      {149, 50, 1},    {99, 50, -1},   {100, 49, -1},
        {100 + 672, 50, 13}, {101 + 672, 50, -1}, {120, 50 + 48, 14}, {120, 50 + 479, 126},
        {120, 50 + 480, -1}, {120, 50 + 481, -1},
    };
    for (const Point& p : points)
        EXPECT_EQ(field.cellAt(p.x, p.y), p.cell) << p.x << "," << p.y;
}

TEST_F(GameFieldTest, FillsEveryPresentEmptyCellWithInitialGifts)
{
    LevelMap map = plainMap();
    map.gifts = {0, 1, 0, 1, 0, 0, 0, 0, 1, 0};
    map.bonuses = {250, 250, 0, 0, 0};
    map.cells[7] = {0, 0, 0, 0};
    map.cells[8] = {1, 0, 0, 6};
    ASSERT_TRUE(load(map));
    gameRandom.seed(77);
    field.fillEmptyCells();
    // 139 is the 140 cells minus the hole at 7.
    EXPECT_EQ(field.giftList().size(), 139u);
    for (int i = 0; i < field.count; ++i) {
        const Gift* gift = field.cell(i).gift;
        if (i == 7) {
            EXPECT_EQ(gift, nullptr);
            continue;
        }
        ASSERT_NE(gift, nullptr);
        // Cell 8 holds the map's own code-6 gift; every other cell draws from the only colours
        // enabled, 1 and 3.
        if (i != 8) {
            EXPECT_TRUE(gift->colour == 1 || gift->colour == 3) << gift->colour;
        }
        EXPECT_EQ(gift->kind, KIND_ORDINARY);
        EXPECT_FLOAT_EQ(gift->x, static_cast<float>(field.centreX(i)));
    }
}

TEST_F(GameFieldTest, MakesTheSameGiftsFromTheSameSeed)
{
    LevelMap map = plainMap();
    map.gifts = {1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
    map.bonuses = {100, 100, 0, 0, 0};
    ASSERT_TRUE(load(map));
    auto run = [this] {
        gameRandom.seed(2024);
        std::vector<std::pair<int, int>> made;
        // Each gift is removed once made, so the list ends empty and only the random sequence
        // decides the 500 results.
        for (int i = 0; i < 500; ++i) {
            Gift& gift = field.makeGift(false);
            made.emplace_back(gift.colour, gift.kind);
            field.removeGift(&gift);
        }
        return made;
    };
    auto first = run();
    EXPECT_EQ(first, run());
    auto has = [&first](int colour, int kind) {
        return std::count(first.begin(), first.end(), std::pair {colour, kind}) > 0;
    };
    // Over 500 draws bad and rainbow gifts appear, but a bad teleport never does.
    EXPECT_TRUE(has(COLOUR_BAD, KIND_ORDINARY));
    EXPECT_TRUE(has(COLOUR_RAINBOW, KIND_RAINBOW));
    EXPECT_FALSE(has(COLOUR_BAD, KIND_TELEPORT));
    EXPECT_TRUE(field.giftList().empty());
}

TEST_F(GameFieldTest, AMapWithoutOrdinaryColoursStillMakesGifts)
{
    LevelMap map = plainMap();
    map.gifts = {0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    ASSERT_TRUE(load(map));
    field.fillEmptyCells();
    EXPECT_EQ(field.giftList().size(), 140u);
    gerrClose();
    std::string log = folder.read("gerr.log");
    // Only one report for the lack of ordinary colours, yet all 140 cells get gifts.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3) << log;
}

struct Damage {
    const char* what;
    // Holds the size plus one, because the loop resizes to keepBytes - 1; "missing" therefore
    // keeps no bytes.
    std::size_t keepBytes;  // 0 keeps all
    int width, height;
    // Byte 0 of the header cannot be overwritten, since 0 means none.
    std::size_t byteOffset = 0;  // a byte to overwrite, 0 for none
    unsigned char byteValue = 0;
};

TEST_F(GameFieldTest, ADamagedMapLoadsNothingAndIsReported)
{
    LevelMap good = plainMap();
    good.cells[0] = {1, 1, 0, 1};
    ASSERT_TRUE(load(good));
    // "missing" must stay first: it writes no file, and later cases leave bad.map behind. "body
    // cut" keeps one byte of the last cell; the other offsets hit the origin bytes 4 and 6 and
    // cell 3's background and teleport colour bytes.
    const Damage damages[] = {
        {"missing", 1, 14, 10},       {"header cut", 30, 14, 10}, {"body cut", 55 + 4 * 139 + 2, 14, 10},
        {"no columns", 0, 0, 10},     {"no rows", 0, 14, 0},      {"too many cells", 0, 15, 10},
        {"background 5", 0, 14, 10, 55 + 4 * 3 + 1, 5}, {"teleport colour 9", 0, 14, 10, 55 + 4 * 3 + 2, 9},
        {"origin right of the screen", 0, 14, 10, 4, 0x03}, {"origin below the screen", 0, 14, 10, 6, 0x03},
    };
    int reports = 0;
    for (const Damage& d : damages) {
        LevelMap map = plainMap();
        map.width = d.width;
        map.height = d.height;
        map.cells.assign(static_cast<std::size_t>(d.width * d.height), MapCell {1, 1, 0, 2});
        map.cells[3] = {1, 1, 0, CODE_TELEPORT};
        std::vector<unsigned char> bytes = encodeLevelMap(map);
        if (d.keepBytes)
            bytes.resize(d.keepBytes - 1);
        if (d.byteOffset)
            bytes[d.byteOffset] = d.byteValue;
        if (std::string(d.what) != "missing")
            folder.writeBytes("bad.map", bytes);
        EXPECT_FALSE(field.loadMap("bad.map")) << d.what;
        ++reports;
        // A refused load leaves the board that was loaded before, with its one gift and no redraw.
        EXPECT_EQ(field.count, 140) << d.what;
        EXPECT_EQ(field.cell(0).gift->colour, 0) << d.what;
        EXPECT_EQ(field.giftList().size(), 1u) << d.what;
        EXPECT_EQ(view.redraws, 1) << d.what;
    }
    gerrClose();
    std::string log = folder.read("gerr.log");
    // Two header lines plus exactly one report per damage.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2 + reports);
    // Checked after the log was closed and read, so its report is not counted.
    EXPECT_FALSE(field.loadMap(""));
}

}  // namespace
