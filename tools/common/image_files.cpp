/*
 * Decodes TGA and JPEG files into a DecodedPicture, which holds an ARGB Image and the source bit
 * depth, choosing the decoder from the file name. TGA files go through the game's own layout
 * reader and pixel converter into a byte buffer that is then repacked. JPEG files use libjpeg with
 * a setjmp/longjmp error escape. companionAlpha turns a decoded companion picture into one alpha
 * byte per pixel.
 */
#include "tools/common/image_files.h"

#include "graphics/tga_reader.h"

#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdlib>

namespace mkdata {
namespace {

// Lowers only ASCII letters, so extension matching in decodePicture ignores case.
std::string lowered(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return s;
}

// manager must be the first member so that the err pointer libjpeg hands back can be cast to
// JpegErrors in error_exit.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
};

}  // namespace

bool decodeTga(const std::vector<std::uint8_t>& file, DecodedPicture& out)
{
    // The game's own reader of the layout, so the tools see what it shows.
    FileBlock block(file);
    TgaLayout layout;
    // A true result from readTgaLayout counts as a failure, as does an incomplete layout.
    if (block.size() < kTgaHeaderSize || readTgaLayout(block, layout) || !layout.complete)
        return false;
    // A negative layout height is taken as its magnitude.
    const int width = layout.width, height = std::abs(layout.height);
    // Pre-filling with 0xFF leaves alpha opaque when no alpha channel is converted, as with 24-bit
    // files.
    std::vector<std::uint8_t> bytes(std::size_t(width) * height * 4, 0xFF);
    DestLayout dest;
    dest.pixels = bytes.data();
    dest.bytesPerPixel = 4;
    dest.pitch = width * 4;
    dest.width = width;
    dest.height = height;
    for (int c = 0; c < 3; ++c) {
        dest.bits[c] = 8;
        dest.shifts[c] = 16 - 8 * c;
    }
    const SourcePixels source = tgaSourcePixels(layout, block);
    convertFrame(source, dest);
    // Only 32-bit files carry a fourth channel. It goes to the 8 bits at shift 24.
    if (layout.bitsPerPixel == 32)
        convertChannel(source, 3, dest, 8, 24);
    out.image = Image(width, height);
    for (std::size_t i = 0; i < out.image.pixels.size(); ++i)
        out.image.pixels[i] = argb(bytes[4 * i + 3], bytes[4 * i + 2], bytes[4 * i + 1], bytes[4 * i]);
    out.bitsPerPixel = layout.bitsPerPixel;
    return true;
}

bool decodeJpeg(const std::vector<std::uint8_t>& file, DecodedPicture& out)
{
    jpeg_decompress_struct info {};
    JpegErrors errors {};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = [](j_common_ptr common) {
        std::longjmp(reinterpret_cast<JpegErrors*>(common->err)->escape, 1);
    };
    // setjmp returns 0 on the first pass. A libjpeg error longjmps back here with 1, and the
    // decoder is destroyed before returning false.
    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    // Only three-component output is accepted, so other layouts such as greyscale return false.
    if (info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    out.image = Image(int(info.output_width), int(info.output_height));
    out.bitsPerPixel = 24;
    std::vector<JSAMPLE> row(std::size_t(info.output_width) * 3);
    while (info.output_scanline < info.output_height) {
        // The row index is taken before jpeg_read_scanlines, which advances output_scanline.
        int y = int(info.output_scanline);
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        for (int x = 0; x < out.image.width; ++x)
            out.image.at(x, y) = argb(255, row[std::size_t(x) * 3], row[std::size_t(x) * 3 + 1],
                                      row[std::size_t(x) * 3 + 2]);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// The extension may appear anywhere in the name, and ".tga" is tested first. Any other name
// returns false without decoding.
bool decodePicture(const std::string& name, const std::vector<std::uint8_t>& file, DecodedPicture& out)
{
    std::string n = lowered(name);
    if (n.find(".tga") != std::string::npos)
        return decodeTga(file, out);
    if (n.find(".jpg") != std::string::npos)
        return decodeJpeg(file, out);
    return false;
}

std::vector<std::uint8_t> companionAlpha(const DecodedPicture& companion)
{
    std::vector<std::uint8_t> alpha(companion.image.pixels.size());
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        std::uint32_t p = companion.image.pixels[i];
        // A 32-bit companion gives its own alpha. Otherwise the blue channel is used, so a 24-bit
        // pixel with blue 128 yields alpha 128.
        alpha[i] = companion.bitsPerPixel == 32 ? alphaOf(p) : blueOf(p);
    }
    return alpha;
}

}  // namespace mkdata
