#include "game/player_files.h"

#include "foundation/gerr.h"
#include "game/game_field.h"
#include "platform/paths.h"

#include <vector>

namespace {

constexpr const char* kFolder = "data\\profiles\\";
constexpr const char* kNextSuffix = ".next";
constexpr const char* kDamagedSuffix = ".damaged";

RecordFields fieldsOf(int mode)
{
    switch (mode) {
    case MODE_ACTION: return ACTION_FIELDS;
    case MODE_CUBE: return CUBE_FIELDS;
    default: return QUEST_FIELDS;
    }
}

const char* boardSuffix(int mode)
{
    switch (mode) {
    case MODE_QUEST: return "quest.map";
    case MODE_ACTION: return "action.map";
    case MODE_CUBE: return "cube.map";
    default: return nullptr;
    }
}

bool exists(const std::string& path) { return platform::fileExistsOnDisk(path); }

}  // namespace

bool modeHasBoard(int mode) { return boardSuffix(mode) != nullptr; }

PlayerFiles::PlayerFiles(std::string player) : player_(std::move(player)) {}

std::string PlayerFiles::recordPath() const { return kFolder + player_ + ".sav"; }

std::string PlayerFiles::boardPath(int mode) const
{
    return modeHasBoard(mode) ? kFolder + player_ + boardSuffix(mode) : std::string();
}

std::string PlayerFiles::nextBoardPath(int mode) const { return boardPath(mode) + kNextSuffix; }

// A copy of a damaged file stays beside it for whoever can mend it; the
// first is the one worth keeping, later ones are only what the game made
// of it. The file itself stays until a save replaces it.
void PlayerFiles::keepAside(const std::string& path, std::span<const unsigned char> bytes, const char* what)
{
    GERR_REPORT(what);
    gerrAppend(path.c_str());
    const std::string aside = path + kDamagedSuffix;
    if (!exists(aside))
        platform::writeWholeFile(aside, bytes.data(), bytes.size());
}

bool PlayerFiles::hasRecord() const { return exists(recordPath()); }

SavedRecord PlayerFiles::readRecord()
{
    SavedRecord record;
    if (!exists(recordPath()))
        return record;
    std::vector<unsigned char> bytes;
    if (!platform::readWholeFile(recordPath(), bytes)) {
        // Moved aside whole, as it is, before a save could replace it.
        GERR_REPORT("saved game cannot be read, moved aside");
        gerrAppend(recordPath().c_str());
        if (!exists(recordPath() + kDamagedSuffix))
            platform::renameFile(recordPath(), recordPath() + kDamagedSuffix);
        return record;
    }
    if (!decodeSavedRecord(bytes, record))
        keepAside(recordPath(), bytes, "saved game cut short, a copy kept aside; its whole fields are used");
    return record;
}

bool PlayerFiles::save(const SavedRecord& record, int mode, const LevelMap* board)
{
    const auto bytes = encodeSavedRecord(record);
    const bool withBoard = board && modeHasBoard(mode);
    if (withBoard) {
        LevelMap marked = *board;
        marked.reserved = fieldsMark(bytes, fieldsOf(mode));
        if (writeLevelMap(nextBoardPath(mode), marked) != 0)
            return false;  // the old record and board stand
    }
    if (platform::writeWholeFile(recordPath(), bytes.data(), bytes.size()) != 0)
        return false;
    if (withBoard)
        platform::renameFile(nextBoardPath(mode), boardPath(mode));
    return true;
}

std::optional<LevelMap> PlayerFiles::loadBoard(int mode)
{
    if (!modeHasBoard(mode) || !exists(recordPath()))
        return std::nullopt;
    std::vector<unsigned char> recordBytes;
    if (!platform::readWholeFile(recordPath(), recordBytes))
        return std::nullopt;
    const auto mark = fieldsMark(recordBytes, fieldsOf(mode));
    // A board written by the save that wrote this record but stopped
    // before it could take its place: it takes it now.
    LevelMap board;
    if (exists(nextBoardPath(mode))) {
        if (readLevelMap(nextBoardPath(mode), board) && board.reserved == mark)
            platform::renameFile(nextBoardPath(mode), boardPath(mode));
        else
            platform::deleteFile(nextBoardPath(mode));
    }
    if (!exists(boardPath(mode)))
        return std::nullopt;
    if (!readLevelMap(boardPath(mode), board)) {
        std::vector<unsigned char> bytes;
        platform::readWholeFile(boardPath(mode), bytes);
        keepAside(boardPath(mode), bytes, "saved board cannot be loaded, a copy kept aside");
        return std::nullopt;
    }
    if (board.reserved != mark)
        return std::nullopt;
    return board;
}

void PlayerFiles::deleteBoard(int mode)
{
    if (!modeHasBoard(mode))
        return;
    platform::deleteFile(nextBoardPath(mode));
    platform::deleteFile(boardPath(mode));
}

std::vector<std::string> PlayerFiles::files() const
{
    std::vector<std::string> all { recordPath() };
    for (int mode : { MODE_QUEST, MODE_ACTION, MODE_CUBE }) {
        all.push_back(boardPath(mode));
        all.push_back(nextBoardPath(mode));
    }
    return all;
}

void PlayerFiles::deleteAll()
{
    for (const std::string& file : files())
        if (exists(file))
            GERR_CHECK(platform::deleteFile(file));
}
