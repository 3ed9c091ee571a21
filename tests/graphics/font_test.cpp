/*
 * Checks loading a font from a banded TGA picture plus a text metrics file, then measuring and
 * drawing strings with it. The Fonts fixture writes an 8 x 30 picture whose three 10-row bands
 * read back as red levels 1, 2 and 3 in 565, an all-255 companion and, when given, a metrics file,
 * then loads it through graphLoadFont. Each test reads back metrics, widths or drawn pixels to
 * show which band, offset and advance were used.
 */
#include "foundation/gerr.h"
#include "graphics/font.h"
#include "graphics_fixture.h"
#include "image_builders.h"

#include <algorithm>
#include <string>

namespace {

class Fonts : public GraphicsTest {
protected:
    // An image of 8 x 30: three bands of 10 rows; band b's pixels are b + 1.
    Font* makeFont(const std::string& metrics)
    {
        std::vector<unsigned char> pixels;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 8; ++x) {
                const unsigned char band = static_cast<unsigned char>(y / 10 + 1);
                pixels.insert(pixels.end(), { band, 0, 0 });  // blue = band (in 565: band >> 3 = 0)
            }
        // Encode the band in red instead, which survives 565: 8 * band.
        for (std::size_t i = 0; i < pixels.size(); i += 3) {
            // Byte i + 2 is red in TGA's blue, green, red order; 565 keeps red's top five bits, so
            // band 3 becomes 24 and reads back as 3, matching rgb565(band, 0, 0).
            pixels[i + 2] = static_cast<unsigned char>(pixels[i] * 8);
            pixels[i] = 0;
        }
        folder.writeBytes("f.tga", tgaFile(8, 30, 24, true, pixels));
        // The companion is named with a leading underscore and is all 255, so the alpha it
        // supplies is full everywhere; the mask test reads 255 from it.
        folder.writeBytes("_f.tga", tgaFile(8, 30, 24, true, std::vector<unsigned char>(8 * 30 * 3, 255)));
        if (!metrics.empty())
            folder.write("f.fh", metrics);
        return graphLoadFont("f.tga");
    }
    TempFolder folder;
};

TEST(FontMetrics, NumbersSkipSeparatorsAndFractions)
{
    // Digits after a point are dropped (12.5 gives 12 and no 5), a minus directly before digits is
    // kept, and any other character only separates numbers.
    EXPECT_EQ(parseMetricNumbers("1, 12.5 ; -3 x7--"), (std::vector<long> { 1, 12, -3, 7 }));
    EXPECT_TRUE(parseMetricNumbers("no digits").empty());
}

TEST_F(Fonts, BandsStylesAndTheSpaceAdvance)
{
    // line height 10, glyph 'A' at (0,0) before 1 width 4 after 2; 'B' listed twice, last wins.
    Font* font = makeFont("0 10 3\n65 0 0 1 4 2\n66 0 0 0 1 0\n66 4 0 -1 3 -1\n");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->nLineHeight, 10);
    EXPECT_EQ(font->nFrames, 3);
    EXPECT_EQ(font->nSpaceAdvance, 5);
    EXPECT_EQ(TextWidth(font, "   ", 0x0FFFFFFF), 15);
    // A advances before + width + after = 1 + 4 + 2 = 7; the B listed last advances -1 + 3 - 1 =
    // 1.
    EXPECT_EQ(TextWidth(font, "AB", 0x0FFFFFFF), 7 + 1);
    EXPECT_EQ(TextWidth(font, "AB", 1), 7);
    // A name differing only in case returns the same font object rather than a second load.
    EXPECT_EQ(graphLoadFont("F.TGA"), font);

    struct Case {
        int style, band, yShift;
    };
    // Styles 0 and 1 draw from the first band, 2 from the second, and 3 from the third one row
    // lower; before = 1 puts the glyph at x 1..4, leaving columns 0 and 5 blank.
    for (Case c : { Case { 0, 0, 0 }, Case { 1, 0, 0 }, Case { 2, 1, 0 }, Case { 3, 2, 1 } }) {
        Sprite* dest = heapSprite(20, 20, 0);
        DrawString(dest, font, 0, 0, "A", c.style, -1, -1);
        EXPECT_EQ(pixel(dest, 0, c.yShift), 0) << c.style;  // the blank before
        EXPECT_EQ(pixel(dest, 1, c.yShift), rgb565(c.band + 1, 0, 0)) << c.style;
        EXPECT_EQ(pixel(dest, 4, 9 + c.yShift), rgb565(c.band + 1, 0, 0)) << c.style;
        EXPECT_EQ(pixel(dest, 5, c.yShift), 0) << c.style;
    }
}

