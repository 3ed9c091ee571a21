#pragma once
// The options' and the pause panel's controls bound to the player's
// settings (foundation/player_settings.h) by one table: a control of the
// panel's layout named in a row shows its setting when the panel is
// activated and sets it when the player changes it (a volume reaches the
// sound engine at once, the cursor the screen manager). A layout without
// the control (the pause panel has no relaxed clock or language) leaves
// the row alone. A new setting: its field and its key in
// foundation/player_settings, its control in the layouts
// (content/data/menu/options.ini, resumemenu.ini), its row in the table,
// and the code that reads its field.

#include <span>
#include <string>
#include <string_view>

class Widget;

enum class SettingKind {
    Slider,    // value and set in 0..1
    Checkbox,  // value and set 0 or 1
    Choice,    // a button whose caption names the setting; a click sets the next
};

struct SettingControl {
    std::string_view control;  // the control's name in the layouts
    SettingKind kind;
    // Slider and check box: the setting as the control shows it.
    float (*value)();
    // Slider and check box: sets the setting to the control's value, false
    // when it could not be (the control then shows the setting as it
    // stays). Choice: turns to the next.
    bool (*set)(float value);
    // Choice: the caption that names the setting.
    std::string (*caption)();
};

std::span<const SettingControl> settingControls();
// The row of a control, nullptr for a control that sets nothing.
const SettingControl* findSettingControl(std::string_view control);

// The control shows its row's setting.
void showSetting(const SettingControl& row, Widget& control);
// The control was changed (or, a choice, clicked): its row's setting takes it.
void takeSetting(const SettingControl& row, Widget& control);

// True once after a language chosen made every screen anew: the options
// made again stand where they were instead of sliding in.
bool takeRemadeInPlace();
