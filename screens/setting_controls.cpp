#include "screens/setting_controls.h"

#include "effects/effect_system.h"
#include "foundation/current_language.h"
#include "foundation/gerr.h"
#include "foundation/screen_size.h"
#include "game/settings.h"
#include "graphics/graph.h"
#include "menu/checkbox_widget.h"
#include "menu/progress_widget.h"
#include "menu/screen_manager.h"
#include "menu/ui_fonts.h"
#include "sound/sound_engine.h"

#include <array>

namespace {

bool remadeInPlace = false;

// The language chosen: the one game.ini keeps (English in its place when
// its texts are damaged), else the one in use.
const Language& chosenLanguage()
{
    const Language* kept = keptLanguage();
    return kept ? *kept : currentLanguage();
}

std::string chosenLanguageCaption()
{
    return std::string(shownName(chosenLanguage(), currentLanguage().codePage));
}

// Turns to the next language of the list at once: kept in game.ini, its
// texts and fonts used, every screen made anew in it.
bool chooseNextLanguage(float)
{
    const std::size_t index = static_cast<std::size_t>(&chosenLanguage() - kLanguages.data());
    const Language& next = kLanguages[(index + 1) % kLanguages.size()];
    if (!saveLanguageSetting(next))
        GERR_REPORT("the language chosen could not be kept in game.ini");
    useLanguage(next);
    loadUiFonts();
    if (Effects)
        Effects->Clear();
    remadeInPlace = true;
    if (Screens)
        Screens->remakeScreens();
    return true;
}

// A mode the window cannot take leaves the game as it was.
bool setFullScreen(float value)
{
    const bool wanted = value != 0.0f;
    if (wanted == (graphCurrentMode() == 1))
        return true;
    if (graphInit(SCREEN_WIDTH, SCREEN_HEIGHT, 16, wanted ? 1 : 0, graphWindow()) != 0) {
        GERR_REPORT(wanted ? "full screen could not be set" : "the window could not leave full screen");
        return false;
    }
    return true;
}

float settingFlag(bool on) { return on ? 1.0f : 0.0f; }

const std::array<SettingControl, 6> kSettingControls { {
    { "music", SettingKind::Slider, [] { return GetSoundVolume(1); },
      [](float value) {
          SetSoundVolume(value, 1);
          return true;
      },
      nullptr },
    { "sound", SettingKind::Slider, [] { return GetSoundVolume(0); },
      [](float value) {
          SetSoundVolume(value, 0);
          return true;
      },
      nullptr },
    { "fullscreen", SettingKind::Checkbox, [] { return settingFlag(graphCurrentMode() == 1); }, setFullScreen, nullptr },
    { "custom", SettingKind::Checkbox, [] { return settingFlag(Screens && Screens->customCursor); },
      [](float value) {
          if (Screens)
              Screens->customCursor = value != 0.0f;
          return true;
      },
      nullptr },
    { "relaxed", SettingKind::Checkbox, [] { return settingFlag(gameSettings().relaxed); },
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
