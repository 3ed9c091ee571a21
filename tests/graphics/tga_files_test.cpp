// TGA pictures as other tools write them, read by the game (TgaImage and
// the sprite loader) and by the tools (decodeTga) through the one reader.
//
// The files in tests/files/tga are 4 x 3 pictures that ImageMagick 6
// (Debian's imagemagick package) wrote from colour.txt and grey.txt there;
// tests/files/tga/make.sh holds every command, which are of this form:
//   convert txt:colour.txt -alpha off -compress None -orient TopLeft raw_24_top_down.tga
//   convert txt:colour.txt -alpha off -compress RLE -set comment "Giftfall test picture"
//       -flip -orient BottomLeft rle_24_bottom_up.tga          (one command)
//   convert txt:grey.txt -type Grayscale ...      (grey, types 3 and 11)
//   convert txt:colour.txt -alpha off -type Palette ...   (an 8-entry map, types 1 and 9)
//   convert txt:colour.txt -alpha off -depth 5 ...        (16 bits, 5-5-5)
//   convert txt:colour.txt ...                            (32 bits with alpha)
//   convert txt:colour.txt -alpha off untagged.tga
// The bottom-up files carry a 21-byte image ID. ImageMagick 6 writes the
// rows in the order it holds them and marks them with the picture's
// orientation tag: a picture without one (untagged.tga) is written top row
// first but marked bottom-up, so every reader shows it upside down.
#include "graphics/tga_image.h"
#include "graphics_fixture.h"
#include "image_builders.h"
#include "platform/paths.h"
#include "support/build_folders.h"
#include "tools/common/image_files.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using mkdata::argb;
using mkdata::DecodedPicture;

constexpr int kWidth = 4, kHeight = 3;

// colour.txt and grey.txt, rows top to bottom.
constexpr std::uint32_t kColour[kHeight][kWidth] = {
    { 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF },
    { 0xC8FFFF00, 0x8000FFFF, 0x40FF00FF, 0x00000000 },
    { 0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF },
};
constexpr std::uint8_t kGrey[kHeight][kWidth] = { { 255, 0, 64, 128 }, { 32, 96, 160, 224 }, { 200, 200, 200, 200 } };

struct Fixture {
    std::string name;
    int bits;
    bool grey;
    bool upsideDown;
};

std::vector<Fixture> fixtures()
{
    struct Form {
        const char* name;
        int bits;
        bool grey;
    };
    const Form forms[] = { { "grey", 8, true }, { "mapped", 8, false }, { "16", 16, false }, { "24", 24, false },
                           { "32", 32, false } };
    std::vector<Fixture> all;
    for (const char* kind : { "raw", "rle" })
        for (const Form& form : forms)
            for (const char* order : { "top_down", "bottom_up" })
                all.push_back({ std::string(kind) + "_" + form.name + "_" + order + ".tga", form.bits, form.grey, false });
    all.push_back({ "untagged.tga", 24, false, true });
    return all;
}

// The pixel the file holds at (x, y) of the picture as shown, 0xAARRGGBB as
// the tools give it: opaque without alpha, 16 bits widened with low bits 0.
std::uint32_t expected(const Fixture& fixture, int x, int y)
{
    if (fixture.upsideDown)
        y = kHeight - 1 - y;
    if (fixture.grey)
        return argb(255, kGrey[y][x], kGrey[y][x], kGrey[y][x]);
    const std::uint32_t colour = kColour[y][x];
    if (fixture.bits == 32)
        return colour;
    return fixture.bits == 16 ? (colour | 0xFF000000) & 0xFFF8F8F8 : colour | 0xFF000000;
}

std::vector<unsigned char> fixtureBytes(const std::string& name)
{
    std::vector<unsigned char> bytes;
    EXPECT_TRUE(platform::readWholeFile(std::string(build_folders::testFiles) + "/tga/" + name, bytes)) << name;
    return bytes;
}

std::uint16_t as565(std::uint32_t argb)
{
    return static_cast<std::uint16_t>((((argb >> 16) & 0xFF) >> 3) << 11 | (((argb >> 8) & 0xFF) >> 2) << 5 |
                                      (argb & 0xFF) >> 3);
}

TEST(TgaFiles, ToolsReadEveryImageMagickFormAsItWasDrawn)
{
    for (const Fixture& fixture : fixtures()) {
        DecodedPicture picture;
        ASSERT_TRUE(mkdata::decodeTga(fixtureBytes(fixture.name), picture)) << fixture.name;
        ASSERT_EQ(picture.image.width, kWidth) << fixture.name;
        ASSERT_EQ(picture.image.height, kHeight) << fixture.name;
        EXPECT_EQ(picture.bitsPerPixel, fixture.bits) << fixture.name;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                EXPECT_EQ(picture.image.at(x, y), expected(fixture, x, y)) << fixture.name << " at " << x << "," << y;
    }
}

