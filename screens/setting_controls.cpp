#include "screens/setting_controls.h"

#include "effects/effect_system.h"
#include "foundation/current_language.h"
#include "foundation/gerr.h"
#include "foundation/player_settings.h"
#include "foundation/screen_size.h"
#include "game/settings.h"
#include "graphics/graph.h"
#include "menu/checkbox_widget.h"
#include "menu/progress_widget.h"
#include "menu/screen_manager.h"
#include "menu/ui_fonts.h"
#include "platform/working_folder.h"
#include "sound/sound.h"
#include "sound/sound_engine.h"

#include <array>

namespace {

bool remadeInPlace = false;

// The language chosen: the one the setting names (English in its place
// when its texts are damaged), else the one in use.
const Language& chosenLanguage()
{
    const Language* kept = keptLanguage();
    return kept ? *kept : currentLanguage();
}

std::string chosenLanguageCaption()
{
    return std::string(shownName(chosenLanguage(), currentLanguage().codePage));
}

// Turns to the next language of the list at once: kept in the settings
// file, its texts and fonts used, every screen made anew in it.
bool chooseNextLanguage(float)
{
    const std::size_t index = static_cast<std::size_t>(&chosenLanguage() - kLanguages.data());
    const Language& next = kLanguages[(index + 1) % kLanguages.size()];
    if (!keepLanguage(next))
        GERR_REPORT_FILE("the language chosen could not be kept", platform::kSettingsFile);
    useLanguage(next);
    loadUiFonts();
    if (Effects)
        Effects->Clear();
    remadeInPlace = true;
    if (Screens)
        Screens->remakeScreens();
    return true;
}

// The display takes the mode, and the setting with it; a mode the window
// cannot take leaves both as they were. The box shows the display's mode
// (a start in full screen that failed left the window as it was).
bool setFullScreen(float value)
{
    const bool wanted = value != 0.0f;
    if (wanted != (graphCurrentMode() == 1) &&
        graphInit(SCREEN_WIDTH, SCREEN_HEIGHT, 16, wanted ? 1 : 0, graphWindow()) != 0) {
        GERR_REPORT(wanted ? "full screen could not be set" : "the window could not leave full screen");
        return false;
    }
    playerSettings().FullScreen = wanted ? 1 : 0;
    return true;
}

// The setting, and the sound engine plays at it at once.
bool setVolume(float& setting, float value, int mode)
{
    setting = value;
    SetSoundVolume(value, mode);
    return true;
}

// The setting, and the screen manager draws the cursor it names at once.
bool setCustomCursor(float value)
{
    playerSettings().NOTCustom = value == 0.0f;
    if (Screens)
        Screens->customCursor = value != 0.0f;
    return true;
}

float settingFlag(bool on) { return on ? 1.0f : 0.0f; }

const std::array<SettingControl, 6> kSettingControls { {
    { "music", SettingKind::Slider, [] { return playerSettings().musicVolume; },
      [](float value) { return setVolume(playerSettings().musicVolume, value, SND_MODE_MUSIC); }, nullptr },
    { "sound", SettingKind::Slider, [] { return playerSettings().effectsVolume; },
      [](float value) { return setVolume(playerSettings().effectsVolume, value, SND_MODE_EFFECTS); }, nullptr },
    { "fullscreen", SettingKind::Checkbox, [] { return settingFlag(graphCurrentMode() == 1); }, setFullScreen, nullptr },
    { "custom", SettingKind::Checkbox, [] { return settingFlag(!playerSettings().NOTCustom); }, setCustomCursor,
      nullptr },
    { "relaxed", SettingKind::Checkbox, [] { return settingFlag(playerSettings().relaxedClock); },
      [](float value) {
          setRelaxedClock(value != 0.0f);
          return true;
      },
      nullptr },
    { "language", SettingKind::Choice, nullptr, chooseNextLanguage, chosenLanguageCaption },
} };

}  // namespace

std::span<const SettingControl> settingControls() { return kSettingControls; }

const SettingControl* findSettingControl(std::string_view control)
{
    for (const SettingControl& row : kSettingControls)
        if (row.control == control)
            return &row;
    return nullptr;
}

void showSetting(const SettingControl& row, Widget& control)
{
    switch (row.kind) {
    case SettingKind::Slider:
        if (auto* slider = dynamic_cast<ProgressWidget*>(&control))
            slider->setValue(row.value());
        break;
    case SettingKind::Checkbox:
        if (auto* box = dynamic_cast<CheckboxWidget*>(&control))
            box->checked = row.value() != 0.0f ? 1 : 0;
        break;
    case SettingKind::Choice:
        control.setText(row.caption().c_str());
        break;
    }
}

void takeSetting(const SettingControl& row, Widget& control)
{
    float value = 0.0f;
    if (const auto* slider = dynamic_cast<const ProgressWidget*>(&control))
        value = slider->value;
    else if (const auto* box = dynamic_cast<const CheckboxWidget*>(&control))
        value = box->checked ? 1.0f : 0.0f;
    if (!row.set(value) && row.kind != SettingKind::Choice)
        showSetting(row, control);
}

bool takeRemadeInPlace()
{
    const bool remade = remadeInPlace;
    remadeInPlace = false;
    return remade;
}
