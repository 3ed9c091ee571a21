#pragma once
// A player's games in their files (PlayerFiles) and the program's
// high-score tables; nothing is saved for a player whose name cannot name a
// file. The player is the current one when the records are made, or when
// a game takes them anew: a game's saves, even the last one as the program
// ends, go to the player who began it.

#include "game/board/play_records.h"
#include "game/player_files.h"

class PlayerRecords final : public PlayRecords {
public:
    PlayerRecords();
    void takeCurrentPlayer() override;

    bool hasPlayer() const override;
    bool hasRecord() const override;
    SavedRecord readRecord() override;
    bool save(const SavedRecord& record, int mode, const LevelMap* board) override;
    std::string failedFile() const override { return failed_; }
    std::optional<LevelMap> loadBoard(int mode) override;
    void deleteBoard(int mode) override;
    void enterHighScore(const PlayMode& mode, std::int32_t score, bool relaxed) override;
    void raiseHighScore(const PlayMode& mode, std::int32_t previous, std::int32_t score) override;

private:
    PlayerFiles files() const { return PlayerFiles(player_); }

    std::string player_;
    std::string failed_;
};
