#pragma once
// What the screens of a clock run out share: "TIME UP!" widens over the
// board and stands a while, then the controls drop in over a darkening
// board: one plays again, the other leaves for the main menu.

#include "screens/game_flow_screen.h"
#include "screens/growing_word.h"

#include <string_view>

class TimeUpWordScreen : public GameFlowScreen {
public:
    void load(const char* file, const char* section) override;
    int onCommand(Widget* child) override;

protected:
    // The word's centre height, how long it stands at full width before
    // the controls come (ms), and the controls that play again and leave.
    TimeUpWordScreen(int wordY, int standTime, const char* again, const char* leave)
        : wordY_(wordY), standTime_(standTime), again_(again), leave_(leave)
    {
    }
    void open() override;
    void step(int ms) override;
    void paint(Sprite* target) override;

private:
    GrowingWord word_;
    int wordY_, standTime_;
    std::string_view again_, leave_;
};
