#pragma once
// The rules of play around the board: the level and how it starts in each
// mode, lives, wands and the wand toggle, tutorial tips, the goal bar,
// won and failed, level advance and undo. It owns the field and its
// scorer. The game screen shows it; the headless driver of the tools and
// tests runs the same rules without a window.

#include "effects/effects_game.h"
#include "game/board/episodes.h"
#include "game/board/field_rules.h"
#include "game/board/game_field.h"
#include "game/board/play_modes.h"
#include "game/board/play_records.h"
#include "game/board/play_settings.h"
#include "game/board/play_view.h"
#include "game/board/saved_record.h"
#include "game/board/scorer.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct LevelMap;

constexpr int START_LIVES = 5;
constexpr int START_WANDS = 5;
constexpr int TIPS = 9;
// The clock a hint asked for never takes.
constexpr int HINT_CLOCK_KEPT_MS = 1000;

// The quest's time bonus: a base and so much per whole second left.
constexpr int TIME_BONUS_BASE = 500;
constexpr int TIME_BONUS_PER_SECOND = 50;

// The screen that shows a level's end ("levelcomplete"...).
const char* levelEndScreen(LevelEnd end);

// A saved quest that can go on: lives left (not the game over's) and a
// level of the quest.
bool questGoesOn(const QuestProgress& quest);


// What a level's play came to, shown when it is won; counted afresh at
// every level start and never saved.
struct LevelStats {
    int moves = 0;           // the player's moves that changed the board
    int longestCascade = 0;  // the most match rounds one move brought
    int largestGroup = 0;    // the most gifts of one matched group
};

class PlayState : public FieldRules, public EffectsGame {
public:
    PlayState(FieldMedia& media, FieldEffects& effects, PlayView& view, PlayRecords& records, PlaySettings& settings);

    // Mode entries (false when the level's map is missing: the game then
    // leaves for the main menu, or for "winpuzzle" after the last puzzle).
    bool startQuest(int questLevel);
    bool continueQuest(int questLevel);
    bool startPuzzle(int puzzleLevel);
    // Enters a mode as the main menu does (the quest through its map, at
    // the level the player has come to).
    bool startMode(const PlayMode& mode);
    // The puzzle the player has come to (1 without a record).
    int savedPuzzleLevel() const;
    // Loads the current level's map and begins it.
    bool loadNextMap();
    // The common level start on the map just loaded.
    void beginLevel();
    // The same level again, from its file.
    bool restartLevel();
    // The level after the one won (the number was raised already); at the
    // end of the quest the "winquest" screen instead.
    bool nextLevel();
    // Everything a level's end does to the game, once the board has
    // settled: it stops the music (once: a goal met has stopped it
    // already); a won level adds its time bonus to the score and raises
    // the level (and the quest's highest level); a lost one costs a life.
    // Either is saved without its board, so that going on begins the next
    // level, or the same one, from its own map. The end of the quest and a
    // game over enter the score into the high scores. A puzzle left without
    // a move is played again or left: it saves nothing and costs no life.
    LevelEnd concludeLevel();
    // The level ended as a board without a move; counted as failed.
    bool endedWithoutMove() const { return noMoves_; }
    // The time bonus the last won level added to the score.
    int lastBonus() const { return lastBonus_; }
    // The quest's last level was won.
    bool questCompleted() const { return field.mode().episodes && level >= QUEST_COMPLETED; }
    // After a won level the game goes on over the quest map, which shows the
    // new episode, rather than at once with the next level.
    bool nextLevelOpensEpisode() const { return field.mode().episodes && opensEpisode(level); }
    // The level whose board is on the field: after a win it stays the one
    // won until the next begins.
    int boardLevel() const { return boardLevel_; }
    // Plays a map already read as a level of a mode: with start the mode's
    // level start runs, otherwise only the map's locks are applied.
    void playMap(const LevelMap& map, int mode, int levelNumber, bool start);

    // One frame's rules in the order the game screen runs them.
    void advanceMessage(int ms) { scorer.updateMessage(ms); }
    void moveGoalBar();
    // Steps the field while the level is neither won nor failed.
    void stepField(int ms);

    void undo();
    // The hint the player asks for (the hint button, the H key): the move
    // shown, or 0 when the board is not at rest or offers none. In the
    // puzzle mode it is a step of a solution from the board as it stands,
    // and a board whose solution is not found in a short search says so.
    // A mode may charge it to the clock.
    int askForHint();
    // The move the player's last hint showed, until the board moves.
    int hintedMove = 0;
    // The wand toggle: armed only while there are wands.
    void setWandArmed(bool on) { armed = on && wands > 0; }
    // The tip flags at a mode entry and at a new game.
    void clearTipsOnModeEntry();
    void clearTipsForNewGame();

