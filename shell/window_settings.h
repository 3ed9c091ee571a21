#pragma once
// The window's size and position and the volumes as "game.ini" keeps them,
// brought back into ranges the game can start with: a hand-edited or
// stale file never keeps the window off every display or the sound out of
// 0..1.

#include "foundation/screen_size.h"
#include "platform/window.h"

#include <functional>

constexpr int kMinimumWindowWidth = 400, kMinimumWindowHeight = 300;
constexpr float kDefaultVolume = 0.7f;

struct WindowPlacement {
    int x = -1, y = -1;  // -1: centred
    int width = 0, height = 0;
};

// The position ("x", "y") and size ("xs", "ys") saved in the file's
// [main] section, as they stand.
WindowPlacement savedWindowPlacement(const char* iniFile);

// The largest whole multiple of the picture that fits comfortably on a
// desktop of that size (its width, and 90 % of its height); at least 1.
int comfortableScale(int desktopWidth, int desktopHeight);

// The saved placement, or where it cannot be used (no size yet, a size
// smaller than the game can show or larger than the desktop, a window off
// every display) the comfortable size centred on the desktop.
WindowPlacement fitWindowPlacement(const WindowPlacement& saved, int desktopWidth, int desktopHeight,
                                   const std::function<bool(const platform::Rect&)>& onSomeDisplay);

// A volume read from a file: within 0..1; not a number gives the default.
float volumeInRange(float volume);

// A master volume as the file's [main] section keeps it (0 effects "sound",
// 1 "music"), within 0..1; a file that cannot be read as text gives the
// default.
float savedVolume(const char* iniFile, int which);
