/*
 * Saves a sprite's pixels as an RGB PNG file. spriteSavePng locks the sprite, and rgbRows turns
 * the first nHeight rows (stored frame 0) from 16-bit screen pixels into 8-bit RGB triples through
 * screenToRgb. encodePng hands these to libpng, which writes into an in-memory byte vector through
 * appendBytes. The vector goes to disk in one writeWholeFile call. graphSaveScreenshot does this
 * for BackBuffer.
 */
#include "graphics/screenshot.h"

#include "graphics/graph.h"
#include "platform/paths.h"

#include <png.h>

#include <csetjmp>
#include <vector>

namespace {

// libpng's write callback: the io pointer is the vector given to png_set_write_fn, and each chunk
// of encoded bytes is appended to it.
void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void noFlush(png_structp) {}

std::vector<png_byte> rgbRows(Sprite* sprite)
{
    // The size_t cast comes before multiplying, so a width and height near the int16 limit cannot
    // overflow int.
    std::vector<png_byte> rgb(static_cast<std::size_t>(sprite->nWidth) * sprite->nHeight * 3);
    std::size_t at = 0;
    for (int y = 0; y < sprite->nHeight; ++y)
        for (int x = 0; x < sprite->nWidth; ++x) {
            const std::uint32_t p = screenToRgb(sprite->row(y)[x]);
            // Bits 16–23, 8–15 and 0–7 become red, green and blue, in the order PNG_COLOR_TYPE_RGB
            // stores them.
            rgb[at++] = static_cast<png_byte>(p >> 16);
            rgb[at++] = static_cast<png_byte>(p >> 8);
            rgb[at++] = static_cast<png_byte>(p);
        }
    return rgb;
}

// Only plain data in this frame: libpng leaves it by longjmp on errors.
bool encodePng(const std::vector<png_byte>& rgb, int width, int height, std::vector<unsigned char>& out)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    // A nonzero setjmp means libpng jumped back after an error; out may then hold part of a file,
    // and returning false keeps it from being written.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, appendBytes, noFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, rgb.data() + static_cast<std::size_t>(y) * width * 3);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool spriteSavePng(Sprite* sprite, const char* name)
{
    if (!sprite || !name || sprite->nWidth <= 0 || sprite->nHeight <= 0)
        return false;
    // Heap pixels are already in pPixels; a surface is mapped here, and pPixels stays null if that
    // fails.
    sprite->Lock();
    if (!sprite->pPixels)
        return false;
    std::vector<unsigned char> file;
    if (!encodePng(rgbRows(sprite), sprite->nWidth, sprite->nHeight, file))
        return false;
    return platform::writeWholeFile(name, file.data(), file.size());
}

bool graphSaveScreenshot(const char* name) { return spriteSavePng(BackBuffer, name); }