    // The current player's saved game (nothing for a player whose name
    // cannot name files): the mode's progress and board.
    void saveGame();
    // The player's record, none without one (or without a usable name).
    std::optional<SavedRecord> savedRecord() const;
    // A level ended (won, or lost with the life it cost): the progress is
    // saved without the board, and the board goes, so that continuing
    // begins the level from its own map. The finished board is never
    // saved: a stop between the two steps leaves no board to continue.
    void saveLevelEnd();
    // The tips setting (PlaySettings) from the player's record.
    void readTipsSetting();
    // Enters the score into the high-score table.
    void enterHighScore();

    // A level against its clock: the base and so much per whole second
    // left; other modes 0.
    int timeBonus() const;
    // Seconds the level was played.
    int playingSeconds() const;
    bool hasGoalBar() const { return field.mode().goal == LevelGoal::FillBar; }
    // The round just ended beat the player's best before it.
    bool newBest() const { return newBest_; }
    // No tip opens in this game (a round after the player's first).
    bool quietTips() const { return quietTips_; }
    int previousBest() const { return previousBest_; }

    // FieldRules.
    FieldEffects& effects() override { return effects_; }
    void queueScore(int code) override { scorer.queueScore(code); }
    void scoreStep(int step, const ColourTallies& tallies) override { scorer.scoreStep(step, tallies); }
    void raiseChain() override { ++scorer.chain; }
    void lowerChain() override { --scorer.chain; }
    void resetChain() override { scorer.chain = 0; }
    bool wandArmed() const override { return armed; }
    void spendWand() override;
    void addWand() override;
    bool goalReached() const override;
    void fillGoal() override;
    bool showTip(Tip tip, int x, int y) override;
    bool tipDue(Tip tip) const override;
    void reportWon() override;
    void reportFailed() override;
    void reportNoMoves() override;
    bool boardClosed() const override { return won || noMoves_; }
    void countMove() override { ++stats.moves; }
    void countCascade(int rounds) override;
    void countGroup(int gifts) override;
    void addLife() override;

    // EffectsGame.
    bool popsPoints() const override { return field.mode().scores; }
    void addScore(int points) override { scorer.addGemPoints(points); }

    GameField field;
    Scorer scorer;
    int level = 0;
    int lives = 0;
    int wands = 0;
    int highestQuestLevel = 0;
    // Saved since the board last moved.
    bool saved = false;
    bool armed = false;
    bool won = false, failed = false;
    // The quest game began a level with the relaxed clock: kept with its
    // progress, and its high-score entry is marked.
    bool relaxedQuest = false;
    std::array<bool, TIPS> tipShown {};
    LevelStats stats;

private:
    // How a saved game went on: from its board, or its level anew from
    // the level's own map (no board saved), or not at all (no map).
    enum class Resumed { Board, LevelAnew, Failed };

    // Restores the mode's game from the player's record (read once by the
    // caller) and saved board.
    Resumed loadGame(const SavedRecord& record);
    bool startNewQuest(int questLevel, const std::optional<SavedRecord>& record);
    // The scorer's level start, and the level's counters from 0.
    void beginScoring();
    bool loadLevel();
    bool startEndless(int mode);
    bool startRound(int mode);
    LevelEnd concludeRound();
    // An endless game's row of the high scores, from its first won level.
    void raiseHighScore();
    bool save(bool withBoard);
    // Saves a record (and a board); a failure is told to the view once a game.
    bool saveRecord(const SavedRecord& record, const LevelMap* board);
    int puzzleStep();
    void storeProgress(SavedRecord& record);
    bool restoreProgress(const SavedRecord& record);
    void restoreBoard(const LevelMap& board);
    void restoreLevelPoints(int gemPoints);
    LevelEnd concludeWin();
    LevelEnd concludeLoss();
    // Neither won nor failed: the level plays.
    void clearLevelEnd();
    bool noMoves_ = false;
    int savedTimeLeft_ = 0;  // seconds, of the quest game loaded
    int previousBest_ = 0;
    bool quietTips_ = false;  // a later round: no tip at all
    // Tips asked for while the board moved, opened one at each rest.
    struct PendingTip {
        Tip tip;
        int x, y;
    };
    std::vector<PendingTip> pendingTips_;
    bool tipOpened_ = false;  // a tip opened in this frame's step
    bool boardMoving() const;
    void stopMusicOnce();
    bool musicStopped_ = false;
    bool openTip(Tip tip, int x, int y);
    // The score an endless game's row of the high scores was last given;
    // unknown (-1) for a game begun or continued since the program started.
    int highScoreRow_ = -1;
    bool newBest_ = false;
    int lastBonus_ = 0;
    int boardLevel_ = 0;
    bool saveFailureTold_ = false;  // the player learns of failed saves once
    void enterMode(int mode);
    void newGame(int mode, int levelNumber);
    void startClock();
    void prepareGeneratedLevel();

    FieldEffects& effects_;
    PlayView& view_;
    PlayRecords& records_;
    PlaySettings& settings_;
};
