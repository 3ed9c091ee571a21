#include "game/board/relaxed_clock.h"

#include "foundation/gerr.h"
#include "foundation/ini.h"

#include <string_view>

bool RelaxedClock = false;

namespace {

constexpr const char* kGameIni = "game.ini";
constexpr const char* kKey = "RelaxedClock";

}  // namespace

int questTimeLimit(int mapLimitMs, bool relaxed)
{
    if (!relaxed)
        return mapLimitMs;
    const long long seconds = (static_cast<long long>(mapLimitMs) * 3 + 1999) / 2000;
    return static_cast<int>(seconds * 1000);
}

void readRelaxedClock()
{
    RelaxedClock = iniFileIsText(kGameIni) && std::string_view(iniGetString(kGameIni, "main", kKey)) == "1";
}

void setRelaxedClock(bool on)
{
    RelaxedClock = on;
    // Not kept, the setting still holds until the game ends.
    if (iniFileIsText(kGameIni) && iniSetInt(kGameIni, "main", kKey, on ? 1 : 0) != 0)
        GERR_REPORT_FILE("relaxed clock setting not written", kGameIni);
}
