#pragma once
// What the screens of a clock run out share: "TIME UP!" widens over the
// board and stands a while, then the controls drop in over a darkening
// board.

#include "screens/game_flow_screen.h"
#include "screens/growing_word.h"

class TimeUpWordScreen : public GameFlowScreen {
public:
    void load(const char* file, const char* section) override;

protected:
    // The word's centre height, and how long it stands at full width
    // before the controls come (ms).
    TimeUpWordScreen(int wordY, int standTime) : wordY_(wordY), standTime_(standTime) {}
    void open() override;
    void step(int ms) override;
    void paint(Sprite* target) override;

private:
    GrowingWord word_;
    int wordY_, standTime_;
};
