/*
 * Moves a panel sideways by offset_: onActivate starts it at PANEL_START_OFFSET moving toward 0,
 * update brings it there, and slideOut sends it back out until PANEL_GONE_OFFSET, after which the
 * next update closes the dialog. Setting controls are filled on activation and applied on their
 * commands through the setting-controls table.
 */
#include "screens/panel_screen.h"

#include "effects/effect_system.h"
#include "game/game_screen.h"
#include "game/screen_names.h"
#include "graphics/graph.h"
#include "menu/screen_manager.h"
#include "platform/messages.h"
#include "screens/setting_controls.h"
#include "sound/sound_group.h"

#include <cmath>
#include <string>

void PanelScreen::load(const char* file, const char* section)
{
    Screen::load(file, section);
    sound_ = LoadSoundGroup(GameSound::Options);
}

void PanelScreen::onActivate()
{
    Screen::onActivate();
    // Each setting control present shows its current value before the panel appears; a control the
    // panel lacks is skipped.
    for (const SettingControl& row : settingControls())
        if (Widget* control = findChild(std::string(row.control).c_str()))
            showSetting(row, *control);
    // A panel remade in place keeps its position and plays no sound.
    if (takeRemadeInPlace()) {
        standInPlace();
        return;
    }
    slideIn();
    PlaySoundGroup(sound_, 10, 10, 10, 10);
}

void PanelScreen::slideIn()
{
    offset_ = PANEL_START_OFFSET;
    direction_ = -1;
    closed_ = false;
}

int PanelScreen::update(int milliseconds)
{
    if (Effects)
        Effects->UpdateAll(milliseconds);
    if (direction_ == 0)
        return 0;
    // The dialog closes on the update after the slide-out reached its end, and only then are
    // effects cleared for panels that ask for it.
    if (closed_) {
        closed_ = false;
        direction_ = 0;
        if (effects_ == PanelEffects::ClearedOnClose && Effects)
            Effects->Clear();
        closeDialog();
        return 0;
    }
    // Fast far out, slowing down near its place.
    const float speed = (offset_ - 3.0f) * 0.05263158f + 17.0f;
    offset_ += static_cast<float>(direction_ * milliseconds) * speed * 0.05f;
    if (direction_ < 0 && offset_ <= 0.0f) {
        offset_ = 0.0f;
        direction_ = 0;
    } else if (direction_ > 0 && offset_ >= PANEL_GONE_OFFSET) {
        offset_ = PANEL_GONE_OFFSET;
        direction_ = -1;
        closed_ = true;
    }
    return 0;
}

void PanelScreen::draw(int, int offsetY, Sprite* target)
{
    if (!target)
        return;
    if (background)
        target->Draw(0, 0, background, OP_ALPHA, 0);
    if (Effects)
        Effects->DrawAll(target);
    const int shift = static_cast<int>(std::lround(offset_));
    // offsetX is replaced by the slide's shift, and the children are drawn from the last to the
    // first.
    for (Widget* child = lastChild; child; child = child->prev)
        child->draw(shift, offsetY, target);
}

int PanelScreen::keyDown(unsigned key, std::intptr_t lparam)
{
    // Escape slides the panel out and still passes on to the base screen.
    if (key == platform::KEY_ESCAPE)
        slideOut();
    return Screen::keyDown(key, lparam);
}

void PanelScreen::slideOut()
{
    slideOutQuietly();
    PlaySoundGroup(sound_, 10, 10, 10, 10);
}

int PanelScreen::onCommand(Widget* child)
{
    if (!child)
        return 0;
    const std::string_view control = child->name;
    if (control == "ok") {
        slideOut();
    } else if (const SettingControl* row = findSettingControl(control)) {
        takeSetting(*row, *child);
    } else if (control == "mainmenu" && Screens) {
        renderStatic(1);
        // The running game is saved before the leave confirmation opens; answeredNo then puts the
        // panel back in place without sliding.
        if (auto* game = Screens->screenAs<GameScreen>(screen_name::kGame))
            game->play().saveGame();
        Screens->openDialog(screen_name::kConfirmLeave);
    }
    return 0;
}
