/*
 * Checks that every BlitRows set picked by chooseBlitRows gives the same pixels. The first test
 * calls add and alpha rows directly against scalarBlitRows() on random data. The second goes
 * through spriteBlit with clipping, scaling and offsets, and the last draws a sprite onto itself.
 * The random values lean on edge cases: alpha bytes near 16 and 240, where the self-draw test
 * shows copying and blending switch, and chosen 16-bit pixels. Fixed seeds make each failure
 * repeatable.
 */
#include "graphics/blit_rows.h"
#include "graphics/pixel_ops.h"
#include "graphics_fixture.h"

#include <algorithm>
#include <random>

namespace {

// Alpha bytes around the thresholds as often as anywhere else.
std::uint8_t randomAlpha(std::mt19937& random)
{
    // Half the draws come from this table, so values on either side of 16 and 240 turn up far more
    // often than uniform bytes would give.
    constexpr std::uint8_t kEdges[] = { 0, 15, 16, 17, 128, 238, 239, 240, 241, 255 };
    return random() % 2 ? kEdges[random() % std::size(kEdges)] : static_cast<std::uint8_t>(random());
}

// Alpha bytes in runs, as pictures have them: opaque, clear or mixed
// stretches of 1 to 40 pixels, so that whole vectors of each kind occur.
void fillAlphaRuns(std::vector<std::uint8_t>& alpha, std::mt19937& random)
{
    for (std::size_t i = 0; i < alpha.size();) {
        // Each run is 1 to 40 long, cut short at the end of the buffer.
        const std::size_t end = std::min(alpha.size(), i + 1 + random() % 40);
        // Kind 0 gives 240 to 255, which the self-draw test copies outright; kind 1 gives 0 to 15,
        // which it leaves untouched; kind 2 mixes.
        const int kind = static_cast<int>(random() % 3);
        for (; i < end; ++i)
            alpha[i] = kind == 0 ? static_cast<std::uint8_t>(240 + random() % 16)
                     : kind == 1 ? static_cast<std::uint8_t>(random() % 16)
                                 : randomAlpha(random);
    }
}

std::uint16_t randomPixel(std::mt19937& random)
{
    constexpr std::uint16_t kEdges[] = { 0, 0xFFFF, 0x0821, 0xF800, 0x07E0, 0x001F, 0x7FFF };
    // A quarter of the pixels are fixed edge values.
    return random() % 4 == 0 ? kEdges[random() % std::size(kEdges)] : static_cast<std::uint16_t>(random());
}

TEST(BlitRows, EverySetMatchesTheScalarReferenceOnRandomRows)
{
    std::mt19937 random(11);
    const BlitRows& reference = scalarBlitRows();
    constexpr int kSize = 200;
    // Covers both pixel formats and every set, 3000 trials each; the format's greenBits is printed
    // on failure.
    for (const PixelFormat& format : { kPixelFormats[0], kPixelFormats[1] })
        for (const BlitRows& rows : blitRowSets())
            for (int trial = 0; trial < 3000; ++trial) {
                // 200 elements hold any span, since at most offset 39 plus count 119 reaches
                // element 158.
                std::vector<std::uint16_t> dest(kSize), source(kSize);
                std::vector<std::uint8_t> alpha(kSize);
                for (int i = 0; i < kSize; ++i) {
                    dest[i] = randomPixel(random);
                    source[i] = randomPixel(random);
                    alpha[i] = randomAlpha(random);
                }
                // A quarter of the trials replace the random alpha with runs.
                if (trial % 4 == 0)
                    fillAlphaRuns(alpha, random);
                // Odd lengths and starts on every alignment, each buffer its own.
                const int count = static_cast<int>(random() % 120), out = static_cast<int>(random() % 40),
                          in = static_cast<int>(random() % 40), mask = static_cast<int>(random() % 40);
                // Whole buffers are compared, so any write outside the count elements starting at
                // out also fails.
                std::vector<std::uint16_t> expected = dest, actual = dest;
                // Odd trials test add and even ones test alpha.
                const bool add = trial % 2;
                if (add) {
                    reference.add(expected.data() + out, source.data() + in, count, format);
                    rows.add(actual.data() + out, source.data() + in, count, format);
                } else {
                    reference.alpha(expected.data() + out, source.data() + in, alpha.data() + mask, count, format);
                    rows.alpha(actual.data() + out, source.data() + in, alpha.data() + mask, count, format);
                }
                ASSERT_EQ(actual, expected) << rows.name << (add ? " add" : " alpha") << " bits " << int(format.greenBits)
                                            << " count " << count << " at " << out << "/" << in << "/" << mask;
            }
}

class BlitRowSets : public GraphicsTest {
protected:
    void TearDown() override
    {
        // Re-chooses the last set after each test, so a set chosen inside a test does not stay in
        // effect.
        chooseBlitRows(blitRowSets().back());
        GraphicsTest::TearDown();
    }
    static void randomize(Sprite* sprite, std::mt19937& random)
    {
        sprite->Lock();
        for (int y = 0; y < sprite->storedRows(); ++y)
            for (int x = 0; x < sprite->nWidth; ++x)
                sprite->row(y)[x] = randomPixel(random);
        // Alpha is filled only when the sprite has an alpha buffer.
        if (sprite->pAlpha)
            for (std::size_t i = 0; i < sprite->pixelCount(); ++i)
                sprite->pAlpha[i] = randomAlpha(random);
    }
    static std::vector<std::uint16_t> pixels(Sprite* sprite)
    {
        sprite->Lock();
        std::vector<std::uint16_t> out;
        for (int y = 0; y < sprite->storedRows(); ++y)
            out.insert(out.end(), sprite->row(y), sprite->row(y) + sprite->nWidth);
        return out;
    }
};

TEST_F(BlitRowSets, BlitsThroughEverySetMatchTheScalarReference)
{
    std::mt19937 random(5);
    // The 0 adds a plain blit to the three operations.
    const std::uint32_t kOps[] = { OP_ALPHA, OP_TEXT, OP_ADD, 0 };
    for (int trial = 0; trial < 400; ++trial) {
        const int w = 1 + static_cast<int>(random() % 70), h = 1 + static_cast<int>(random() % 30);
        Sprite* source = heapSprite(w, h, 0, 0);
        Sprite* dest = heapSprite(90, 60, 0);
        randomize(source, random);
        randomize(dest, random);
        dest->rcClip = { static_cast<std::int16_t>(random() % 30), static_cast<std::int16_t>(random() % 20),
                         static_cast<std::int16_t>(40 + random() % 51), static_cast<std::int16_t>(30 + random() % 31) };
        const bool scaled = trial % 2;
        // Positions down to -40 and -20, and up to 79 and 59, put the blit partly or wholly
        // outside the destination and its clip. Source starts from -2 to 2 can be negative.
        const int dx = static_cast<int>(random() % 120) - 40, dy = static_cast<int>(random() % 80) - 20;
        // Odd trials scale to random sizes; even ones keep w by h.
        const int dw = scaled ? 1 + static_cast<int>(random() % 130) : w, dh = scaled ? 1 + static_cast<int>(random() % 70) : h;
        const int sx = static_cast<int>(random() % 5) - 2, sy = static_cast<int>(random() % 5) - 2;
        const std::uint32_t ops = kOps[random() % std::size(kOps)];
        const std::vector<std::uint16_t> before = pixels(dest);
        std::vector<std::uint16_t> expected;
        for (const BlitRows& rows : blitRowSets()) {
            // Every set starts from the same destination pixels.
            std::copy(before.begin(), before.end(), dest->row(0));  // heap rows lie one after the other
            chooseBlitRows(rows);
            spriteBlit(dest, dx, dy, dw, dh, source, sx, sy, w, h, 0, ops);
            // The first set's result becomes the expectation that all the others must match.
            if (expected.empty())
                expected = pixels(dest);
            else
                ASSERT_EQ(pixels(dest), expected) << rows.name << " trial " << trial;
        }
        graphDeleteSprite(source);
        graphDeleteSprite(dest);
    }
}

// Drawn onto itself to the right, each pixel reads the one the row has
// just written: the pixels smear as they do one after the other.
TEST_F(BlitRowSets, ASpriteDrawnOntoItselfReadsWhatTheRowHasJustWritten)
{
    std::mt19937 random(3);
    const PixelOps ops(ScreenFormat);
    for (const BlitRows& rows : blitRowSets()) {
        chooseBlitRows(rows);
        for (std::uint32_t op : { OP_ALPHA, OP_ADD }) {
            Sprite* sprite = heapSprite(64, 1, 0, 0);
            randomize(sprite, random);
            // Expected is built left to right in the buffer being updated, so pixel x reads
            // expected[x - 3], which is already overwritten once x - 3 is at least 3. For example,
            // pixel 6 takes pixel 3's new value. Pixels 0 to 2 are never written.
            std::vector<std::uint16_t> expected = pixels(sprite);
            // Expectations read the alpha as it was before the draw.
            const std::vector<std::uint8_t> alpha(sprite->pAlpha.get(), sprite->pAlpha.get() + 64);
            for (int x = 3; x < 64; ++x) {
                const std::uint16_t s = expected[x - 3];
                const int a = alpha[x - 3];
                // Add ignores alpha. Otherwise 240 and up copies, 16 to 239 blends with that
                // alpha, and below 16 leaves the pixel alone.
                if (op == OP_ADD)
                    expected[x] = ops.add(expected[x], s);
                else if (a >= 240)
                    expected[x] = s;
                else if (a >= 16)
                    expected[x] = ops.blend(expected[x], s, static_cast<std::uint32_t>(a));
            }
            sprite->Draw(3, 0, sprite, op, 0);
            EXPECT_EQ(pixels(sprite), expected) << rows.name << " " << std::hex << op;
        }
    }
}

}  // namespace
