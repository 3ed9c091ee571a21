#pragma once
// The main menu: greets the current player, starts the modes after a fade
// to black (the quest through its map), and opens the options, high scores, help and player
// selection over itself. It fades in from black each time it is shown and
// throws confetti on its first showing and after each game.

#include "menu/screen.h"

struct PlayMode;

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

    // The mode chosen, none before a choice.
    const PlayMode* chosenMode() const { return chosen_; }

private:
    bool fading() const { return time < 0 || chosen_; }
    void startChosenGame();
    void askForAPlayer();
    // The players' list, over the menu.
    void openPlayers();
    void chooseMode(const PlayMode& mode);
    // The line under the mode buttons says what the highlighted mode is.
    void describeHighlightedMode();
    void drawEffects(Sprite& target) const;

    const PlayMode* chosen_ = nullptr;
};

// The area of the player's name: a click inside opens the player selection.
constexpr int NAME_AREA_LEFT = 360, NAME_AREA_TOP = 80, NAME_AREA_RIGHT = 665, NAME_AREA_BOTTOM = 170;
