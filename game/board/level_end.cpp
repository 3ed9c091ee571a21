// The end of a level: what winning or losing it does to the game, decided
// here alone; the screens that follow only show it and ask where to go.
#include "game/board/play_state.h"

#include "game/board/saved_record.h"
#include "game/screen_names.h"

#include <algorithm>

const char* levelEndScreen(LevelEnd end)
{
    switch (end) {
    case LevelEnd::Complete: return screen_name::kLevelComplete;
    case LevelEnd::PuzzleSolved: return screen_name::kPuzzleSolved;
    case LevelEnd::TimeUp: return screen_name::kTimeUp;
    case LevelEnd::RoundOver: return screen_name::kRoundOver;
    case LevelEnd::NoMoves: return screen_name::kNoMovesPuzzle;
    default: return screen_name::kGameOver;
    }
}

LevelEnd PlayState::concludeLevel()
{
    const bool levelWon = won, noMoves = noMoves_;
    clearLevelEnd();
    stopMusicOnce();
    if (noMoves)
        return LevelEnd::NoMoves;
    // A mode without a goal plays rounds: whatever ended one, it is over.
    if (field.mode().goal == LevelGoal::None)
        return concludeRound();
    return levelWon ? concludeWin() : concludeLoss();
}

LevelEnd PlayState::concludeWin()
{
    lastBonus_ = timeBonus();
    scorer.score += lastBonus_;
    level = std::min(level + 1, MAX_SAVED_LEVEL);
    if (field.mode().episodes)
        highestQuestLevel = std::max(highestQuestLevel, level);
    saveLevelEnd();
    // The result enters the table as the quest ends, not when the player
    // goes on: a game closed on the last level-complete screen keeps it.
    if (questCompleted())
        enterHighScore();
    raiseHighScore();
    return field.mode().wonEnd;
}

// An endless game has one row in its table from its first won level on,
// which rises with each level won after.
void PlayState::raiseHighScore()
{
    if (!hasGoalBar() || !field.mode().highScores)
        return;
    records_.raiseHighScore(field.mode(), highScoreRow_, scorer.score);
    highScoreRow_ = scorer.score;
}

// A round's score enters its table; the player's best round is kept in the
// record, so that the result can say whether this one beat it.
LevelEnd PlayState::concludeRound()
{
    const PlayMode& mode = field.mode();
    SavedRecord record = records_.readRecord();
    previousBest_ = mode.bestRound ? record.*mode.bestRound : 0;
    newBest_ = scorer.score > previousBest_;
    if (newBest_ && mode.bestRound && records_.hasPlayer()) {
        record.*mode.bestRound = scorer.score;
        saveRecord(record, nullptr);
    }
    enterHighScore();
    return LevelEnd::RoundOver;
}

// A game over leaves -1 lives, however often its level is lost again:
// below that the record's byte would read as many lives. Its score enters
// the table once, when the last life goes.
LevelEnd PlayState::concludeLoss()
{
    const bool gameOver = lives <= 0;
    const bool lastLifeLost = lives == 0;
    lives = std::max(lives - 1, -1);
    saveLevelEnd();
    if (lastLifeLost)
        enterHighScore();
    return gameOver ? LevelEnd::GameOver : LevelEnd::TimeUp;
}

bool PlayState::nextLevel()
{
    if (questCompleted()) {
        view_.openScreen(screen_name::kWinQuest);
        return false;
    }
    return loadNextMap();
}

int PlayState::timeBonus() const
{
    if (!field.playsAgainstClock())
        return 0;
    return std::max(field.clock().timeLeft, 0) / 1000 * TIME_BONUS_PER_SECOND + TIME_BONUS_BASE;
}
