/*
 * Keeps the format table and the active ScreenFormat, and moves colours between 0xRRGGBB and that
 * format through its bit counts, shifts and masks.
 */
#include "graphics/pixel_format.h"

const PixelFormat kPixelFormats[6] = {
    { 5, 6, 5, 0, 11, 5, 0, 0, 0xF800, 0x07E0, 0x001F, 0, 16 },
    { 5, 5, 5, 0, 10, 5, 0, 0, 0x7C00, 0x03E0, 0x001F, 0, 16 },
    { 8, 8, 8, 0, 16, 8, 0, 0, 0xFF0000, 0xFF00, 0xFF, 0, 32 },
    { 8, 8, 8, 8, 16, 8, 0, 24, 0xFF0000, 0xFF00, 0xFF, 0xFF000000, 32 },
    { 8, 8, 8, 0, 16, 8, 0, 0, 0xFF0000, 0xFF00, 0xFF, 0, 24 },
    { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
};

PixelFormat ScreenFormat = kPixelFormats[0];

namespace {

std::uint32_t widened(std::uint32_t pixel, std::uint32_t mask, int shift, int bits)
{
    // Puts the channel at the top of a byte with zero low bits: 565 red 31 becomes 248, so white
    // reads back as 0xF8FCF8.
    return ((pixel & mask) >> shift) << (8 - bits);
}

}  // namespace

std::uint32_t screenToRgb(std::uint32_t pixel)
{
    const PixelFormat& f = ScreenFormat;
    return widened(pixel, f.redMask, f.redShift, f.redBits) << 16 |
           widened(pixel, f.greenMask, f.greenShift, f.greenBits) << 8 |
           widened(pixel, f.blueMask, f.blueShift, f.blueBits);
}

std::uint32_t colorRed(std::uint32_t color)
{
    // Keeps the top redBits of the red byte: in 565, 0xFF8040 gives red 0xF800, green 0x0400, blue
    // 0x0008, together 0xFC08.
    return (((color >> 16) & 0xFF) >> (8 - ScreenFormat.redBits)) << ScreenFormat.redShift;
}

std::uint32_t colorGreen(std::uint32_t color)
{
    return (((color >> 8) & 0xFF) >> (8 - ScreenFormat.greenBits)) << ScreenFormat.greenShift;
}

std::uint32_t colorBlue(std::uint32_t color)
{
    return ((color & 0xFF) >> (8 - ScreenFormat.blueBits)) << ScreenFormat.blueShift;
}
