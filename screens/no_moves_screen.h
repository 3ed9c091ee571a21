#pragma once
// "nomovespuzzle": a puzzle board without a move. Escape leaves for the
// main menu; any other key or button, once the screen has been open for
// more than a second, plays the puzzle again.

#include "screens/game_flow_screen.h"
#include "screens/word_image.h"

class NoMovesScreen final : public GameFlowScreen {
public:
    void load(const char* file, const char* section) override;

protected:
    void open() override { openTime_ = 0; }
    void step(int ms) override { openTime_ += ms; }
    void paint(Sprite* target) override;
    void press(unsigned key, std::intptr_t lparam) override;

private:
    WordImage word_;
    int openTime_ = 0;
};
