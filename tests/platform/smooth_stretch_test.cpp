/*
 * Checks stretchSmooth, which scales a whole picture into a place in a target and writes only the
 * target pixels inside a given area, and stretchedReach, which gives the target rectangle a source
 * rectangle can affect. Scaling the place in three areas must equal scaling it at once, a changed
 * source pixel may alter target pixels only inside its reach, and at the picture's own size the
 * stretch copies it.
 */
#include "platform/smooth_stretch.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

struct Pixels {
    int width, height;
    // data's initializer uses width and height, which are set first because they are declared
    // first; every pixel starts opaque black.
    std::vector<std::uint32_t> data = std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, 0xFF000000u);
    // The stride is in bytes, four per pixel.
    PixelBlock block() { return { data.data(), width, height, width * 4 }; }
    std::uint32_t& at(int x, int y) { return data[static_cast<std::size_t>(y) * width + x]; }
};

Pixels pattern(int width, int height)
{
    Pixels picture { width, height };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.at(x, y) = 0xFF000000u | static_cast<std::uint32_t>((x * 37 + y * 11) % 256 << 16 | (x * y) % 256 << 8 | (x + 3 * y) % 256);
    return picture;
}

struct Scale {
    const char* name;
    int width, height;  // of the picture's place, from the target's corner (3, 2)
};

class SmoothStretch : public ::testing::TestWithParam<Scale> {};

// The picture's place in a target a little larger than it.
Rect placeOf(const Scale& scale) { return { 3, 2, 3 + scale.width, 2 + scale.height }; }

TEST_P(SmoothStretch, AnAreaScaledAloneIsThatAreaOfThePictureScaledWhole)
{
    Pixels picture = pattern(40, 30);
    const Rect place = placeOf(GetParam());
    // The target reaches four pixels past the place on the right and bottom, and three and two on
    // the left and top, so pixels outside the place must stay black.
    Pixels whole { place.right + 4, place.bottom + 4 }, parts { whole.width, whole.height };
    stretchSmooth(picture.block(), whole.block(), place, place);
    // The three areas cover the target between them, split at 17 and 9, which fall inside the
    // place at every size; the right and bottom areas run past the target.
    for (const Rect& area : { Rect { 0, 0, 17, 9 }, Rect { 17, 0, 200, 9 }, Rect { 0, 9, 200, 200 } })
        stretchSmooth(picture.block(), parts.block(), place, area);
    EXPECT_EQ(parts.data, whole.data);
}

TEST_P(SmoothStretch, AChangedPixelChangesTheTargetOnlyWithinItsReach)
{
    Pixels picture = pattern(40, 30);
    const Rect place = placeOf(GetParam());
    Pixels before { place.right + 4, place.bottom + 4 }, after { before.width, before.height };
    stretchSmooth(picture.block(), before.block(), place, place);
    for (auto [x, y] : { std::pair { 0, 0 }, std::pair { 39, 29 }, std::pair { 17, 11 } }) {
        // Inverting the colour channels keeps alpha; the change is undone below, so each of the
        // corners and the middle pixel is tested alone.
        picture.at(x, y) ^= 0x00FFFFFF;
        stretchSmooth(picture.block(), after.block(), place, place);
        const Rect reach = stretchedReach(40, 30, place, { x, y, x + 1, y + 1 });
        for (int ty = 0; ty < after.height; ++ty)
            for (int tx = 0; tx < after.width; ++tx) {
                // Only pixels outside the reach are checked; inside it a change is allowed but not
                // required.
                const bool inside = tx >= reach.left && tx < reach.right && ty >= reach.top && ty < reach.bottom;
                if (!inside) {
                    ASSERT_EQ(after.at(tx, ty), before.at(tx, ty)) << tx << ',' << ty << " for " << x << ',' << y;
                }
            }
        picture.at(x, y) ^= 0x00FFFFFF;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SmoothStretch,
                         ::testing::Values(Scale { "Larger", 57, 43 }, Scale { "Smaller", 29, 22 },
                                           Scale { "OneAndAHalf", 60, 45 }, Scale { "Same", 40, 30 }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SmoothStretchAtOne, CopiesThePicture)
{
    Pixels picture = pattern(40, 30), target { 40, 30 };
    // Place and area both equal the picture, so the target must be a copy of it.
    stretchSmooth(picture.block(), target.block(), { 0, 0, 40, 30 }, { 0, 0, 40, 30 });
    EXPECT_EQ(target.data, picture.data);
}

}  // namespace
