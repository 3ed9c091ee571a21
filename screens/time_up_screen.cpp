#include "screens/time_up_screen.h"

#include "graphics/graph.h"

#include <cmath>
#include <string_view>

namespace {

constexpr int kWordX = 400, kWordY = 300;
constexpr int kStandTime = 2300;  // ms the text stands at full width before the controls come
constexpr float kDarkest = 128.0f;  // the board's darkness once the controls are in

}  // namespace

void TimeUpScreen::load(const char* file, const char* section)
{
    GameFlowScreen::load(file, section);
    word_.make(gameText("timeup").c_str());
}

void TimeUpScreen::open() { word_.restart(); }

void TimeUpScreen::step(int ms)
{
    word_.advance(ms);
    if (word_.elapsed() >= word_.growTime() + kStandTime)
        dropIn_.begin();
    dropIn_.update(ms);
}

void TimeUpScreen::paint(Sprite* target)
{
    if (dropIn_.begun())
        target->Darken(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT,
                       static_cast<int>(std::lround(kDarkest * dropIn_.progress())));
    word_.draw(target, kWordX, kWordY);
    drawControls(target, dropIn_.offset());
}

int TimeUpScreen::onCommand(Widget* child)
{
    if (!child)
        return 0;
    const std::string_view pressed = child->name;
    if (pressed == "yes")
        leaveAfterFade(FlowExit::RestartLevel);
    else if (pressed == "no")
        leaveAfterFade(FlowExit::MainMenu);
    return 0;
}
