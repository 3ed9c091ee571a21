/*
 * Shows the no-moves word over the controls and turns a key into leaving: Escape always goes to
 * the main menu, while any other key restarts the level only once the open time passes kKeysAfter.
 */
#include "screens/no_moves_screen.h"

#include "foundation/game_texts.h"
#include "platform/messages.h"

namespace {

constexpr int kWordX = 400, kWordY = 150;
constexpr int kKeysAfter = 1000;  // ms

}  // namespace

void NoMovesScreen::load(const char* file, const char* section)
{
    GameFlowScreen::load(file, section);
    word_.make(gameText("nomoves").c_str());
}

void NoMovesScreen::paint(Sprite* target)
{
    drawControls(target, 0);
    word_.drawCentred(target, kWordX, kWordY);
}

void NoMovesScreen::press(unsigned key, std::intptr_t)
{
    if (key == platform::KEY_ESCAPE)
        leave(FlowExit::MainMenu);
    else if (openTime_ > kKeysAfter)
        leave(FlowExit::RestartLevel);
}
