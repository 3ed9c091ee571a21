#include "game/player_records.h"

#include "game/player_names.h"
#include "game/program_state.h"
#include "platform/paths.h"

// The current player is looked up at every call: the player may change
// between two games of the same screen.
namespace {

PlayerFiles currentFiles() { return PlayerFiles(CurrentPlayerName); }

}  // namespace

bool PlayerRecords::hasPlayer() const { return isValidPlayerName(CurrentPlayerName); }

bool PlayerRecords::hasRecord() const { return hasPlayer() && currentFiles().hasRecord(); }

SavedRecord PlayerRecords::readRecord() { return hasPlayer() ? currentFiles().readRecord() : SavedRecord {}; }

bool PlayerRecords::save(const SavedRecord& record, int mode, const LevelMap* board)
{
    if (!hasPlayer())
        return false;
    PlayerFiles files = currentFiles();
    if (files.save(record, mode, board))
        return true;
    failed_ = platform::resolvePath(files.failedFile());
    return false;
}

std::optional<LevelMap> PlayerRecords::loadBoard(int mode)
{
    return hasPlayer() ? currentFiles().loadBoard(mode) : std::nullopt;
}

void PlayerRecords::deleteBoard(int mode)
{
    if (hasPlayer())
        currentFiles().deleteBoard(mode);
}

void PlayerRecords::enterHighScore(const PlayMode& mode, std::int32_t score, bool relaxed)
{
    addHighScore(mode, score, relaxed);
}

void PlayerRecords::raiseHighScore(const PlayMode& mode, std::int32_t previous, std::int32_t score)
{
    ::raiseHighScore(mode, previous, score);
}
