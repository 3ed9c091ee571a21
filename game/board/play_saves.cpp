// The play state's saved games: the current player's record and the
// mode's board, saved at the moments the game chooses and restored when a
// mode is entered.
#include "game/board/play_state.h"

#include "game/board/episodes.h"
#include "game/board/generated_levels.h"
#include "game/board/play_modes.h"

#include <algorithm>
#include <optional>

std::optional<SavedRecord> PlayState::savedRecord() const { return records_.savedRecord(); }

void PlayState::saveGame()
{
    effects_.creditGemsInFlight();
    save(true);
}

void PlayState::saveLevelEnd()
{
    if (save(false))
        records_.deleteBoard(field.modeNumber());
}

bool PlayState::save(bool withBoard)
{
    if (!records_.hasPlayer() || level < 1)
        return false;  // no player who saves, or no game begun
    SavedRecord record = records_.readRecord();
    storeProgress(record);
    record.tipsOff = !settings_.showTips();
    const LevelMap board = field.toLevelMap();
    saved = saveRecord(record, withBoard && field.mode().boardSuffix ? &board : nullptr);
    return saved;
}

bool PlayState::saveRecord(const SavedRecord& record, const LevelMap* board)
{
    const bool written = records_.save(record, field.modeNumber(), board);
    if (!written && !saveFailureTold_) {
        // Said once, where the player sees it, instead of playing on unsaved.
        saveFailureTold_ = true;
        view_.savingFailed(records_.failedFile());
    }
    return written;
}

void PlayState::storeProgress(SavedRecord& record)
{
    const int elapsedSeconds = field.levelPlay().elapsed / 1000;
    const int progress = static_cast<int>(scorer.progress);
    const PlayMode& mode = field.mode();
    switch (mode.progress) {
    case ModeProgress::Level:
        record.puzzleLevel = level;
        break;
    case ModeProgress::Endless:
        record.*mode.endlessProgress = { level,
                                         scorer.score,
                                         mode.keepsWands ? wands : 0,
                                         elapsedSeconds,
                                         scorer.gems,
                                         scorer.levelScore,
                                         progress,
                                         scorer.collectorFilled,
                                         scorer.levelGemPoints };
        break;
    case ModeProgress::Best:
        // A round keeps only its best, which its end has stored.
        break;
    case ModeProgress::Quest: {
        highestQuestLevel = std::max(highestQuestLevel, record.quest.highestLevel);
        const int secondsLeft = field.clock().timeLeft / 1000;
        record.quest = { level, scorer.score, wands, secondsLeft, scorer.gems, scorer.levelScore, lives,
                         scorer.collectorFilled, highestQuestLevel, scorer.levelGemPoints };
        record.questRelaxed = relaxedQuest;
        break;
    }
    }
}

PlayState::Resumed PlayState::loadGame(const SavedRecord& record)
{
    clearLevelEnd();
    settings_.setShowTips(!record.tipsOff);
    const bool keepsBoards = restoreProgress(record);
    const std::optional<LevelMap> board = keepsBoards ? records_.loadBoard(field.modeNumber()) : std::nullopt;
    if (!board)
        return loadNextMap() ? Resumed::LevelAnew : Resumed::Failed;
    restoreBoard(*board);
    return Resumed::Board;
}

// The mode's fields of the record; false when the mode keeps no board to
// go on with (the puzzles keep their level alone).
bool PlayState::restoreProgress(const SavedRecord& record)
{
    const PlayMode& mode = field.mode();
    switch (mode.progress) {
    case ModeProgress::Level:
        level = std::max(record.puzzleLevel, 1);
        return false;
    case ModeProgress::Best:
        level = 1;
        return false;
    case ModeProgress::Quest: {
        const QuestProgress& q = record.quest;
        level = std::clamp(q.level, 1, QUEST_LEVELS);
        scorer.score = q.score;
        wands = q.wands;
        lives = q.lives;
        highestQuestLevel = q.highestLevel;
        relaxedQuest = record.questRelaxed;
        beginScoring();
        scorer.gems = q.gems;
        scorer.levelScore = q.levelScore;
        scorer.collectorFilled = std::min(q.collectorFilled, scorer.collectorSlots);
        restoreLevelPoints(q.gemPoints);
        savedTimeLeft_ = q.timeLeftSeconds;
        return true;
    }
    case ModeProgress::Endless: {
        const EndlessProgress& p = record.*mode.endlessProgress;
        level = std::max(p.level, 1);
        scorer.score = p.score;
        wands = mode.keepsWands ? p.wands : 0;
        beginScoring();
        prepareGeneratedLevel();
        field.setElapsed(p.elapsedSeconds * 1000);
        scorer.gems = p.gems;
        scorer.levelScore = p.levelScore;
        scorer.progress = static_cast<float>(p.progress);
        scorer.collectorFilled = std::min(p.collectorFilled, scorer.collectorSlots);
        restoreLevelPoints(p.gemPoints);
        return true;
    }
    }
    return false;
}

// The level's points beside its level score: the gems' as saved, and the
// bonus of a collector filled in this level (it empties at every level).
void PlayState::restoreLevelPoints(int gemPoints)
{
    scorer.levelGemPoints = gemPoints;
    scorer.levelCollectorBonus = scorer.collectorFilled == scorer.collectorSlots ? COLLECTOR_BONUS : 0;
}

// The saved board continues exactly as it was: it is not prepared again,
// and the level's play time goes on from what the game had before it.
void PlayState::restoreBoard(const LevelMap& board)
{
    const int elapsed = field.levelPlay().elapsed;
    field.applyMap(board);
    field.setElapsed(elapsed);
    if (field.mode().progress == ModeProgress::Quest) {
        field.applyPendingLocks();
        if (savedTimeLeft_ != 0)
            field.setTimeLeft(savedTimeLeft_ * 1000);
    }
    scorer.bonusLivesGiven = scorer.score / BONUS_LIFE_POINTS;
    scorer.messageTimer = MESSAGE_HIDDEN_MS;
    view_.showNumbers();
    view_.gameLoaded();
}

void PlayState::readTipsSetting()
{
    if (const std::optional<SavedRecord> record = savedRecord())
        settings_.setShowTips(!record->tipsOff);
}

void PlayState::enterHighScore()
{
    records_.enterHighScore(field.mode(), scorer.score, field.mode().clock == ModeClock::Level && relaxedQuest);
}
