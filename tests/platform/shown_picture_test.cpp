/*
 * Tests ShownPicture, which keeps the last frame it took and reports, row by row, the runs of
 * pixels that changed. takeFrame compares each row in 16-pixel chunks and joins touching changed
 * chunks into one run. The first frame after reset, and the frame after takeRegions, come out
 * whole. takeRegions passes rectangles through row by row, cut to the picture's width.
 */
#include "platform/shown_picture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using platform::ChangedRun;
using platform::ShownPicture;

namespace {

// A 40 x 6 frame (chunks of 16, 16 and 8 pixels) in a buffer whose rows
// are 44 pixels apart: the four pixels past each row are not part of it.
constexpr int kWidth = 40, kHeight = 6, kStride = 44;

struct Frame {
    // The padding pixels past each row are filled as well, so changing them must not count as a
    // change.
    std::vector<std::uint16_t> pixels = std::vector<std::uint16_t>(kStride * kHeight, 0x1234);
    std::uint16_t& at(int x, int y) { return pixels[y * kStride + x]; }
};

std::vector<ChangedRun> take(ShownPicture& shown, const Frame& frame)
{
    // The stride is given in bytes: 44 pixels of 2 bytes.
    return shown.takeFrame(frame.pixels.data(), kStride * 2);
}

std::string describe(const std::vector<ChangedRun>& runs)
{
    std::ostringstream text;
    for (const ChangedRun& run : runs)
        text << 'y' << run.y << " x" << run.x << '+' << run.count << ' ';
    return text.str();
}

struct Change {
    const char* name;
    std::vector<std::pair<int, int>> pixels;  // x, y
    const char* runs;
};

class ChangedRuns : public ::testing::TestWithParam<Change> {};

TEST_P(ChangedRuns, AreTheChangedChunksOfEachRowJoinedWhereTheyTouch)
{
    ShownPicture shown;
    shown.reset(kWidth, kHeight);
    Frame frame;
    // The first take is sent whole; it is thrown away to set the frame to compare with.
    take(shown, frame);
    for (auto [x, y] : GetParam().pixels)
        frame.at(x, y) ^= 1;
    EXPECT_EQ(describe(take(shown, frame)), GetParam().runs);
    // Taken as shown: the same frame again changes nothing.
    EXPECT_EQ(describe(take(shown, frame)), "");
}

// A pixel at x 20 falls in chunk 16..31; x 39 in the short chunk 32..39; x 15 and 16 in chunks 0
// and 1, joined as x0+32; x 40 and 43 lie in the padding.
INSTANTIATE_TEST_SUITE_P(
    Frames, ChangedRuns,
    ::testing::Values(Change { "Nothing", {}, "" }, Change { "OnePixel", { { 20, 3 } }, "y3 x16+16 " },
                      Change { "TheShortLastChunk", { { 39, 5 } }, "y5 x32+8 " },
                      Change { "TwoTouchingChunks", { { 15, 1 }, { 16, 1 } }, "y1 x0+32 " },
                      Change { "TwoChunksApart", { { 0, 2 }, { 35, 2 } }, "y2 x0+16 y2 x32+8 " },
                      Change { "TwoRows", { { 0, 0 }, { 17, 4 } }, "y0 x0+16 y4 x16+16 " },
                      Change { "BeyondThePicture", { { 40, 3 }, { 43, 5 } }, "" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShownPicture, TheFirstFrameAndTheOneAfterAResetAreSentWhole)
{
    ShownPicture shown;
    shown.reset(kWidth, kHeight);
    Frame frame;
    const std::string whole = "y0 x0+40 y1 x0+40 y2 x0+40 y3 x0+40 y4 x0+40 y5 x0+40 ";
    EXPECT_EQ(describe(take(shown, frame)), whole);
    EXPECT_EQ(describe(take(shown, frame)), "");
    shown.reset(kWidth, kHeight);
    EXPECT_EQ(describe(take(shown, frame)), whole);
}

// Regions are sent as they are, row by row, cut to the picture; the
// frame after them is compared with nothing and sent whole.
TEST(ShownPicture, RegionsAreSentRowByRowAndTheFrameAfterThemWhole)
{
    ShownPicture shown;
    shown.reset(kWidth, kHeight);
    Frame frame;
    take(shown, frame);
    // The second region is cut from right 50 to 40, giving count 24; bottoms are exclusive, so
    // rows 1 and 2, then only row 4. Runs come out ordered by row, then by region.
    const std::vector<platform::Rect> regions = { { 0, 1, 8, 3 }, { 16, 1, 50, 3 }, { 0, 4, 4, 5 } };
    EXPECT_EQ(describe(shown.takeRegions(regions)), "y1 x0+8 y1 x16+24 y2 x0+8 y2 x16+24 y4 x0+4 ");
    EXPECT_EQ(describe(shown.takeRegions({})), "");
    EXPECT_EQ(describe(take(shown, frame)), "y0 x0+40 y1 x0+40 y2 x0+40 y3 x0+40 y4 x0+40 y5 x0+40 ");
}

TEST(ShownPicture, AChangeBackToAnEarlierFrameIsAChange)
{
    ShownPicture shown;
    shown.reset(kWidth, kHeight);
    Frame frame;
    take(shown, frame);
    frame.at(2, 4) = 0;
    // The change to 0 is taken, so the comparison is now with this frame, not with the first one.
    take(shown, frame);
    frame.at(2, 4) = 0x1234;
    // Restoring 0x1234 differs from the last frame taken, so chunk 0 of row 4 is sent.
    EXPECT_EQ(describe(take(shown, frame)), "y4 x0+16 ");
}

}  // namespace
