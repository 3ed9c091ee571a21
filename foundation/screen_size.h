#pragma once
// The size of the game's picture: every screen, the back buffer, the window
// at scale 1 and the place of a level's board are measured in it.

constexpr int SCREEN_WIDTH = 800;
constexpr int SCREEN_HEIGHT = 600;
