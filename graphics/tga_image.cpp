/*
 * Adapts the shared TGA reader to the ImageFile interface. Decode reads the layout and keeps the
 * file block. GetFrame and GetChannel then convert the kept pixels into a caller's buffer through
 * destLayout and the pixel conversion routines. Both getters return -1 while no data is held, so
 * Decode must succeed first.
 */
#include "graphics/tga_image.h"

DestLayout destLayout(std::uint8_t* dest, int destBytes, int destPitch, int width, int height, int redBits,
                      int greenBits, int blueBits, int redShift, int greenShift, int blueShift)
{
    DestLayout layout;
    layout.pixels = dest;
    layout.bytesPerPixel = destBytes;
    layout.pitch = destPitch;
    layout.width = width;
    layout.height = height;
    layout.bits[0] = redBits;
    layout.bits[1] = greenBits;
    layout.bits[2] = blueBits;
    layout.shifts[0] = redShift;
    layout.shifts[1] = greenShift;
    layout.shifts[2] = blueShift;
    return layout;
}

int TgaImage::Decode(FileBlock block)
{
    Release();
    // The fields are reset first, so a failed decode leaves no size from an earlier picture.
    width = height = bitsPerPixel = 0;
    storedFrames = 1;
    totalFrames = 0;
    // A file too short for a header is no picture, and no damage to report.
    if (block.size() < kTgaHeaderSize)
        return 1;
    // readTgaLayout may replace block with the decoded run-length pixels, so the block is moved
    // into data only after that call.
    if (const char* why = readTgaLayout(block, layout_)) {
        problem = why;
        return 1;
    }
    width = layout_.width;
    height = layout_.height;
    bitsPerPixel = layout_.bitsPerPixel;
    data = std::move(block);
    return 0;
}

int TgaImage::GetFrame(std::uint8_t* dest, int, int destBytes, int destPitch, int redBits, int greenBits,
                       int blueBits, int, int redShift, int greenShift, int blueShift, int, int w, int h)
{
    if (data.empty() || !dest)
        return -1;
    // The frame number is not used, since a TGA holds one picture.
    convertFrame(tgaSourcePixels(layout_, data), destLayout(dest, destBytes, destPitch, w, h, redBits, greenBits,
                                                            blueBits, redShift, greenShift, blueShift));
    return 0;
}

int TgaImage::GetChannel(std::uint8_t* dest, int, int destBytes, int destPitch, int channelBits, int channelShift,
                         int w, int h)
{
    if (data.empty() || !dest || bitsPerPixel == 16)
        return -1;
    // Blue for 24 bits and colour-mapped pixels, alpha for 32 bits.
    const int channel = bitsPerPixel == 32 ? 3 : 2;
    convertChannel(tgaSourcePixels(layout_, data), channel,
                   destLayout(dest, destBytes, destPitch, w, h, 0, 0, 0, 0, 0, 0), channelBits, channelShift);
    return 0;
}
