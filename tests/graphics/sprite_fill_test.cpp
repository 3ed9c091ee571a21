/*
 * Checks Sprite::FillRect and Sprite::Darken on small sprites. It covers which alpha bytes blend
 * and which fill opaque, how a fill is clamped to rcClip, and how darkening scales each channel.
 * FillRect leaves its right and bottom bounds unfilled, so pixel (3, 3) keeps its colour.
 */
#include "graphics_fixture.h"

namespace {

using SpriteFill = GraphicsTest;

TEST_F(SpriteFill, AlphaByteZeroAndFrom240FillOpaqueBetweenBlends)
{
    struct Case {
        std::uint32_t color;
        std::uint16_t expected;
    };
    // Over blue 31: red 31 at a/256 gives red 31*a>>8, blue 31*(255-a)>>8.
    const Case cases[] = {
        { 0x00FF0000, rgb565(31, 0, 0) },
        { 0x01FF0000, rgb565(0, 0, 30) },
        { 0x80FF0000, rgb565(15, 0, 15) },
        { 0xEFFF0000, rgb565(28, 0, 1) },
        { 0xF0FF0000, rgb565(31, 0, 0) },
        { 0xFFFF0000, rgb565(31, 0, 0) },
    };
    // Worked: 0x80 gives red 31 * 128 >> 8 = 15 and blue 31 * 127 >> 8 = 15. 0xEF gives red 28 and
    // blue 31 * 16 >> 8 = 1.
    for (const Case& c : cases) {
        Sprite* sprite = surfaceSprite(4, 4, rgb565(0, 0, 31));
        sprite->FillRect(1, 1, 3, 3, c.color);
        EXPECT_EQ(pixel(sprite, 1, 1), c.expected) << std::hex << c.color;
        EXPECT_EQ(pixel(sprite, 2, 2), c.expected);
        EXPECT_EQ(pixel(sprite, 0, 0), rgb565(0, 0, 31));
        EXPECT_EQ(pixel(sprite, 3, 3), rgb565(0, 0, 31));
    }
}

TEST_F(SpriteFill, FillIsClampedToTheClip)
{
    Sprite* sprite = heapSprite(4, 4, 0);
    sprite->rcClip = { 1, 1, 3, 3 };
    // The request spans far past the sprite, but only pixels 1 and 2 on each axis, inside rcClip,
    // turn white.
    sprite->FillRect(-100, -100, 100, 100, 0xFFFFFFFF);
    EXPECT_EQ(pixel(sprite, 0, 0), 0);
    EXPECT_EQ(pixel(sprite, 1, 1), 0xFFFF);
    EXPECT_EQ(pixel(sprite, 2, 2), 0xFFFF);
    EXPECT_EQ(pixel(sprite, 3, 3), 0);
}

TEST_F(SpriteFill, DarkenDoesNothingTo15MultipliesBelow240AndBlacksOutAbove)
{
    const std::uint16_t start = rgb565(31, 63, 31);
    struct Case {
        int amount;
        std::uint16_t expected;
    };
    // Each channel c becomes c * (255 - amount) >> 8.
    const Case cases[] = { { 15, start },           { 16, rgb565(28, 58, 28) }, { 128, rgb565(15, 31, 15) },
                           { 239, rgb565(1, 3, 1) }, { 240, 0 },                 { 255, 0 } };
    // At 16, red becomes 31 * 239 >> 8 = 28 and green becomes 63 * 239 >> 8 = 58. Amounts up to 15
    // leave the pixel as it was.
    for (const Case& c : cases) {
        Sprite* sprite = surfaceSprite(2, 2, start);
        sprite->Darken(0, 0, 2, 2, c.amount);
        EXPECT_EQ(pixel(sprite, 1, 1), c.expected) << c.amount;
    }
}

}  // namespace
