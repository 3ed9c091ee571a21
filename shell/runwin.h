#pragma once
// Program entry, the game window's procedure and the message loop.
// The start-up, the frame and the shut-down are hooks, so that the
// subsystems plug in without the shell knowing them. The shell reads the
// player's settings (foundation/player_settings.h) at entry, places the
// window by them, and writes back at exit those the game changes as it
// runs: full screen as switched, the window's own size, the volumes and
// the cursor as the settings then hold them.

#include "platform/window.h"

#include <cstdint>

extern platform::Window* gb_hWnd;

struct ShellHooks {
    // After the window exists; the default sets up the display.
    void (*startUp)(platform::Window* window) = nullptr;
    // One frame; non-zero asks to end the program. The default clears and
    // presents the back buffer.
    int (*frame)() = nullptr;
    // Milliseconds the next frame may wait beyond the display's refresh
    // (a screen at rest); a message still comes at once. None: 0.
    int (*restingWait)() = nullptr;
    // After the settings are written; the default closes the display.
    void (*shutDown)() = nullptr;
    // Every message the window itself does not keep (the screens' input).
    std::intptr_t (*handleMessage)(unsigned message, std::uintptr_t wparam, std::intptr_t lparam) = nullptr;
};
void setShellHooks(const ShellHooks& hooks);

// The whole run; returns 0 in every case.
int runGame();

// Minimises the window and asks the desktop to open the path; a failure
// is logged.
void openShellTarget(const char* url);

// Destroys the old window cursor and loads "DATA\game.cur".
void loadWindowCursor();
