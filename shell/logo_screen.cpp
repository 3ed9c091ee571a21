/*
 * Runs the logo screen. Activation makes the subtitle picture from the "subtitle" text and starts
 * the menu music. Each update advances the shared effects before the screen's own, and drawing
 * adds the subtitle and then the effects over the screen. A child named "start", in any case,
 * opens the main menu.
 */
#include "shell/logo_screen.h"

#include "effects/effect_system.h"
#include "foundation/game_texts.h"
#include "game/screen_names.h"
#include "menu/screen_manager.h"
#include "sound/music_player.h"

int LogoScreen::onCommand(Widget* child)
{
    if (child && sameTextIgnoringCase(child->name, "start") && Screens)
        Screens->openScreen(screen_name::kMainMenu, true);
    return 0;
}

void LogoScreen::onActivate()
{
    Screen::onActivate();
    // The picture is made anew on each activation, so it follows the texts in use at that moment.
    subtitle_.make(gameText("subtitle").c_str());
    if (MusicPlayer* music = GetMusicPlayer())
        music->Play(MUSIC_MENU);
}

int LogoScreen::update(int milliseconds)
{
    if (Effects)
        Effects->UpdateAll(milliseconds);
    return Screen::update(milliseconds);
}

void LogoScreen::draw(int offsetX, int offsetY, Sprite* target)
{
    Screen::draw(offsetX, offsetY, target);
    // For example, a 300×60 subtitle is drawn at 165×33 (550 per thousand), centred on (400,300).
    subtitle_.drawCentred(target, LOGO_SUBTITLE_X, LOGO_SUBTITLE_Y, subtitle_.width() * LOGO_SUBTITLE_SCALE / 1000,
                          subtitle_.height() * LOGO_SUBTITLE_SCALE / 1000);
    if (Effects)
        Effects->DrawAll(target);
}
