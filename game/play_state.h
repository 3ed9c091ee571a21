#pragma once
// The rules of play around the board: the level and how it starts in each
// mode, lives, wands and the wand toggle, tutorial tips, the goal bar,
// won and failed, level advance and undo. It owns the field and its
// scorer. The game screen shows it; the headless driver of the tools and
// tests runs the same rules without a window.

#include "effects/effects_game.h"
#include "game/field_screen.h"
#include "game/game_field.h"
#include "game/play_view.h"
#include "game/scorer.h"

#include <array>
#include <string>
#include <string_view>

class LevelMap;

constexpr int START_LIVES = 5;
constexpr int START_WANDS = 5;
constexpr int TIPS = 9;

// The map file of a level of a mode ("data\LEVELS\QUEST\level3.map").
std::string levelMapName(int mode, int level);

class PlayState : public FieldScreen, public ScoreDisplay, public EffectsGame {
public:
    PlayState(FieldMedia& media, FieldEffects& effects, PlayView& view);

    // Mode entries (false when the level's map is missing: the game then
    // leaves for the main menu, or for "winpuzzle" after the last puzzle).
    bool startQuest(int questLevel);
    bool continueQuest(int questLevel);
    bool startPuzzle(int puzzleLevel);
    bool startAction();
    bool startCube();
    // Loads the current level's map and begins it.
    bool loadNextMap();
    // The common level start on the map just loaded.
    void beginLevel();
    // The same level again, from its file.
    bool restartLevel();
    // The level after the one won (the number was raised already).
    bool nextLevel();
    // Plays a map already read as a level of a mode: with start the mode's
    // level start runs, otherwise only the map's locks are applied.
    void playMap(const LevelMap& map, int mode, int levelNumber, bool start);

    // One frame's rules in the order the game screen runs them.
    void advanceMessage(int ms) { scorer.updateMessage(ms); }
    void moveGoalBar();
    // Steps the field while the level is neither won nor failed.
    void stepField(int ms);

    void undo();
    // The wand toggle: armed only while there are wands.
    void setWandArmed(bool on) { armed = on && wands > 0; }
    // The tip flags at a mode entry and at a new game.
    void clearTipsOnModeEntry();
    void clearTipsForNewGame();

    // The player's saved game and the high-score table; they do nothing
    // until the saved games are written.
    void saveGame() {}          // saves the game of the current mode
    void deleteSavedBoard() {}  // the mode's saved board goes: its next level starts from its own map
    void enterHighScore() {}    // enters the score into the high-score table

    // Quest: 500 + 50 per whole second left; other modes 0.
    int timeBonus() const;
    // Seconds the level was played.
    int playingSeconds() const;
    bool endless() const { return field.mode == MODE_ACTION || field.mode == MODE_CUBE; }

    // FieldScreen.
    void redrawAll() override { view_.redrawAll(); }
    void rebuildLevelBackground() override { view_.rebuildLevelBackground(); }
    FieldEffects& effects() override { return effects_; }
    void queueScore(int code) override { scorer.queueScore(code); }
    void scoreStep() override { scorer.scoreStep(); }
    void raiseChain() override { ++scorer.chain; }
    void lowerChain() override { --scorer.chain; }
    void resetChain() override { scorer.chain = 0; }
    bool wandArmed() const override { return armed; }
    void spendWand() override;
    void addWand() override;
    bool goalReached() const override;
    void fillGoal() override;
    bool showTip(int index, int x, int y) override;
    void reportWon() override;
    void reportFailed() override;
    bool levelWon() const override { return won; }
    bool acceptsInput() const override { return view_.acceptsInput(); }
    FieldDialog* openDialog(const char* name) override { return view_.openDialog(name); }
    void stopMusic() override { view_.stopMusic(); }

    // ScoreDisplay.
    void showScore(int) override { view_.showNumbers(); }
    void addLife() override;
    void playSound(std::string_view name) override { view_.playSound(name); }
    void showComboMessage(int type) override { view_.showComboMessage(type); }

    // EffectsGame.
    int boardMode() const override { return field.mode; }
    void addScore(int points) override { scorer.addScore(points); }

    GameField field;
    Scorer scorer;
    int level = 0;
    int lives = 0;
    int wands = 0;
    int highestQuestLevel = 0;
    // The player's tips setting: the tip of a quest level opens after its
    // introduction.
    bool tipsOn = true;
    bool armed = false;
    bool won = false, failed = false;
    std::array<bool, TIPS> tipShown {};

private:
    bool loadLevel();
    void newGame(int mode, int levelNumber);
    void prepareGeneratedLevel();

    FieldEffects& effects_;
    PlayView& view_;
};
