#pragma once
// The game's icon: the window icon "data\icon.tga" in the data and the
// desktop's icons (PNG, several sizes) for an installed game.

#include <cairo.h>

#include <filesystem>

namespace mkdata {

// Draws the icon filling a size × size square.
void drawGameIcon(cairo_t* cr, int size);

// Writes giftfall-N.png for each desktop icon size N into folder.
void writeDesktopIcons(const std::filesystem::path& folder);

}  // namespace mkdata
