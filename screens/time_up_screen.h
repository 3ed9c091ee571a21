#pragma once
// "timeup" and "gameover": a quest level lost (the play state has taken
// the life, saved, and at a game over entered the score). "TIME UP!"
// widens, and 2300 ms after it stands the controls drop in over a
// darkening board: "yes" plays the level again from its own map, "no"
// leaves for the main menu.

#include "screens/game_flow_screen.h"
#include "screens/growing_word.h"

class TimeUpScreen final : public GameFlowScreen {
public:
    void load(const char* file, const char* section) override;
    int onCommand(Widget* child) override;

protected:
    void open() override;
    void step(int ms) override;
    void paint(Sprite* target) override;

private:
    GrowingWord word_;
};
