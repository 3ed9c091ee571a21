/*
 * Runs the win celebration. Activation starts confetti in the shared effect system, each update
 * advances all effects, and each draw paints them over the screen. Any key opens the main menu,
 * with high scores shown after the quest.
 */
#include "screens/win_screen.h"

#include "effects/effect_system.h"
#include "effects/emitter_presets.h"
#include "game/screen_names.h"
#include "menu/screen_manager.h"
#include "screens/main_menu.h"

void WinScreen::onActivate()
{
    // The children's times go on: the screen's own texts do not appear anew.
    if (Effects)
        startConfetti(*Effects);
}

int WinScreen::update(int milliseconds)
{
    if (Effects)
        Effects->UpdateAll(milliseconds);
    return 0;
}

void WinScreen::draw(int offsetX, int offsetY, Sprite* target)
{
    Screen::draw(offsetX, offsetY, target);
    if (Effects)
        Effects->DrawAll(target);
}

int WinScreen::keyDown(unsigned, std::intptr_t)
{
    auto* menu = Screens ? Screens->openScreenAs<MainMenu>(screen_name::kMainMenu, true) : nullptr;
    // When there is no screen manager or the menu cannot be opened, the key is ignored and the
    // celebration stays.
    if (!menu)
        return 0;
    menu->time = -MENU_FADE_TIME;
    if (kind_ == WinKind::Quest)
        menu->showHighScores = true;
    return 0;
}
