#pragma once
// Start-up, the frame and shut-down of the game, plugged into the shell.

#include "platform/window.h"
#include "shell/runwin.h"

#include <vector>

class Screen;

// Brings the subsystems up in order, with the player's settings as the
// shell read them at entry, and opens the screen "splash".
void gameStartUp(platform::Window* window);
// Clears the back buffer, updates the screens in 20 ms steps, draws and
// presents them; 1 ends the program. A frame without a step due and
// without a message since the last one would be the same again: it is
// neither drawn nor presented.
int gameFrame();
// A screen that has shown no change for RESTING_AFTER_FRAMES frames rests:
// its next frame waits until RESTING_STEPS steps are due (a message comes
// at once), so a still game wakes a few times a second instead of fifty.
// A changed frame at rest is followed by one at the full rate; only a
// change there too ends the rest. The milliseconds the next frame may
// still wait; 0 when not resting.
constexpr int RESTING_AFTER_FRAMES = 5;
constexpr int RESTING_STEPS = 4;
int gameRestingWait();
// Tears everything down in order and hands the two exit files to the shell.
void gameShutDown();

// Ends the silence of the effects while the screens load: the effects
// volume becomes the player's setting.
void restoreEffectsVolume();

// Every screen by its name: the shell's splash and logo, the others by the
// game's screen factory.
Screen* createProgramScreen(const char* screenName);
// The names createProgramScreen has a class for.
std::vector<const char*> programScreenNames();

// The hooks that run the game in the shell: the three above, the resting
// wait and the screens' messages.
ShellHooks gameHooks();
// Makes the shell run the game's hooks.
void installGameHooks();
