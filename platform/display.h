#pragma once
// Presents the game's 16-bit back buffer in the window: through a
// streaming texture, scaled to fit the window or the full screen with its
// aspect kept (letterboxed). Mouse positions in the window's messages are
// in back-buffer pixels whatever the scale.

#include "platform/window.h"

#include <cstdint>
#include <vector>

namespace platform {

enum class BufferFormat { Rgb565, Rgb555 };

// Creates the renderer and the texture for a width x height buffer; false
// when the window has no way to show it.
bool displayOpen(Window* window, int width, int height, BufferFormat format);

// Copies the pixels (rows pitch bytes apart) to the window and shows them.
// Only the pixels that changed since the last frame are copied, and a
// frame that changed nothing is not shown again. With regions only they
// changed: they are sent as they are, and none shows nothing new (unless
// the window must be drawn whole).
bool displayPresent(const void* pixels, int pitch, const std::vector<Rect>* regions = nullptr);

// The next present draws the whole window: its contents were lost or moved
// (exposed, resized, switched to or from full screen).
void displayRedrawWhole();

// The pixel format of the desktop: bits per pixel and green mask (as a
// display mode reports them); 0 when unknown.
int desktopBitsPerPixel();
unsigned desktopGreenMask();

// A window position (in window coordinates) to the picture pixel shown
// there; unchanged while no display is open. Outside the picture (in the
// letterbox) the result lies outside 0..width-1 or 0..height-1.
void displayWindowToPicture(int& x, int& y);

// What the window shows, as 0xRRGGBB pixels row by row, when it is drawn
// into its own surface (no renderer); empty otherwise. For the tests.
std::vector<std::uint32_t> displayWindowPixels(int& width, int& height);

void displayClose();

}  // namespace platform
