#pragma once
// "timeup" and "gameover": a quest level lost (the play state has taken
// the life, saved, and at a game over entered the score). "TIME UP!"
// widens, and 2300 ms after it stands the controls drop in over a
// darkening board: "yes" plays the level again from its own map, "no"
// leaves for the main menu.

#include "screens/time_up_word.h"

class TimeUpScreen final : public TimeUpWordScreen {
public:
    TimeUpScreen() : TimeUpWordScreen(300, 2300, "yes", "no") {}
};
