#pragma once
// Scales a picture of 32-bit pixels smoothly (bilinear) into its place in
// a larger or smaller target, one area at a time: a target pixel depends
// only on its own position, so an area scaled alone is that area of the
// picture scaled whole, and a frame sends only the areas it changed.

#include "platform/window.h"

#include <cstdint>

namespace platform {

struct PixelBlock {
    std::uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int pitch = 0;  // bytes between rows
    std::uint32_t* row(int y) const
    {
        return reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(pixels) + static_cast<long>(y) * pitch);
    }
};

// Target pixels of area (inside place) from the picture stretched over
// place. Pixel (x, y) takes the picture at ((x - place.left + 0.5) *
// width / place.width() - 0.5, ...), between its four nearest pixels.
void stretchSmooth(const PixelBlock& picture, const PixelBlock& target, const Rect& place, const Rect& area);

// The target pixels whose value can depend on the picture's pixels in
// part (picture coordinates), within place.
Rect stretchedReach(int pictureWidth, int pictureHeight, const Rect& place, const Rect& part);

}  // namespace platform
