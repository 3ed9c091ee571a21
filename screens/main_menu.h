#pragma once
// The main menu: greets the current player, starts the four modes after a
// fade to black, and opens the options, high scores, help and player
// selection over itself. It fades in from black each time it is shown and
// throws confetti on its first showing and after each game.

#include "menu/screen.h"

constexpr int MENU_FADE_TIME = 500;

class MainMenu : public Screen {
public:
    MainMenu();

    void onActivate() override;
    void skipEntrance() override { time = 0; }
    void onDeactivate() override {}
    bool takesInput() const override { return !fading(); }
    int update(int milliseconds) override;
    void draw(int offsetX, int offsetY, Sprite* target) override;
    int keyDown(unsigned key, std::intptr_t lparam) override;
    int onCommand(Widget* child) override;

    // Set by the quest's win screen: the high scores open once the menu
    // has faded in.
    bool showHighScores = false;
    bool confettiOnActivation = true;

    enum class StartMode { None, Puzzle, Action, Cube };
    StartMode startMode() const { return startMode_; }

private:
    bool fading() const { return time < 0 || startMode_ != StartMode::None; }
    void startChosenGame();
    void askForAPlayer();
    void chooseMode(StartMode mode);
    // The line under the mode buttons says what the highlighted mode is.
    void describeHighlightedMode();

    StartMode startMode_ = StartMode::None;
};

// The area of the player's name: a click inside opens the player selection.
constexpr int NAME_AREA_LEFT = 360, NAME_AREA_TOP = 80, NAME_AREA_RIGHT = 665, NAME_AREA_BOTTOM = 170;
