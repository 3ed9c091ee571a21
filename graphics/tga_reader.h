#pragma once
// The TGA layout, read once for the game's decoder and the tools alike: the
// header, the image ID, the colour map (any first entry and length, 16, 24
// or 32-bit entries) and the run-length encoded image types 9, 10 and 11.
// What it gives are the stored pixels in their stored order and, for 8-bit
// pixels, the palette they go through; pixel_conversion turns them into a
// destination, upright.

#include "graphics/image_file.h"
#include "graphics/pixel_conversion.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The fixed header every TGA file begins with.
constexpr std::size_t kTgaHeaderSize = 18;

struct TgaLayout {
    int width = 0;
    int height = 0;  // rows the pixels reach; negative when stored bottom-up
    int bitsPerPixel = 0;  // 8, 16 (5-5-5), 24 or 32 (with alpha)
    // The pixels fill every row the header promises (a cut file does not).
    bool complete = false;
    // Where the stored pixels begin in the block.
    std::size_t pixelOffset = 0;
    // For 8-bit pixels: blue, green, red of each value, from the colour map
    // or a grey ramp.
    std::array<std::uint8_t, 768> palette {};
};

// Reads a TGA file's layout. A run-length encoded file's block is replaced
// by its decoded pixels, as far as its packets reach. Returns nullptr, or
// why the file gives no picture.
const char* readTgaLayout(FileBlock& block, TgaLayout& layout);

// The stored pixels of a layout read from block, ready for convertFrame
// and convertChannel.
SourcePixels tgaSourcePixels(const TgaLayout& layout, const FileBlock& block);
