/*
 * Checks how image files become sprites: which decoder a name picks, how TGA depths, colour maps
 * and row orders and JPEG colour and grey turn into 16-bit pixels, where alpha comes from, how
 * companion names are formed, how loads are cached and failures reported, and how damaged or
 * oversized headers are refused. Files are built in memory with the image_builders.h helpers and
 * jpegFile, written into a TempFolder and loaded by name; the ImageLoading fixture records each
 * message box through an observer, and some tests read gerr.log after reopening it in the folder.
 */
#include "foundation/gerr.h"
#include "graphics/image_file.h"
#include "graphics/jpeg_image.h"
#include "graphics/tga_image.h"
#include "graphics_fixture.h"
#include "image_builders.h"
#include "platform/message_box.h"

#include <cstdio>
#include <string>

extern "C" {
#include <jpeglib.h>
}

// Compresses a solid colour with libjpeg into memory: jpeg_mem_dest allocates the buffer, so the
// bytes are copied into the vector before it is freed.
std::vector<unsigned char> jpegFile(int width, int height, int components, const unsigned char* colour)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = components;
    // The colour space is set before jpeg_set_defaults, which reads it; quality 100 keeps the
    // decoded solid colour near the input, which the tolerance checks below rely on.
    info.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * components);
    for (int x = 0; x < width; ++x)
        for (int c = 0; c < components; ++c)
            row[x * components + c] = colour[c];
    while (info.next_scanline < info.image_height) {
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<unsigned char> file(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return file;
}

namespace {

class ImageLoading : public GraphicsTest {
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        // Each box is recorded as caption:text, e.g. file not found:gone.tga.
        platform::setMessageBoxObserver(
            [this](const std::string& text, const std::string& caption) { boxes.push_back(caption + ":" + text); });
    }
    void TearDown() override
    {
        platform::setMessageBoxObserver(nullptr);
        GraphicsTest::TearDown();
    }
    TempFolder folder;
    std::vector<std::string> boxes;
};

TEST(ImageChoice, DecoderIsChosenByTheFirstPatternFoundAnyCase)
{
    EXPECT_NE(dynamic_cast<TgaImage*>(imageCreateByName("DATA\\X.TGA").get()), nullptr);
    // A name containing .tga gets the TGA decoder even when it ends in .jpg; .jpeg and .png names
    // get no decoder at all.
    EXPECT_NE(dynamic_cast<TgaImage*>(imageCreateByName("a.jpg.tga").get()), nullptr);
    EXPECT_NE(dynamic_cast<TgaImage*>(imageCreateByName("a.tga.jpg").get()), nullptr);
    EXPECT_NE(dynamic_cast<JpegImage*>(imageCreateByName("Pic.JpG").get()), nullptr);
    EXPECT_EQ(imageCreateByName("a.jpeg"), nullptr);
    EXPECT_EQ(imageCreateByName("a.png"), nullptr);
}

TEST_F(ImageLoading, BottomUpAndTopDown24BitTgaGiveTheSameSpriteIn565)
{
    // Rows top to bottom: (255,128,7) and (0,0,255); bytes blue, green, red.
    const std::vector<unsigned char> top = { 7, 128, 255 }, bottom = { 255, 0, 0 };
    std::vector<unsigned char> topDown = top, bottomUp = bottom;
    topDown.insert(topDown.end(), bottom.begin(), bottom.end());
    bottomUp.insert(bottomUp.end(), top.begin(), top.end());
    folder.writeBytes("a.tga", tgaFile(1, 2, 24, true, topDown));
    folder.writeBytes("b.tga", tgaFile(1, 2, 24, false, bottomUp));
    for (const char* name : { "a.tga", "b.tga" }) {
        Sprite* sprite = graphLoadSprite(name, nullptr, 0);
        ASSERT_EQ(sprite->nWidth, 1) << name;
        ASSERT_EQ(sprite->nHeight, 2);
        // (255, 128, 7) keeps its top 5, 6 and 5 bits, 31, 32 and 0; the bottom-up file stores the
        // rows reversed and gives the same sprite.
        EXPECT_EQ(pixel(sprite, 0, 0), rgb565(31, 32, 0)) << name;
        EXPECT_EQ(pixel(sprite, 0, 1), rgb565(0, 0, 31));
        EXPECT_EQ(sprite->pAlpha, nullptr);
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ImageLoading, The555FormatNarrowsGreenToFiveBits)
{
    // The 555 format is swapped in with graphics closed; the usual format and an 800 x 600 16-bit
    // screen are restored at the end for later tests. Red 255 gives 31, green 128 narrowed to five
    // bits gives 16, blue 7 gives 0.
    graphClose();
    ScreenFormat = kPixelFormats[1];
    TgaImage image;
    image.Decode(tgaFile(1, 1, 24, true, { 7, 128, 255 }));
    std::uint16_t out = 0;
    image.GetFrame(reinterpret_cast<std::uint8_t*>(&out), 0, 2, 2, 5, 5, 5, 0, 10, 5, 0, 0, 1, 1);
    EXPECT_EQ(out, (31 << 10) | (16 << 5));
    ScreenFormat = kPixelFormats[0];
    graphInit(800, 600, 16, 0, nullptr);
}

TEST_F(ImageLoading, EightBitTgaUsesItsColourMapOrAGreyRamp)
{
    folder.writeBytes("grey.tga", tgaFile(2, 1, 8, true, { 0, 255 }));
    // The map holds 256 three-byte entries in blue, green, red order; pixel value 1 picks entry 1,
    // bytes 255, 0, 0, which is pure blue. Without a map, 0 is black and 255 white.
    folder.writeBytes("mapped.tga", tgaFile(2, 1, 8, true, { 0, 1 }, true, { 0, 0, 0, 255, 0, 0 }));
    Sprite* grey = graphLoadSprite("grey.tga", nullptr, 0);
    EXPECT_EQ(pixel(grey, 0, 0), 0);
    EXPECT_EQ(pixel(grey, 1, 0), 0xFFFF);
    EXPECT_EQ(grey->bMask, 1u);  // has black pixels
    Sprite* mapped = graphLoadSprite("mapped.tga", nullptr, 0);
    EXPECT_EQ(pixel(mapped, 1, 0), rgb565(0, 0, 31));
}

TEST_F(ImageLoading, SixteenBitTgaIs555)
{
    const std::uint16_t red555 = 31 << 10;
    // The 16-bit value is stored low byte first; 555 red 31 becomes 565 red 31 with green and blue
    // 0.
    folder.writeBytes("p.tga", tgaFile(1, 1, 16, true, { red555 & 0xFF, red555 >> 8 }));
    EXPECT_EQ(pixel(graphLoadSprite("p.tga", nullptr, 0), 0, 0), rgb565(31, 0, 0));
}

TEST_F(ImageLoading, ThirtyTwoBitTgaIsAHeapSpriteWithItsAlphaAndACompanionOverridesIt)
{
    // Each 32-bit pixel is blue, green, red, alpha: a red pixel with alpha 10, then a blue one
    // with alpha 200.
    folder.writeBytes("pic.tga", tgaFile(2, 1, 32, true, { 0, 0, 255, 10, 255, 0, 0, 200 }));
    Sprite* sprite = graphLoadSprite("pic.tga", nullptr, 0);
    EXPECT_EQ(sprite->lpSurface, nullptr);
    ASSERT_NE(sprite->pAlpha, nullptr);
    EXPECT_EQ(sprite->pAlpha[0], 10);
    EXPECT_EQ(sprite->pAlpha[1], 200);
    EXPECT_EQ(pixel(sprite, 0, 0), rgb565(31, 0, 0));

    folder.writeBytes("_pic.tga", tgaFile(2, 1, 24, true, { 77, 0, 0, 88, 0, 0 }));
    // Loading again with 1 as the last argument updates the sprite object already returned, taking
    // alpha from the companion's blue bytes instead of the picture's own.
    graphLoadSprite("pic.tga", nullptr, 1);
    EXPECT_EQ(sprite->pAlpha[0], 77);  // the companion's blue bytes
    EXPECT_EQ(sprite->pAlpha[1], 88);
}

TEST_F(ImageLoading, CompanionNamesAreDerivedFromTheFileName)
{
    folder.writeBytes("DATA/fonts/combo.tga", tgaFile(1, 1, 24, true, { 1, 2, 3 }));
    Sprite* a = graphLoadSprite("DATA\\fonts\\combo.tga", nullptr, 0);
    // The companion keeps the directory and puts an underscore before the file name; a mask name
    // passed in is used as given, and a name without extension gets .tga added.
    EXPECT_STREQ(a->szMaskName, "DATA\\fonts\\_combo.tga");
    Sprite* b = graphLoadSprite("x.tga", "own.tga", 0);
    EXPECT_STREQ(b->szMaskName, "own.tga");
    boxes.clear();
    Sprite* c = graphLoadSprite("noext", nullptr, 0);
    EXPECT_STREQ(c->szMaskName, "_noext.tga");
}

TEST_F(ImageLoading, SameNameInAnotherCaseIsTheSameSpriteAndAMissingFileIsReportedOnce)
{
    folder.writeBytes("Pic.tga", tgaFile(1, 1, 24, true, { 1, 2, 3 }));
    Sprite* a = graphLoadSprite("Pic.tga", nullptr, 0);
    EXPECT_EQ(graphLoadSprite("PIC.TGA", nullptr, 0), a);
    EXPECT_EQ(graphLoadSprite("", nullptr, 0), nullptr);
    EXPECT_EQ(graphLoadSprite(nullptr, nullptr, 0), nullptr);
    // A missing file still yields a sprite, of width 0, which a later load of the same name
    // returns without a second box.
    Sprite* missing = graphLoadSprite("gone.tga", nullptr, 0);
    Sprite* again = graphLoadSprite("gone.tga", nullptr, 0);
    EXPECT_EQ(missing, again);
    EXPECT_EQ(missing->nWidth, 0);
    EXPECT_EQ(boxes, std::vector<std::string> { "file not found:gone.tga" });
    folder.write("x.png", "png");
    graphLoadSprite("x.png", nullptr, 0);
    EXPECT_EQ(boxes.back(), "unknown file format:x.png");
}

TEST_F(ImageLoading, ManyMissingPicturesAreOneBoxAndALogLineEach)
{
    gerrClose();  // the log of this folder
    for (const char* name : { "gifts\\a.tga", "gifts\\b.tga", "gifts\\c.tga" })
        graphLoadSprite(name, nullptr, 0);
    EXPECT_EQ(boxes, std::vector<std::string> { "file not found:gifts\\a.tga" });
    gerrClose();
    const std::string log = folder.read("gerr.log");
    for (const char* name : { "a.tga", "b.tga", "c.tga" })
        EXPECT_NE(log.find(name), std::string::npos) << name << " in\n" << log;
}

TEST_F(ImageLoading, DamagedTgaHeadersGiveEmptyOrPartialPictures)
{
    // Four bytes cannot hold the 18-byte header; the others claim a width of 9000, a width of 0 or
    // 17 bits per pixel, and each gives a width-0 sprite.
    folder.writeBytes("short.tga", { 0, 0, 2, 0 });
    folder.writeBytes("wide.tga", tgaFile(9000, 1, 24, true, {}));
    folder.writeBytes("zero.tga", tgaFile(0, 5, 24, true, {}));
    folder.writeBytes("bits.tga", tgaFile(1, 1, 17, true, { 1, 2, 3 }));
    for (const char* name : { "short.tga", "wide.tga", "zero.tga", "bits.tga" })
        EXPECT_EQ(graphLoadSprite(name, nullptr, 0)->nWidth, 0) << name;
    // Two rows promised, one and a half given: the first row arrives.
    folder.writeBytes("cut.tga", tgaFile(2, 2, 24, true, { 0, 0, 255, 0, 0, 255, 255, 0, 0 }));
    Sprite* cut = graphLoadSprite("cut.tga", nullptr, 0);
    ASSERT_EQ(cut->nWidth, 2);
    // The nine bytes fill row 0 with red and the first pixel of row 1 with blue; the missing pixel
    // stays 0.
    EXPECT_EQ(pixel(cut, 1, 0), rgb565(31, 0, 0));
    EXPECT_EQ(pixel(cut, 0, 1), rgb565(0, 0, 31));
    EXPECT_EQ(pixel(cut, 1, 1), 0);
}

TEST_F(ImageLoading, JpegGivesRgbPixelsNeverAColourKeyAndItsRedAsAlpha)
{
    const unsigned char orange[3] = { 255, 128, 0 };
    folder.writeBytes("o.jpg", jpegFile(16, 8, 3, orange));
    Sprite* sprite = graphLoadSprite("o.jpg", nullptr, 0);
    ASSERT_EQ(sprite->nWidth, 16);
    ASSERT_EQ(sprite->nHeight, 8);
    const std::uint16_t p = pixel(sprite, 5, 5);
    // JPEG is lossy, so each 565 channel is checked within 1 of orange's 31, 32, 0.
    EXPECT_NEAR(p >> 11, 31, 1);
    EXPECT_NEAR((p >> 5) & 63, 32, 1);
    EXPECT_NEAR(p & 31, 0, 1);
    EXPECT_EQ(sprite->bMask, 0u);
    JpegImage image;
    image.Decode(jpegFile(4, 4, 3, orange));
    std::uint8_t alpha[16] = {};
    image.GetChannel(alpha, 0, 1, 4, 8, 0, 4, 4);
    EXPECT_NEAR(alpha[5], 255, 2);
}

TEST_F(ImageLoading, GreyJpegIsGreyAndATruncatedJpegStillEnds)
{
    const unsigned char grey[1] = { 200 };
    std::vector<unsigned char> file = jpegFile(32, 32, 1, grey);
    JpegImage image;
    // A decode result of 0 is success; a grey JPEG reports 8 bits per pixel and its level 200
    // fills red and green as 25 and 50.
    ASSERT_EQ(image.Decode(file), 0);
    EXPECT_EQ(image.bitsPerPixel, 8);
    std::uint16_t out = 0;
    image.GetFrame(reinterpret_cast<std::uint8_t*>(&out), 0, 2, 2, 5, 6, 5, 0, 11, 5, 0, 0, 1, 1);
    EXPECT_NEAR(out >> 11, 200 >> 3, 1);
    EXPECT_NEAR((out >> 5) & 63, 200 >> 2, 1);
    // Copies cut to half the file, 300, 20 and 2 bytes must each return from Decode; no result is
    // required of them.
    for (std::size_t keep : { file.size() / 2, std::size_t { 300 }, std::size_t { 20 }, std::size_t { 2 } }) {
        JpegImage cut;
        cut.Decode(std::vector<unsigned char>(file.begin(), file.begin() + static_cast<long>(keep)));
    }
    JpegImage garbage;
    EXPECT_NE(garbage.Decode({ 1, 2, 3, 4, 5 }), 0);
    EXPECT_EQ(garbage.width, 0);
}

}  // namespace

namespace {

// The height and width fields of a JPEG's frame header set to a size.
std::vector<unsigned char> withJpegSize(std::vector<unsigned char> file, int width, int height)
{
    // The bound i + 9 keeps bytes i + 5..i + 8 inside the file; the first FF C0 marker is taken as
    // the frame header, whose length and precision bytes precede the big-endian height and width.
    // A file without one comes back unchanged.
    for (std::size_t i = 0; i + 9 < file.size(); ++i)
        if (file[i] == 0xFF && file[i + 1] == 0xC0) {
            file[i + 5] = static_cast<unsigned char>(height >> 8);
            file[i + 6] = static_cast<unsigned char>(height);
            file[i + 7] = static_cast<unsigned char>(width >> 8);
            file[i + 8] = static_cast<unsigned char>(width);
            break;
        }
    return file;
}

// Headers that promise far more pixels than their files hold: a file
// holding less than half of them is damaged and gives no picture (a
// sliver as wide as claimed would be no use); one cut later gives the rows
// it holds. The log names the file.
TEST_F(ImageLoading, HeadersPromisingMoreThanTheFileHoldsAreNotBelieved)
{
    gerrClose();
    // 8192 x 8192 at 4 bytes needs 256 MiB, but only two rows and a byte are given, far less than
    // half, so no picture is made.
    folder.writeBytes("huge.tga", tgaFile(8192, 8192, 32, true, std::vector<unsigned char>(8192 * 4 * 2 + 1, 0xFF)));
    EXPECT_EQ(graphLoadSprite("huge.tga", nullptr, 0)->nWidth, 0) << "two rows of 8192";
    struct Case {
        int rowsHeld;
        int shown;  // rows of the picture made, 0 for none
    };
    // Of 16 rows, 7 held is under half and gives nothing; 8, exactly half, already gives 8 rows;
    // 15 gives 15, so the picture's height is the rows held.
    for (const Case& c : { Case { 7, 0 }, Case { 8, 8 }, Case { 15, 15 } }) {
        const std::string name = "cut" + std::to_string(c.rowsHeld) + ".tga";
        folder.writeBytes(name, tgaFile(20, 16, 24, true, std::vector<unsigned char>(20 * 3 * c.rowsHeld, 0x80)));
        EXPECT_EQ(graphLoadSprite(name.c_str(), nullptr, 0)->nHeight, c.shown) << c.rowsHeld << " of 16 rows";
    }

    const unsigned char orange[3] = { 255, 128, 0 };
    const auto small = jpegFile(16, 16, 3, orange);
    // Each size is far beyond what the 16 x 16 file's data can fill; Decode returns 1 and leaves
    // the width at 0.
    for (auto [w, h] : { std::pair { 60000, 60000 }, std::pair { 8193, 16 }, std::pair { 16, 65535 } }) {
        JpegImage image;
        EXPECT_EQ(image.Decode(withJpegSize(small, w, h)), 1) << w << " x " << h;
        EXPECT_EQ(image.width, 0);
    }
    folder.writeBytes("wide.jpg", withJpegSize(small, 30000, 16));
    // Through graphLoadSprite the refused JPEG gives a width-0 sprite, and the log names it and
    // huge.tga in quotes.
    EXPECT_EQ(graphLoadSprite("wide.jpg", nullptr, 0)->nWidth, 0);
    gerrClose();
    EXPECT_NE(folder.read("gerr.log").find("\"wide.jpg\""), std::string::npos);
    EXPECT_NE(folder.read("gerr.log").find("\"huge.tga\""), std::string::npos);
}

}  // namespace
