#pragma once
// The current player's games in their files (PlayerFiles) and the program's
// high-score tables; nothing is saved for a player whose name cannot name a
// file.

#include "game/board/play_records.h"
#include "game/player_files.h"

class PlayerRecords final : public PlayRecords {
public:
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
    std::string failed_;
};