class TgaFileSprites : public GraphicsTest {
protected:
    // The fixture loaded as a sprite from the working folder.
    Sprite* load(const std::string& name)
    {
        folder.writeBytes(name, fixtureBytes(name));
        return graphLoadSprite(name.c_str(), nullptr, 0);
    }
    TempFolder folder;
};

TEST_F(TgaFileSprites, TheGameShowsEveryImageMagickFormAsItWasDrawn)
{
    for (const Fixture& fixture : fixtures()) {
        Sprite* sprite = load(fixture.name);
        ASSERT_EQ(sprite->nWidth, kWidth) << fixture.name;
        ASSERT_EQ(sprite->nHeight, kHeight) << fixture.name;
        ASSERT_EQ(sprite->pAlpha != nullptr, fixture.bits == 32) << fixture.name;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const std::uint32_t want = expected(fixture, x, y);
                EXPECT_EQ(pixel(sprite, x, y), as565(want)) << fixture.name << " at " << x << "," << y;
                if (sprite->pAlpha) {
                    EXPECT_EQ(sprite->pAlpha[y * kWidth + x], want >> 24) << fixture.name << " at " << x << "," << y;
                }
            }
    }
}

// The game and the tools give the same pixels and alpha for every file,
// read as a picture and as an alpha companion.
TEST_F(TgaFileSprites, TheGameAndTheToolsAgreeOnEveryFile)
{
    for (const Fixture& fixture : fixtures()) {
        DecodedPicture picture;
        ASSERT_TRUE(mkdata::decodeTga(fixtureBytes(fixture.name), picture)) << fixture.name;
        Sprite* sprite = load(fixture.name);
        ASSERT_EQ(sprite->nWidth, picture.image.width) << fixture.name;
        ASSERT_EQ(sprite->nHeight, picture.image.height) << fixture.name;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                EXPECT_EQ(pixel(sprite, x, y), as565(picture.image.at(x, y))) << fixture.name;
                if (sprite->pAlpha) {
                    EXPECT_EQ(sprite->pAlpha[y * kWidth + x], mkdata::alphaOf(picture.image.at(x, y)))
                        << fixture.name;
                }
            }

        // The game takes no alpha from a 16-bit companion (its map stays
        // clear), where the tools' preview takes blue: not compared.
        if (fixture.bits == 16)
            continue;
        const std::string owner = "owner_" + fixture.name;
        folder.writeBytes(owner, tgaFile(kWidth, kHeight, 24, true, std::vector<unsigned char>(kWidth * kHeight * 3)));
        folder.writeBytes("_" + owner, fixtureBytes(fixture.name));
        Sprite* owned = graphLoadSprite(owner.c_str(), nullptr, 0);
        ASSERT_NE(owned->pAlpha, nullptr) << fixture.name;
        EXPECT_EQ(std::vector<std::uint8_t>(owned->pAlpha.get(), owned->pAlpha.get() + kWidth * kHeight),
                  mkdata::companionAlpha(picture))
            << fixture.name;
    }
}

// 0x00RRGGBB of each pixel of a one-row picture, as TgaImage converts it.
std::vector<std::uint32_t> gameRow(const std::vector<unsigned char>& file, int width)
{
    TgaImage image;
    if (image.Decode(file) != 0 || image.width != width)
        return {};
    std::vector<std::uint32_t> row(width, 0);
    image.GetFrame(reinterpret_cast<std::uint8_t*>(row.data()), 0, 4, width * 4, 8, 8, 8, 0, 16, 8, 0, 0, width, 1);
    return row;
}

std::vector<std::uint32_t> toolRow(const std::vector<unsigned char>& file)
{
    DecodedPicture picture;
    if (!mkdata::decodeTga(file, picture))
        return {};
    std::vector<std::uint32_t> row;
    for (std::uint32_t p : picture.image.pixels)
        row.push_back(p & 0xFFFFFF);
    return row;
}

