/*
 * Drives the shared time-up sequence. load makes the word picture from the "timeup" text, and open
 * restarts its growth. Each step advances the word and, once it has grown and then stood for
 * standTime_ more milliseconds, begins the controls' drop-in. paint darkens the board in step with
 * the drop-in, then draws the word and the controls shifted by the drop-in's offset.
 */
#include "screens/time_up_word.h"

#include "foundation/game_texts.h"
#include "graphics/graph.h"

#include <cmath>

namespace {

constexpr int kWordX = 400;
constexpr float kDarkest = 128.0f;  // the board's darkness once the controls are in

}  // namespace

void TimeUpWordScreen::load(const char* file, const char* section)
{
    GameFlowScreen::load(file, section);
    word_.make(gameText("timeup").c_str());
}

void TimeUpWordScreen::open() { word_.restart(); }

int TimeUpWordScreen::onCommand(Widget* child)
{
    if (!child)
        return 0;
    const std::string_view pressed = child->name;
    if (pressed == again_)
        leaveAfterFade(FlowExit::RestartLevel);
    else if (pressed == leave_)
        leaveAfterFade(FlowExit::MainMenu);
    return 0;
}

void TimeUpWordScreen::step(int ms)
{
    word_.advance(ms);
    if (word_.elapsed() >= word_.growTime() + standTime_)
        dropIn_.begin();
    dropIn_.update(ms);
}

void TimeUpWordScreen::paint(Sprite* target)
{
    if (dropIn_.begun())
        target->Darken(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT,
                       static_cast<int>(std::lround(kDarkest * dropIn_.progress())));
    word_.draw(target, kWordX, wordY_);
    drawControls(target, dropIn_.offset());
}
