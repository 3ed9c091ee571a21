#include "game/settings.h"

#include "foundation/gerr.h"
#include "foundation/ini.h"

#include <string_view>

namespace {

constexpr const char* kSettingsIni = "game.ini";
constexpr const char* kRelaxedKey = "RelaxedClock";

Settings programSettings;

}  // namespace

Settings& gameSettings() { return programSettings; }

void readGameSettings()
{
    const bool text = iniFileIsText(kSettingsIni);
    programSettings.relaxed = text && std::string_view(iniGetString(kSettingsIni, "main", kRelaxedKey)) == "1";
}

bool writeGameSettings()
{
    if (!iniFileIsText(kSettingsIni))
        return true;
    IniBatch batch;
    batch.setInt(kSettingsIni, "main", kRelaxedKey, programSettings.relaxed ? 1 : 0);
    return batch.write();
}

void setRelaxedClock(bool on)
{
    programSettings.relaxed = on;
    // Not kept, the setting still holds until the game ends.
    if (!writeGameSettings())
        GERR_REPORT_FILE("relaxed clock setting not written", kSettingsIni);
}