TEST(TgaColourMaps, EntriesAreReadFromTheFirstIndexTheHeaderGivesInEachEntrySize)
{
    struct Case {
        const char* what;
        int type, entryBits, first;
        std::vector<unsigned char> id, map, pixels;
        std::vector<std::uint32_t> rgb;
    };
    const Case cases[] = {
        { "24-bit entries after an image ID", 1, 24, 0, { 'i', 'd' }, { 0, 0, 255, 255, 0, 0 }, { 1, 0 },
          { 0x0000FF, 0xFF0000 } },
        { "16-bit 5-5-5 entries from 2, the top bit ignored; values below the map black", 1, 16, 2, {},
          { 0x00, 0xFC, 0xE0, 0x03 }, { 2, 3, 0 }, { 0xF80000, 0x00F800, 0x000000 } },
        { "15-bit entries as 16-bit ones; values past the map black", 1, 15, 0, {}, { 0x1F, 0x00 }, { 0, 1 },
          { 0x0000F8, 0x000000 } },
        { "32-bit entries give their colour", 1, 32, 1, {}, { 0x10, 0x20, 0x30, 0x40 }, { 1 }, { 0x302010 } },
        { "a map reaching past value 255", 1, 24, 255, {}, { 1, 2, 3, 4, 5, 6 }, { 255, 0 }, { 0x030201, 0 } },
        { "run-length encoded colour-mapped pixels", 9, 24, 0, {}, { 0, 0, 255, 255, 0, 0 }, { 0x81, 1, 0x00, 0 },
          { 0x0000FF, 0x0000FF, 0xFF0000 } },
        { "a grey picture carrying a map leaves it unused", 3, 24, 0, {}, { 0, 0, 255 }, { 0x80 }, { 0x808080 } },
    };
    for (const Case& c : cases) {
        TgaParts parts;
        parts.type = c.type;
        parts.width = static_cast<int>(c.rgb.size());
        parts.bits = 8;
        parts.id = c.id;
        parts.mapFirst = c.first;
        parts.mapEntryBits = c.entryBits;
        parts.map = c.map;
        parts.pixels = c.pixels;
        const std::vector<unsigned char> file = tgaFile(parts);
        EXPECT_EQ(gameRow(file, parts.width), c.rgb) << c.what;
        EXPECT_EQ(toolRow(file), c.rgb) << c.what;
    }
}

// A run-length encoded picture whose packets stop early or run too far
// decodes as the uncompressed file holding the same pixels: the rows they
// begin, never more than the picture.
TEST(TgaRunLengths, DamagedPacketsEndThePictureAsACutFileDoes)
{
    const std::vector<unsigned char> r = { 0, 0, 255 }, b = { 255, 0, 0 };
    auto join = [](std::initializer_list<std::vector<unsigned char>> parts) {
        std::vector<unsigned char> all;
        for (const auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    struct Case {
        const char* what;
        bool topDown;
        std::vector<unsigned char> packets, raw;
    };
    const Case cases[] = {
        { "a run across the rows and a raw pixel", true, join({ { 0x82 }, r, { 0x00 }, b }), join({ r, r, r, b }) },
        { "a run longer than the picture", true, join({ { 0xFF }, r }), join({ r, r, r, r }) },
        { "a raw packet longer than the picture", true, join({ { 0x7F }, r, b, r, b, r, b }), join({ r, b, r, b }) },
        { "ending after a run", true, join({ { 0x82 }, r }), join({ r, r, r }) },
        { "ending inside a raw pixel", true, join({ { 0x82 }, r, { 0x00, 255 } }), join({ r, r, r, { 255 } }) },
        { "a raw packet promising more than it holds", true, join({ { 0x03 }, r, b }), join({ r, b }) },
        { "ending inside a run's value", true, { 0x82, 0, 0 }, {} },
        { "no packets", true, {}, {} },
        { "bottom-up, ending after the bottom row", false, join({ { 0x81 }, b }), join({ b, b }) },
        { "bottom-up, ending inside the top row", false, join({ { 0x81 }, b, { 0x80 }, r }), join({ b, b, r }) },
    };
    for (const Case& c : cases) {
        TgaParts parts;
        parts.width = parts.height = 2;
        parts.topDown = c.topDown;
        parts.type = 10;
        parts.pixels = c.packets;
        const std::vector<unsigned char> encoded = tgaFile(parts);
        parts.type = 2;
        parts.pixels = c.raw;
        const std::vector<unsigned char> raw = tgaFile(parts);

        TgaImage fromRuns, fromRaw;
        ASSERT_EQ(fromRuns.Decode(encoded), fromRaw.Decode(raw)) << c.what;
        EXPECT_EQ(fromRuns.problem, fromRaw.problem) << c.what;
        ASSERT_EQ(fromRuns.width, fromRaw.width) << c.what;
        ASSERT_EQ(fromRuns.height, fromRaw.height) << c.what;
        std::uint32_t shownRuns[4] = {}, shownRaw[4] = {};
        fromRuns.GetFrame(reinterpret_cast<std::uint8_t*>(shownRuns), 0, 4, 8, 8, 8, 8, 0, 16, 8, 0, 0, 2, 2);
        fromRaw.GetFrame(reinterpret_cast<std::uint8_t*>(shownRaw), 0, 4, 8, 8, 8, 8, 0, 16, 8, 0, 0, 2, 2);
        EXPECT_EQ(std::vector<std::uint32_t>(shownRuns, shownRuns + 4), std::vector<std::uint32_t>(shownRaw, shownRaw + 4))
            << c.what;
        // The tools take only whole pictures.
        DecodedPicture toolRuns, toolRaw;
        EXPECT_EQ(mkdata::decodeTga(encoded, toolRuns), mkdata::decodeTga(raw, toolRaw)) << c.what;
    }
}

}  // namespace
