#pragma once
// The window's saved size and position brought into a placement the game
// can start with: a hand-edited or stale settings file never keeps the
// window off every display.

#include "foundation/screen_size.h"
#include "platform/window.h"

#include <functional>

constexpr int kMinimumWindowWidth = 400, kMinimumWindowHeight = 300;

struct WindowPlacement {
    int x = -1, y = -1;  // -1: centred
    int width = 0, height = 0;
};

// The largest whole multiple of the picture that fits comfortably on a
// desktop of that size (its width, and 90 % of its height); at least 1.
int comfortableScale(int desktopWidth, int desktopHeight);

// The saved placement, or where it cannot be used (no size yet, a size
// smaller than the game can show or larger than the desktop, a window off
// every display) the comfortable size centred on the desktop.
WindowPlacement fitWindowPlacement(const WindowPlacement& saved, int desktopWidth, int desktopHeight,
                                   const std::function<bool(const platform::Rect&)>& onSomeDisplay);
