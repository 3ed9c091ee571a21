/*
 * Reads and writes the program's one PlayerSettings in the main section of the settings file
 * through a table with one row per SettingKey. Each row pairs the key's name with a member
 * pointer, wrapped in a variant that says how its text is parsed and written. readRow and writeRow
 * dispatch on that variant with std::visit. writePlayerSettings uses each key's enum value as its
 * row index and gathers every set in one IniBatch.
 */
#include "foundation/player_settings.h"

#include "foundation/gerr.h"
#include "foundation/ini.h"
#include "platform/working_folder.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <variant>

namespace {

using platform::kSettingsFile;
constexpr const char* kSettingsSection = "main";

PlayerSettings programSettings;

// How a key's text becomes its field, and the field its text.
struct NumberSetting {  // as the INI layer reads a number; written as it stands
    int PlayerSettings::*field;
};
struct VolumeSetting {  // within 0..1; not a number gives kDefaultVolume
    float PlayerSettings::*field;
};
struct NonZeroIsOnSetting {  // any number but 0; written 0 or 1
    bool PlayerSettings::*field;
};
struct OneIsOnSetting {  // exactly "1"; written 0 or 1
    bool PlayerSettings::*field;
};
struct TextSetting {  // at most kTextSettingBytes bytes
    std::string PlayerSettings::*field;
};

struct SettingRow {
    SettingKey key;
    const char* name;
    std::variant<NumberSetting, VolumeSetting, NonZeroIsOnSetting, OneIsOnSetting, TextSetting> value;
};

// One row for each key, in the order of SettingKey (whose last is name).
constexpr std::array kSettingRows {
    SettingRow { SettingKey::x, "x", NumberSetting { &PlayerSettings::dwPosX } },
    SettingRow { SettingKey::y, "y", NumberSetting { &PlayerSettings::dwPosY } },
    SettingRow { SettingKey::xs, "xs", NumberSetting { &PlayerSettings::dwScrX } },
    SettingRow { SettingKey::ys, "ys", NumberSetting { &PlayerSettings::dwScrY } },
    SettingRow { SettingKey::FullScreen, "FullScreen", NumberSetting { &PlayerSettings::FullScreen } },
    SettingRow { SettingKey::Color32, "Color32", NumberSetting { &PlayerSettings::Color32 } },
    SettingRow { SettingKey::NOTCustom, "NOTCustom", NonZeroIsOnSetting { &PlayerSettings::NOTCustom } },
    SettingRow { SettingKey::music, "music", VolumeSetting { &PlayerSettings::musicVolume } },
    SettingRow { SettingKey::sound, "sound", VolumeSetting { &PlayerSettings::effectsVolume } },
    SettingRow { SettingKey::RelaxedClock, "RelaxedClock", OneIsOnSetting { &PlayerSettings::relaxedClock } },
    SettingRow { SettingKey::Language, "Language", TextSetting { &PlayerSettings::language } },
    SettingRow { SettingKey::name, "name", TextSetting { &PlayerSettings::WinName } },
};

// This runs at compile time because writePlayerSettings indexes rows by enum value, so a missing
// or misplaced row would touch the wrong field. With name always the last key, the final check
// makes the number of rows equal the number of keys.
constexpr bool rowsFollowTheKeys()
{
    for (std::size_t i = 0; i < kSettingRows.size(); ++i)
        if (kSettingRows[i].key != static_cast<SettingKey>(i))
            return false;
    return kSettingRows.back().key == SettingKey::name;
}
static_assert(rowsFollowTheKeys(), "one row for each key, in the order of SettingKey");

// Merges the lambdas given to std::visit into one callable with an operator() for each
// alternative; the deduction guide lets the braces deduce their types.
template <typename... Ways>
struct Overloaded : Ways... {
    using Ways::operator()...;
};
template <typename... Ways>
Overloaded(Ways...) -> Overloaded<Ways...>;

// NaN compares false against both bounds, so clamp would pass it through; it is replaced first.
// 1.5 gives 1.0 and -0.2 gives 0.0.
float volumeInRange(float volume) { return std::isnan(volume) ? kDefaultVolume : std::clamp(volume, 0.0f, 1.0f); }

void readRow(const SettingRow& row, PlayerSettings& s)
{
    const auto text = [&] { return std::string_view(iniGetString(kSettingsFile, kSettingsSection, row.name)); };
    const auto number = [&] { return iniGetInt(kSettingsFile, kSettingsSection, row.name); };
    std::visit(Overloaded {
                   [&](NumberSetting n) { s.*n.field = number(); },
                   [&](VolumeSetting v) {
                       s.*v.field = volumeInRange(iniGetFloat(kSettingsFile, kSettingsSection, row.name));
                   },
                   [&](NonZeroIsOnSetting b) { s.*b.field = number() != 0; },
                   [&](OneIsOnSetting b) { s.*b.field = text() == "1"; },
                   [&](TextSetting t) { s.*t.field = std::string(text().substr(0, kTextSettingBytes)); },
               },
               row.value);
}

void writeRow(const SettingRow& row, const PlayerSettings& s, IniBatch& batch)
{
    const auto number = [&](int value) { batch.setInt(kSettingsFile, kSettingsSection, row.name, value); };
    std::visit(Overloaded {
                   [&](NumberSetting n) { number(s.*n.field); },
                   [&](VolumeSetting v) { batch.setFloat(kSettingsFile, kSettingsSection, row.name, s.*v.field); },
                   [&](NonZeroIsOnSetting b) { number(s.*b.field ? 1 : 0); },
                   [&](OneIsOnSetting b) { number(s.*b.field ? 1 : 0); },
                   [&](TextSetting t) {
                       batch.setString(kSettingsFile, kSettingsSection, row.name, (s.*t.field).c_str());
                   },
               },
               row.value);
}

}  // namespace

PlayerSettings& playerSettings() { return programSettings; }

bool readPlayerSettings()
{
    programSettings = PlayerSettings {};
    // A non-text file keeps the defaults just assigned and is never read row by row.
    if (!iniFileIsText(kSettingsFile)) {
        GERR_REPORT_FILE("settings cannot be read as text (saved as UTF-16?); the shipped ones are used and the file "
                         "is left as it is",
                         kSettingsFile);
        return false;
    }
    for (const SettingRow& row : kSettingRows)
        readRow(row, programSettings);
    return true;
}

SettingsWrite writePlayerSettings(std::span<const SettingKey> keys)
{
    // This is checked before the batch exists, so nothing is queued for a file that must stay
    // untouched.
    if (!iniFileIsText(kSettingsFile))
        return SettingsWrite::leftAlone;
    // One write for all: one answer, and a stop never leaves half of them.
    IniBatch batch;
    // The static_assert guarantees that this index is the key's own row.
    for (const SettingKey key : keys)
        writeRow(kSettingRows[static_cast<std::size_t>(key)], programSettings, batch);
    return batch.write() ? SettingsWrite::written : SettingsWrite::failed;
}
