#pragma once
// "timeup" and "gameover": a quest level lost. A life is taken and the
// game saved; "TIME UP!" widens, and 2300 ms after it stands the controls
// drop in over a darkening board: "yes" plays the level again from its
// own map, "no" leaves for the main menu. The game-over screen also
// enters the score into the high-score table.

#include "screens/game_flow_screen.h"
#include "screens/growing_word.h"

enum class LossKind { TimeUp, GameOver };

class TimeUpScreen final : public GameFlowScreen {
public:
    explicit TimeUpScreen(LossKind kind) : kind_(kind) {}
    void load(const char* file, const char* section) override;
    int onCommand(Widget* child) override;

protected:
    void open() override;
    void step(int ms) override;
    void paint(Sprite* target) override;

private:
    LossKind kind_;
    GrowingWord word_;
};
