/*
 * Holds the program's one GameSettings and writes a relaxed-clock change to the settings file at
 * once, logging a failed write.
 */
#include "game/settings.h"

#include "foundation/gerr.h"
#include "platform/working_folder.h"

#include <array>

namespace {

GameSettings programGameSettings;

}  // namespace

GameSettings& gameSettings() { return programGameSettings; }

void setRelaxedClock(bool on)
{
    playerSettings().relaxedClock = on;
    if (writePlayerSettings(std::array { SettingKey::RelaxedClock }) == SettingsWrite::failed)
        GERR_REPORT_FILE("relaxed clock setting not written", platform::kSettingsFile);
}
