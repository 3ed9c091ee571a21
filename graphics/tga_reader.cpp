#include "graphics/tga_reader.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A map the header does not describe (no length or no entry size) is the
// 256 entries of blue, green and red that the game's older pictures hold.
constexpr int kUndescribedMapEntries = 256;

int readU16(const FileBlock& block, std::size_t at) { return block[at] | (block[at + 1] << 8); }

bool runLengthEncoded(int imageType) { return imageType == 9 || imageType == 10 || imageType == 11; }

// Grey pictures skip a colour map they carry; others with 8-bit pixels use it.
bool grey(int imageType) { return imageType == 3 || imageType == 11; }

bool knownEntryBits(int bits) { return bits == 15 || bits == 16 || bits == 24 || bits == 32; }

// One colour map entry as blue, green, red. A 2-byte entry is 5-5-5 with
// the top bit an attribute, widened as 16-bit pixels are (low bits 0).
void putEntry(const std::uint8_t* entry, int entryBytes, std::uint8_t* bgr)
{
    if (entryBytes == 2) {
        const int value = entry[0] | (entry[1] << 8);
        for (int c = 0; c < 3; ++c)
            bgr[c] = static_cast<std::uint8_t>(((value >> (5 * c)) & 31) << 3);
        return;
    }
    std::copy(entry, entry + 3, bgr);
}

void setLayout(SourcePixels& pixels, int bitsPerPixel)
{
    const int b16[4] = { 5, 5, 5, 0 }, s16[4] = { 10, 5, 0, 0 };
    const int b32[4] = { 8, 8, 8, 8 }, s32[4] = { 16, 8, 0, 24 };
    const bool five = bitsPerPixel == 16;
    for (int c = 0; c < 4; ++c) {
        pixels.bits[c] = five ? b16[c] : b32[c];
        pixels.shifts[c] = five ? s16[c] : s32[c];
    }
    if (bitsPerPixel == 24)
        pixels.bits[3] = 0;
}

// The stored pixels that run-length packets from `at` on give, at most
// `pixels` of them. Data that ends inside a packet ends the pixels there,
// as a cut uncompressed file does: a raw packet gives the bytes it holds,
// a run whose value is cut gives nothing.
FileBlock expandRuns(const FileBlock& block, std::size_t at, std::size_t pixels, std::size_t pixelBytes)
{
    const std::size_t total = pixels * pixelBytes;
    FileBlock out;
    // A packet of 1 + pixelBytes bytes gives at most 128 pixels.
    out.reserve(std::min(total, (block.size() - at) * 128 * pixelBytes / (1 + pixelBytes) + 128 * pixelBytes));
    while (out.size() < total && at < block.size()) {
        const int header = block[at++];
        const std::size_t count = std::min<std::size_t>((header & 0x7F) + 1, (total - out.size()) / pixelBytes);
        const std::size_t left = block.size() - at;
        if (header & 0x80) {
            if (left < pixelBytes)
                break;
            for (std::size_t i = 0; i < count; ++i)
                out.insert(out.end(), block.begin() + at, block.begin() + at + pixelBytes);
            at += pixelBytes;
        } else {
            const std::size_t given = std::min(count * pixelBytes, left);
            out.insert(out.end(), block.begin() + at, block.begin() + at + given);
            at += given;
        }
    }
    return out;
}

}  // namespace

const char* readTgaLayout(FileBlock& block, TgaLayout& layout)
{
    layout = TgaLayout {};
    if (block.size() < kTgaHeaderSize)
        return "it is too short for a header";
    const std::size_t idLength = block[0];
    const bool hasMap = (block[1] & 1) != 0;
    const int type = block[2];
    const int mapFirst = readU16(block, 3), mapLength = readU16(block, 5), entryBits = block[7];
    const int w = readU16(block, 12), h = readU16(block, 14), bits = block[16];
    const bool topDown = (block[17] & 0x20) != 0;
    const bool described = mapLength != 0 && entryBits != 0;
    const int entryBytes = described ? (entryBits + 7) / 8 : 3;
    const std::size_t mapOffset = kTgaHeaderSize + idLength;
    const std::size_t mapBytes =
        !hasMap ? 0 : static_cast<std::size_t>(described ? mapLength : kUndescribedMapEntries) * entryBytes;
    std::size_t pixelOffset = mapOffset + mapBytes;
    // A header that cannot be true gives an empty picture.
    if (w == 0 || h == 0 || w > kMaxImageSide || h > kMaxImageSide || block.size() < pixelOffset ||
        (bits != 8 && bits != 16 && bits != 24 && bits != 32) || (hasMap && described && !knownEntryBits(entryBits)))
        return "its header cannot be true";

    if (bits == 8 && hasMap && !grey(type)) {
        const int first = described ? mapFirst : 0;
        const int entries = described ? mapLength : kUndescribedMapEntries;
        // Values the map does not reach are black.
        for (int value = first; value < std::min(256, first + entries); ++value)
            putEntry(block.data() + mapOffset + static_cast<std::size_t>(value - first) * entryBytes, entryBytes,
                     layout.palette.data() + 3 * value);
    } else if (bits == 8) {
        for (std::size_t i = 0; i < 768; ++i)
            layout.palette[i] = static_cast<std::uint8_t>(i / 3);
    }

    const std::size_t pixelBytes = static_cast<std::size_t>(bits / 8);
    const std::size_t rowBytes = static_cast<std::size_t>(w) * pixelBytes;
    if (runLengthEncoded(type)) {
        block = expandRuns(block, pixelOffset, static_cast<std::size_t>(w) * h, pixelBytes);
        pixelOffset = 0;
    }
    // A file cut short gives the rows it begins (those stored first), never
    // a picture larger than the file can fill. One that holds less than
    // half of what its header claims is damaged, not cut: its header would
    // make a sliver of the picture it names (every row as wide as claimed).
    const std::size_t held = block.size() - pixelOffset;
    const int rowsHeld = static_cast<int>(std::min<std::size_t>(h, (held + rowBytes - 1) / rowBytes));
    if (rowsHeld == 0)
        return "it holds no pixels";
    if (held < rowBytes * static_cast<std::size_t>(h) / 2)
        return "it holds less than half of the pixels its header claims";
    layout.width = w;
    layout.height = topDown ? rowsHeld : -rowsHeld;
    layout.bitsPerPixel = bits;
    layout.complete = held >= rowBytes * h;
    layout.pixelOffset = pixelOffset;
    return nullptr;
}

SourcePixels tgaSourcePixels(const TgaLayout& layout, const FileBlock& block)
{
    SourcePixels pixels;
    pixels.bytes = std::span<const std::uint8_t>(block).subspan(std::min(layout.pixelOffset, block.size()));
    pixels.width = layout.width;
    pixels.height = layout.height;
    pixels.bytesPerPixel = layout.bitsPerPixel / 8;
    pixels.rowBytes = static_cast<std::size_t>(std::abs(layout.width)) * pixels.bytesPerPixel;
    if (layout.bitsPerPixel == 8) {
        pixels.palette = layout.palette.data();
        setLayout(pixels, 24);
    } else {
        setLayout(pixels, layout.bitsPerPixel);
    }
    return pixels;
}
