#pragma once
// "roundover": the end of a round against the clock (the play state has
// entered the score and kept the player's best). "TIME UP!" widens, then
// the round's score, its best combo and the player's best before it, or
// that it is a new best, drop in with "again" (a new round) and "menu".

#include "screens/time_up_word.h"

class RoundOverScreen final : public TimeUpWordScreen {
public:
    RoundOverScreen() : TimeUpWordScreen(240, 1200, "again", "menu") {}

protected:
    void open() override;

private:
    void showResults();
};
