#pragma once
// Where the play state keeps the current player's game: the record with
// every mode's progress, a mode's saved board and the high-score table.
// The game keeps them in the player's files (PlayerRecords); a play state
// given this base alone plays without a player, saving nothing.

#include "game/board/level_map.h"
#include "game/board/play_modes.h"
#include "game/board/saved_record.h"

#include <cstdint>
#include <optional>
#include <string>

class PlayRecords {
public:
    virtual ~PlayRecords() = default;
    // The records are the current player's from now on: a game takes them
    // as it begins, and its saves go to that player.
    virtual void takeCurrentPlayer() {}
    // A player whose games can be saved.
    virtual bool hasPlayer() const { return false; }
    virtual bool hasRecord() const { return false; }
    // The player's record; the defaults without one.
    virtual SavedRecord readRecord() { return {}; }
    // Saves the record with the mode's board, or with no board of the
    // mode when board is null; false when it could not be saved.
    virtual bool save(const SavedRecord&, int, const LevelMap*) { return false; }
    // The file the last failed save could not write.
    virtual std::string failedFile() const { return {}; }
    // The mode's board saved with the current record, if there is one.
    virtual std::optional<LevelMap> loadBoard(int) { return std::nullopt; }
    virtual void deleteBoard(int) {}
    // Enters a result into the mode's high-score table, marked as a quest
    // played with the relaxed clock or not.
    virtual void enterHighScore(const PlayMode&, std::int32_t, bool) {}
    // An endless game's row rises to the score: the player's row that holds
    // previous, or with previous unknown (-1) the player's best row not
    // above the score; a new row where there is none.
    virtual void raiseHighScore(const PlayMode&, std::int32_t, std::int32_t) {}

    // The player's record, none without one.
    std::optional<SavedRecord> savedRecord()
    {
        if (!hasRecord())
            return std::nullopt;
        return readRecord();
    }
};