TEST_F(Fonts, AlignmentMovesThePen)
{
    Font* font = makeFont("0 10 1\n65 0 0 1 4 2\n");
    Sprite* dest = heapSprite(40, 40, 0);
    DrawString(dest, font, 20, 20, "A", 0, 1, 1);  // right and bottom: text spans x 13..20, y 10..20
    // Right alignment puts the pen at 20 - 7 = 13 and bottom alignment at 20 - 10 = 10, so with
    // before 1 the glyph covers x 14..17 and rows 10..19.
    EXPECT_EQ(pixel(dest, 13, 10), 0);
    EXPECT_EQ(pixel(dest, 14, 10), rgb565(1, 0, 0));
    EXPECT_EQ(pixel(dest, 17, 19), rgb565(1, 0, 0));
    EXPECT_EQ(pixel(dest, 18, 19), 0);
    Sprite* centred = heapSprite(40, 40, 0);
    DrawString(centred, font, 20, 20, "A", 0, 0, 0);  // x - 3, y - 5
    // Centring takes half the advance, 7 / 2 = 3, and half the line height, 5, so the glyph starts
    // at 17 + 1 = 18 on row 15.
    EXPECT_EQ(pixel(centred, 18, 15), rgb565(1, 0, 0));
    EXPECT_EQ(pixel(centred, 17, 15), 0);
    EXPECT_EQ(pixel(centred, 18, 14), 0);
}

TEST_F(Fonts, UnlistedGlyphsAreSkippedButAdvance)
{
    Font* font = makeFont("0 10 1\n65 0 0 0 2 0\n");
    Sprite* dest = heapSprite(40, 10, 0);
    DrawString(dest, font, 0, 0, "ZA", 0, -1, -1);  // Z: default width 8, nothing drawn
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(pixel(dest, x, 0), 0) << x;
    EXPECT_EQ(pixel(dest, 8, 0), rgb565(1, 0, 0));
}

TEST_F(Fonts, AFontWithoutMetricsOrWithLineHeightZeroHasSizeZero)
{
    gerrClose();  // the log opens in this folder
    // The empty case writes no metrics file; the other two give a line height of 0 and text
    // without numbers.
    for (const char* metrics : { "", "0 0 1 65 0 0 0 2 0", "garbage" }) {
        Font* font = makeFont(metrics);
        EXPECT_EQ(font->nLineHeight, 0) << metrics;
        EXPECT_EQ(TextWidth(font, "AAA", 0x0FFFFFFF), 0);
        Sprite* dest = heapSprite(10, 10, 0);
        DrawString(dest, font, 0, 0, "A", 0, -1, -1);
        EXPECT_EQ(pixel(dest, 0, 0), 0);
        // Deleting the font lets the next load of f.tga read the new metrics instead of returning
        // this object.
        graphDeleteFont(font);
        folder.write("f.fh", "");
    }
    gerrClose();
    const std::string log = folder.read("gerr.log");
    // Four quotes are two names in quotes, for the zero-height and the garbage metrics; the
    // missing file of the first case adds none.
    EXPECT_EQ(std::count(log.begin(), log.end(), '"'), 4) << "the two damaged files named:\n" << log;
    EXPECT_NE(log.find("\"f.fh\""), std::string::npos);
}

TEST_F(Fonts, StringMaskCopiesGlyphAlphaOnePixelLeft)
{
    Font* font = makeFont("0 10 1\n65 0 0 1 4 2\n");
    Sprite* dest = heapSprite(20, 10, 0, 0);
    DrawStringMask(dest, font, 0, 0, "A");
    EXPECT_EQ(dest->pAlpha[0], 255);  // x + before - 1 = 0
    EXPECT_EQ(dest->pAlpha[3], 255);
    EXPECT_EQ(dest->pAlpha[4], 0);
}

}  // namespace
