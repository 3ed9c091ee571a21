#include "game/player_files.h"

#include "foundation/gerr.h"
#include "game/board/game_field.h"
#include "game/board/play_modes.h"
#include "game/player_names.h"
#include "platform/paths.h"

#include <algorithm>
#include <vector>

namespace {

constexpr const char* kFolder = "data\\profiles\\";
constexpr const char* kNextSuffix = ".next";
constexpr const char* kDamagedSuffix = ".damaged";

RecordFields fieldsOf(int mode) { return playMode(mode).recordFields; }

const char* boardSuffix(int mode) { return playMode(mode).boardSuffix; }

constexpr int kMaxMovedAside = 9;

bool exists(const std::string& path) { return platform::fileExistsOnDisk(path); }

// There, but not to be read: a save must not replace it.
bool unreadable(const std::string& path)
{
    std::vector<unsigned char> bytes;
    return platform::nameIsTaken(path) && !platform::readWholeFile(path, bytes);
}

}  // namespace

PlayerFiles::PlayerFiles(std::string_view player) : player_(playerFileName(player)) {}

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
    GERR_REPORT_FILE(what, path.c_str());
    const std::string aside = path + kDamagedSuffix;
    if (!exists(aside) && !platform::writeWholeFile(aside, bytes.data(), bytes.size()))
        GERR_REPORT_FILE("the copy of a damaged file not written", aside.c_str());
}

// A file that cannot be read at all is moved aside as it is, to the first
// free name of NAME.damaged, NAME.damaged2 ... (each such file is another
// one, since the file moved is gone). One that cannot be moved stays, and
// saves leave it alone (see save).
void PlayerFiles::moveAside(const std::string& path, const char* what)
{
    GERR_REPORT_FILE(what, path.c_str());
    for (int n = 1; n <= kMaxMovedAside; ++n) {
        const std::string aside = path + kDamagedSuffix + (n > 1 ? std::to_string(n) : "");
        if (!platform::nameIsTaken(aside)) {
            if (!platform::renameFile(path, aside))
                GERR_REPORT_FILE("file not moved aside: it stays, and saves leave it alone", path.c_str());
            return;
        }
    }
}

bool PlayerFiles::hasRecord() const { return exists(recordPath()); }

SavedRecord PlayerFiles::readRecord()
{
    SavedRecord record;
    if (!exists(recordPath()))
        return record;
    std::vector<unsigned char> bytes;
    if (!platform::readWholeFile(recordPath(), bytes)) {
        moveAside(recordPath(), "saved game cannot be read, moved aside");
        return record;
    }
    // Cut short, or longer than any record: not what the game wrote.
    const bool knownSize =
        std::find(SAVED_RECORD_SIZES.begin(), SAVED_RECORD_SIZES.end(), bytes.size()) != SAVED_RECORD_SIZES.end();
    if (!decodeSavedRecord(bytes, record) || !knownSize)
        keepAside(recordPath(), bytes, "saved game damaged (not of a size the game writes), a copy kept aside; its whole fields are used");
    return record;
}

bool PlayerFiles::save(const SavedRecord& record, int mode, const LevelMap* board)
{
    const auto bytes = encodeSavedRecord(record);
    const bool withBoard = board && modeHasBoard(mode);
    for (const std::string& kept : { recordPath(), withBoard ? boardPath(mode) : std::string() })
        if (!kept.empty() && unreadable(kept)) {
            GERR_REPORT_FILE("saved game not written: a file it would replace cannot be read", kept.c_str());
            failed_ = kept;
            return false;
        }
    if (withBoard) {
        LevelMap marked = *board;
        marked.reserved = fieldsMark(bytes, fieldsOf(mode));
        if (!writeLevelMap(nextBoardPath(mode), marked)) {
            failed_ = nextBoardPath(mode);
            return false;  // the old record and board stand
        }
    }
    if (!platform::writeWholeFile(recordPath(), bytes.data(), bytes.size())) {
        failed_ = recordPath();
        return false;
    }
    // The save counts from here: a board left beside its place takes it
    // when it is next loaded.
    if (withBoard && !platform::renameFile(nextBoardPath(mode), boardPath(mode)))
        GERR_REPORT_FILE("saved board not put in place; the next load puts it there", nextBoardPath(mode).c_str());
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
        if (readLevelMap(nextBoardPath(mode), board) && board.reserved == mark) {
            if (!platform::renameFile(nextBoardPath(mode), boardPath(mode)))
                GERR_REPORT_FILE("saved board not put in place", nextBoardPath(mode).c_str());
        } else if (!platform::deleteFile(nextBoardPath(mode))) {
            GERR_REPORT_FILE("unfinished saved board not deleted", nextBoardPath(mode).c_str());
        }
    }
    if (!exists(boardPath(mode)))
        return std::nullopt;
    if (!readLevelMap(boardPath(mode), board)) {
        std::vector<unsigned char> bytes;
        if (platform::readWholeFile(boardPath(mode), bytes))
            keepAside(boardPath(mode), bytes, "saved board cannot be loaded, a copy kept aside");
        else
            moveAside(boardPath(mode), "saved board cannot be read, moved aside");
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
    for (const std::string& board : { nextBoardPath(mode), boardPath(mode) })
        if (!platform::deleteFile(board) && platform::nameIsTaken(board))
            GERR_REPORT_FILE("saved board not deleted", board.c_str());
}

std::vector<std::string> PlayerFiles::files() const
{
    std::vector<std::string> all { recordPath() };
    for (const PlayMode& mode : playModes())
        if (mode.boardSuffix) {
            all.push_back(boardPath(mode.number));
            all.push_back(nextBoardPath(mode.number));
        }
    return all;
}

void PlayerFiles::deleteAll()
{
    for (const std::string& file : files())
        if (exists(file) && !platform::deleteFile(file))
            GERR_REPORT_FILE("player's file not deleted", file.c_str());
}
