#pragma once
// The "game" screen on which every mode is played: it owns the play
// state with the field, shows the level's pictures, the cached board image
// and the moving parts over it, fades in at each level start and out when
// leaving, routes the player's input to the field and the side panel, and
// opens the level-start and level-end screens.

#include "game/board_cursor.h"
#include "game/combo_message.h"
#include "game/gem_collector_drawing.h"
#include "game/level_pictures.h"
#include "game/board/play_state.h"
#include "game/player_records.h"
#include "game/registry_media.h"
#include "menu/screen.h"
#include "menu/tutorial_bubble.h"

#include <string_view>

class ProgressWidget;
class CheckboxWidget;

constexpr int FADE_TIME = 500;
// The side panel's left edge: what is drawn over the board stays left of it.
constexpr int SIDE_PANEL_LEFT = 632;

class GameScreen final : public Screen, private PlayView {
public:
    GameScreen();
    ~GameScreen() override;

    // Mode entries, as the main menu and the quest map start them.
    void startQuest(int level);
    void continueQuest(int level);
    void startPuzzle(int level);
    // Any mode as the main menu enters it.
    void startMode(const PlayMode& mode);
    // Called by the level-end screens.
    void nextLevel();
    void restartLevel();
    // Fades out and goes to the main menu.
    void leaveToMenu();

    // What the level-start and level-end screens show and change.
    ProgressWidget* timeBar() const { return timeBar_; }
    // The previous level's picture while it still covers the new one.
    EpisodePicture episodePicture() const;
    void hideEpisodePicture() { episodeVisible_ = false; }
    // The whole screen is drawn anew at the next frame.
    void redrawAll() override { redrawPending_ = true; }
    // The level was begun from its map rather than from a saved game.
    bool levelBegunAnew() const { return !timeBarShown_; }
    // A level-end screen leaves the board for another screen.
    void abandonLevel()
    {
        if (phase_ == Phase::LevelEnd)
            phase_ = Phase::Playing;
    }

    PlayState& play() { return play_; }
    const PlayState& play() const { return play_; }
    // Faded in: the screen takes input.
    bool isActive() const { return phase_ != Phase::FadingIn; }
    int fadeTimer() const { return fadeTimer_; }
    bool tutorialOpen() const { return tutorialOpen_; }
    const TutorialBubble& tutorial() const { return tutorial_; }
    const BoardCursor& boardCursor() const { return cursor_; }

    // Screen.
    void load(const char* file, const char* section) override;
    void onActivate() override;
    void onDeactivate() override;
    int update(int milliseconds) override;
    void draw(int offsetX, int offsetY, Sprite* target) override;
    int keyDown(unsigned key, std::intptr_t lparam) override;
    int keyUp(unsigned key, std::intptr_t lparam) override;
    int mouseMove(std::uintptr_t wparam, std::intptr_t lparam) override;
    int charInput(unsigned code, std::intptr_t lparam) override;
    int onCommand(Widget* child) override;

    // The cached board image: the widgets that do not change every frame,
    // the cells and the gifts at rest (all gifts when all is set).
    void rebuildBoardImage(bool all);

private:
    // PlayView.
    void rebuildLevelBackground() override;
    void showModeWidgets(const PlayMode& mode) override;
    int tipBottom(Tip tip, int y) const;
    void showNumbers() override;
    bool openTutorial(Tip tip, int x, int y) override;
    void openScreen(const char* name) override;
    void playSound(GameSound sound) override;
    void stopMusic() override;
    void showComboMessage(int type) override { combo_.show(type); }
    void wandSpent() override;
    void gameLoaded() override;
    void savingFailed(const std::string& file) override;
    bool acceptsInput() const override { return isActive() && phase_ != Phase::Leaving; }

    // The board's keys: the arrows move the cursor or swap the selected
    // gift that way, Enter or Space click the cell under the cursor. True
    // when the key was the board's.
    bool boardKey(unsigned key);
    void arrowOnBoard(int dx, int dy);
    // A click on a cell, as the mouse gives it to the field.
    void clickCell(int index);
    // A mouse click on a cell takes the cursor there.
    void followClick();
    void drawBoardCursor(Sprite& target) const;
    // Opens the pause menu. A game against the clock hides its gifts
    // beneath it, so that pausing buys no time to study the board.
    void pause();
    void levelStarted();
    void finishLevel();
    // A screen over the game, which it shows beneath.
    void openDialog(const char* name);
    void refreshTimeBar();
    void drawFading(Sprite* target);
    void setWandCursor(bool armed);
    void runDebugWords();
    Widget* widget(const char* widgetName) const { return findChild(widgetName); }

    RegistryMedia media_;
    PlayerRecords records_;
    PlayState play_;
    ComboMessage combo_;
    GemCollectorDrawing collector_;
    TutorialBubble tutorial_;
    BoardCursor cursor_;
    bool tutorialOpen_ = false;

    Sprite* boardImage_ = nullptr;
    Sprite* levelBackground_ = nullptr;
    Sprite* baseBackground_ = nullptr;
    Sprite* episodePicture_ = nullptr;
    int episodeX_ = 0, episodeY_ = 0;
    bool episodeVisible_ = false;

    ProgressWidget* timeBar_ = nullptr;
    CheckboxWidget* magic_ = nullptr;

    // Where the screen is in a level's life.
    enum class Phase {
        FadingIn,  // the level's picture comes up from black; no input
        Opening,   // faded in: the introduction opens at the next step
        Playing,   // the introduction was opened (or skipped): the board plays
        LevelEnd,  // a level-end screen is open; closed without its choice,
                   // the game goes back to the main menu rather than play on
                   // a finished board
        Leaving,   // fading out to the main menu
    };
    Phase phase_ = Phase::FadingIn;
    int fadeTimer_ = -FADE_TIME;  // from -FADE_TIME while fading in, then the time since
    int leaveTimer_ = 0;
    bool timeBarShown_ = false;
    bool redrawPending_ = false;
    bool giftsHidden_ = false;
    int mouseX_ = -1, mouseY_ = -1;

};
