/*
 * Load reads a file whole and passes the block to the virtual Decode, whose base form, like the
 * base frame and channel readers, refuses with -1. imageCreateByName picks a decoder by name, and
 * framesHeld bounds frame counts by file size.
 */
#include "graphics/image_file.h"

#include "graphics/jpeg_image.h"
#include "graphics/tga_image.h"
#include "platform/paths.h"

#include <cstdlib>
#include <string>

int ImageFile::Load(const char* name)
{
    FileBlock block;
    if (int result = fileLoad(name, block))
        return result;
    return Decode(std::move(block));
}

int ImageFile::Decode(FileBlock) { return -1; }

int ImageFile::GetChannel(std::uint8_t*, int, int, int, int, int, int, int) { return -1; }

int ImageFile::GetFrame(std::uint8_t*, int, int, int, int, int, int, int, int, int, int, int, int, int)
{
    return -1;
}

std::unique_ptr<ImageFile> imageCreateByName(const char* name)
{
    if (!name)
        return nullptr;
    // At most 1023 characters are looked at, lowered in ASCII only.
    std::string lower(name, std::min<std::size_t>(std::char_traits<char>::length(name), 1023));
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    enum Kind { Tga, Avi, Bmp, Jpg, Rdr, Tva };
    const char* patterns[] = { ".tga", ".avi", ".bmp", ".jpg", ".rdr", ".tva" };
    // Patterns are tried in table order, not by place in the name: "a.jpg.tga" gets the TGA
    // decoder.
    for (int kind = Tga; kind <= Tva; ++kind) {
        if (lower.find(patterns[kind]) == std::string::npos)
            continue;
        switch (kind) {
        case Tga: return std::make_unique<TgaImage>();
        case Jpg: return std::make_unique<JpegImage>();
        default: return imageCreateAnimation(patterns[kind]);
        }
    }
    return nullptr;
}

long long framesHeld(std::size_t bytes, int width, int height, int bits)
{
    // Rounds up: 1001 bytes at 10x10 and 16 bits, 200 bytes a frame, hold 6; bits below 8 make
    // frameBytes 0 and the result 0.
    const unsigned long long frameBytes = static_cast<unsigned long long>(std::abs(width)) * std::abs(height) * (bits / 8);
    return frameBytes == 0 ? 0 : static_cast<long long>((bytes + frameBytes - 1) / frameBytes);
}

int fileLoad(const char* name, FileBlock& block)
{
    block.clear();
    // Cleared again so a failed read leaves no partial data.
    if (!name || !platform::readWholeFile(name, block)) {
        block.clear();
        return -1;
    }
    return block.empty() ? -2 : 0;
}
