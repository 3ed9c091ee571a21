// Reads the player's settings from an arbitrary "game.ini" and brings the
// window's placement into range for a few desktops; a result off the
// desktop, or a volume outside 0..1, is a fault.
#include "fuzz_fresh_state.h"
#include "foundation/player_settings.h"
#include "fuzz_scratch_file.h"
#include "shell/window_settings.h"

#include <cstdint>

namespace {

void checkPlacement(const WindowPlacement& saved, int desktopW, int desktopH)
{
    const auto onDesktop = [&](const platform::Rect& r) {
        return r.left >= 0 && r.top >= 0 && r.right <= desktopW && r.bottom <= desktopH;
    };
    const WindowPlacement placed = fitWindowPlacement(saved, desktopW, desktopH, onDesktop);
    const bool fits = placed.width <= desktopW && placed.height <= desktopH;
    if (placed.width < kMinimumWindowWidth || placed.height < kMinimumWindowHeight || placed.x < 0 || placed.y < 0 ||
        (fits && !onDesktop({ placed.x, placed.y, placed.x + placed.width, placed.y + placed.height })))
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    startFromFreshState();
    if (!writeScratchFile("game.ini", data, size))
        return 0;
    iniRelease();
    readPlayerSettings();
    const PlayerSettings& settings = playerSettings();
    const WindowPlacement saved { settings.dwPosX, settings.dwPosY, settings.dwScrX, settings.dwScrY };
    checkPlacement(saved, 1920, 1080);
    checkPlacement(saved, 640, 480);
    checkPlacement(saved, 7680, 4320);
    for (const float volume : { settings.effectsVolume, settings.musicVolume })
        if (!(volume >= 0.0f && volume <= 1.0f))
            __builtin_trap();
    return 0;
}
