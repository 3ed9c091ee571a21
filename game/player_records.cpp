/*
 * Keeps the records of one player, whose name is copied from CurrentPlayerName at construction and
 * in takeCurrentPlayer. Every file call first checks that name with isValidPlayerName and builds a
 * fresh PlayerFiles from it. The high-score calls go to the program-wide tables, which enter
 * CurrentPlayerName rather than the kept name.
 */
#include "game/player_records.h"

#include "game/player_names.h"
#include "game/program_state.h"
#include "platform/paths.h"

PlayerRecords::PlayerRecords() : player_(CurrentPlayerName) {}

void PlayerRecords::takeCurrentPlayer()
{
    player_ = CurrentPlayerName;
    failed_.clear();
}

bool PlayerRecords::hasPlayer() const { return isValidPlayerName(player_); }

bool PlayerRecords::hasRecord() const { return hasPlayer() && files().hasRecord(); }

SavedRecord PlayerRecords::readRecord() { return hasPlayer() ? files().readRecord() : SavedRecord {}; }

bool PlayerRecords::save(const SavedRecord& record, int mode, const LevelMap* board)
{
    if (!hasPlayer())
        return false;
    PlayerFiles playersFiles = files();
    if (playersFiles.save(record, mode, board))
        return true;
    // Kept as a resolved path until takeCurrentPlayer clears it.
    failed_ = platform::resolvePath(playersFiles.failedFile());
    return false;
}

std::optional<LevelMap> PlayerRecords::loadBoard(int mode)
{
    return hasPlayer() ? files().loadBoard(mode) : std::nullopt;
}

void PlayerRecords::deleteBoard(int mode)
{
    if (hasPlayer())
        files().deleteBoard(mode);
}

void PlayerRecords::enterHighScore(const PlayMode& mode, std::int32_t score, bool relaxed)
{
    addHighScore(mode, score, relaxed);
}

// The global qualifier reaches the free function that this member's own name hides.
void PlayerRecords::raiseHighScore(const PlayMode& mode, std::int32_t previous, std::int32_t score)
{
    ::raiseHighScore(mode, previous, score);
}
