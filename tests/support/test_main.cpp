// The test binary's entry. The suite runs headless and in the C locale
// whether ctest starts it (which sets the same in the environment) or a
// person runs the binary from a desktop's terminal: the settings are made
// here, before any test, and the desktop's display and session bus are
// put out of reach so that no test opens a real window or talks to them.
// Every test begins with the player's settings as shipped, the tips on and
// empty high-score tables, whatever the test before it read or changed.
#include "foundation/player_settings.h"
#include "game/settings.h"
#include "support/high_score_tables.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

namespace {

void useHeadlessSurroundings()
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("LC_ALL", "C", 1);
    setenv("LANGUAGE", "", 1);
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS" })
        unsetenv(name);
    std::setlocale(LC_ALL, "C");
}

class ShippedSettings : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        playerSettings() = PlayerSettings {};
        gameSettings() = GameSettings {};
        emptyHighScoreTables();
    }
};

}  // namespace

int main(int argc, char** argv)
{
    useHeadlessSurroundings();
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ShippedSettings);
    return RUN_ALL_TESTS();
}
