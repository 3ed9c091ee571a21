/*
 * Checks the frame record, which compares each frame drawn between graphBeginFrame and
 * graphPresent with the previous one and reports in ChangedRegions the 8 x 8 tiles that changed,
 * or the whole screen. The fixture registers a screen-sized sprite through setWholeCopy into which
 * every frame is also drawn in full, so a partial redraw of the back buffer can be compared with
 * it pixel by pixel. marksJust checks the marked tiles are just those the expected areas touch;
 * the ChangedRegions tests check clipping and grouping into runs per tile row.
 */
#include "graphics/angle_tables.h"
#include "graphics/frame_record.h"
#include "graphics/rotate.h"
#include "foundation/screen_size.h"
#include "graphics_fixture.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>

namespace {

// Frames drawn into the back buffer as the game draws them: begun, cleared,
// drawn, presented. Each is also drawn whole into a picture of its own.
class FrameRecordTest : public GraphicsTest {
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        fillAngleTables();
        whole = graphCreateSprite(SCREEN_WIDTH, SCREEN_HEIGHT, "");
        // Registered before any frame so each frame is also drawn whole into it; TearDown clears
        // it before the base teardown.
        frameRecord().setWholeCopy(whole);
        gift = heapSprite(40, 30, rgb565(31, 0, 0), 200);
        backdrop = heapSprite(SCREEN_WIDTH, SCREEN_HEIGHT, rgb565(0, 20, 10));
    }
    void TearDown() override
    {
        frameRecord().setWholeCopy(nullptr);
        GraphicsTest::TearDown();
    }
    ChangedRegions& frame(const std::function<void(Sprite&)>& draw)
    {
        graphBeginFrame();
        // Every frame begins by clearing the whole back buffer; a frame that does not is reported
        // whole, as the comparison test below shows.
        BackBuffer->FillRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 0xFF000000);
        draw(*BackBuffer);
        graphPresent();
        return frameRecord().regions();
    }
    static std::vector<std::uint16_t> pixelsOf(Sprite* sprite)
    {
        std::vector<std::uint16_t> pixels;
        sprite->Lock();
        for (int y = 0; y < sprite->nHeight; ++y)
            pixels.insert(pixels.end(), sprite->row(y), sprite->row(y) + sprite->nWidth);
        return pixels;
    }
    // The marked tiles are those the areas touch: every pixel of each area
    // lies in a marked rectangle, and every marked rectangle meets an area.
    static ::testing::AssertionResult marksJust(ChangedRegions& regions, const std::vector<platform::Rect>& areas)
    {
        const auto meets = [](const platform::Rect& a, const platform::Rect& b) {
            // Rectangles are half-open, so ones that only share an edge, such as x 0..8 and 8..16,
            // do not meet.
            return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
        };
        // With no areas any marked rectangle fails here, which is how a frame with no change is
        // required to mark nothing.
        for (const platform::Rect& r : regions.rects())
            if (std::none_of(areas.begin(), areas.end(), [&](const platform::Rect& a) { return meets(a, r); }))
                return ::testing::AssertionFailure() << "marked beyond: " << r.left << ',' << r.top << '-' << r.right
                                                     << ',' << r.bottom;
        // Each pixel is tested as a one-pixel rectangle, so an area passes even when it is spread
        // over several marked runs.
        for (const platform::Rect& a : areas)
            for (int y = a.top; y < a.bottom; ++y)
                for (int x = a.left; x < a.right; ++x)
                    if (std::none_of(regions.rects().begin(), regions.rects().end(),
                                     [&](const platform::Rect& r) { return meets(r, { x, y, x + 1, y + 1 }); }))
                        return ::testing::AssertionFailure() << "not marked: " << x << ',' << y;
        return ::testing::AssertionSuccess();
    }

    Sprite* whole = nullptr;
    Sprite* gift = nullptr;
    Sprite* backdrop = nullptr;
};

TEST_F(FrameRecordTest, TheFirstFrameIsWholeAndTheSameFrameAgainChangesNothing)
{
    const auto scene = [&](Sprite& target) {
        target.Draw(0, 0, backdrop, 0, 0);
        target.Draw(100, 100, gift, OP_ALPHA, 0);
    };
    EXPECT_TRUE(frame(scene).whole());
    const std::vector<std::uint16_t> shown = pixelsOf(BackBuffer);
    EXPECT_TRUE(frame(scene).empty());
    EXPECT_EQ(pixelsOf(BackBuffer), shown);
}

// What each change marks: the tiles its old and new pixels touch, and
// nothing else; the frame drawn there equals the frame drawn whole.
TEST_F(FrameRecordTest, EachChangeMarksOnlyTheTilesItsPixelsTouch)
{
    struct Case {
        const char* name;
        std::function<void(Sprite&)> draw;
        std::vector<platform::Rect> reach;  // of the pixels that changed
    };
    int giftX = 100;
    float angle = 0.0f;
    int darkness = 0;
    const auto scene = [&](Sprite& target) {
        target.Draw(0, 0, backdrop, 0, 0);
        target.Draw(giftX, 100, gift, OP_ALPHA, 0);
        DrawRotated(&target, 500, 300, gift, angle);
        target.Darken(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, darkness);
    };
    // The cases run in order on shared state, so the picture change happens with the gift already
    // at 110 and the spinner turn follows it; each reach is the union of old and new footprints,
    // e.g. a 40-wide gift moving from 100 to 110 spans x 100..150.
    const Case cases[] = {
        { "the gift moved right", [&](Sprite&) { giftX = 110; }, { { 100, 100, 150, 130 } } },
        // The spinner's triangles reach a pixel beyond their corners.
        { "the gift's picture changed (the spinner's too)", [&](Sprite&) { gift->FillRect(0, 0, 5, 5, 0xFFFFFFFF); },
          { { 110, 100, 150, 130 }, { 479, 284, 522, 317 } } },
        { "the spinner turned", [&](Sprite&) { angle = 0.5f; }, { { 474, 276, 527, 325 } } },
        { "nothing changed", [&](Sprite&) {}, {} },
        { "the screen darkened", [&](Sprite&) { darkness = 100; }, { { 0, 0, 800, 600 } } },
    };
    frame(scene);
    for (const Case& c : cases) {
        // An unchanged frame first, so the measured frame differs from its predecessor only by
        // this case's change; the callback ignores the sprite it gets and only alters the scene's
        // state.
        frame(scene);
        c.draw(*BackBuffer);
        EXPECT_TRUE(marksJust(frame(scene), c.reach)) << c.name;
        EXPECT_EQ(pixelsOf(BackBuffer), pixelsOf(whole)) << c.name;
    }
}

TEST_F(FrameRecordTest, AnOperationThatCameOrWentMarksItsPlaceAmongEqualOnes)
{
    bool extra = false;
    const auto scene = [&](Sprite& target) {
        // Ten equal gift draws 70 pixels apart; the fill, when present, comes between the fifth
        // and sixth, and only its rectangle is expected, not the gifts after it.
        for (int i = 0; i < 10; ++i) {
            target.Draw(20 + 70 * i, 400, gift, OP_ALPHA, 0);
            if (extra && i == 4)
                target.FillRect(300, 200, 340, 220, 0x80FFFFFF);
        }
    };
    frame(scene);
    extra = true;
    EXPECT_TRUE(marksJust(frame(scene), { { 300, 200, 340, 220 } }));
    EXPECT_EQ(pixelsOf(BackBuffer), pixelsOf(whole));
    extra = false;
    EXPECT_TRUE(marksJust(frame(scene), { { 300, 200, 340, 220 } }));
    EXPECT_EQ(pixelsOf(BackBuffer), pixelsOf(whole));
    // One gift gone from the middle while a fill comes at the end.
    const auto fewer = [&](Sprite& target) {
        for (int i = 0; i < 10; ++i)
            if (i != 4)
                target.Draw(20 + 70 * i, 400, gift, OP_ALPHA, 0);
        target.FillRect(0, 0, 10, 10, 0xFFFFFFFF);
    };
    // The gift at i = 4 covered x 300..340, y 400..430, so its removal and the new fill are the
    // only marks.
    EXPECT_TRUE(marksJust(frame(fewer), { { 300, 400, 340, 430 }, { 0, 0, 10, 10 } }));
    EXPECT_EQ(pixelsOf(BackBuffer), pixelsOf(whole));
}

// Where the frame cannot be compared with the last one it is drawn whole.
TEST_F(FrameRecordTest, AFrameThatCannotBeComparedIsDrawnWhole)
{
    const auto scene = [&](Sprite& target) { target.Draw(100, 100, gift, OP_ALPHA, 0); };
    frame(scene);
    // The back buffer drawn outside a frame.
    BackBuffer->FillRect(0, 0, 5, 5, 0xFFFFFFFF);
    // The back buffer was drawn on outside a frame just before, so this frame cannot be compared
    // and is whole, yet still matches the full copy.
    EXPECT_TRUE(frame(scene).whole());
    EXPECT_EQ(pixelsOf(BackBuffer), pixelsOf(whole));
    // A frame that does not begin by clearing all of it.
    graphBeginFrame();
    // This frame skips the full clear done by frame(), so it is reported whole too.
    scene(*BackBuffer);
    graphPresent();
    EXPECT_TRUE(frameRecord().regions().whole());
}

TEST_F(FrameRecordTest, ASpriteDeletedDuringTheFrameIsDrawnBeforeItGoes)
{
    frame([&](Sprite& target) { target.Draw(0, 0, backdrop, 0, 0); });
    ChangedRegions& regions = frame([&](Sprite& target) {
        Sprite* passing = heapSprite(20, 20, rgb565(0, 0, 31));
        target.Draw(0, 0, backdrop, 0, 0);
        // The sprite is drawn and deleted within the frame; the frame comes out whole and its blue
        // still shows, e.g. at 55,65 inside x 50..70, y 60..80.
        target.Draw(50, 60, passing, 0, 0);
        graphDeleteSprite(passing);
    });
    EXPECT_TRUE(regions.whole());
    EXPECT_EQ(pixel(BackBuffer, 55, 65), rgb565(0, 0, 31));
    EXPECT_EQ(pixelsOf(BackBuffer), pixelsOf(whole));
}

// Tiles of 8 x 8 pixels.
TEST(ChangedRegions, TheMarkedTilesReadAsTheRunsOfEachRow)
{
    struct Case {
        const char* name;
        std::vector<platform::Rect> marks;
        const char* rects;
    };
    // A mark becomes the tiles it touches, clipped to 800 x 600: 30..34 spans tiles 24..32 and
    // 32..40 both ways, giving one 24..40 run per tile row; runs on a row stay apart when tiles
    // do, equal runs on different rows are not merged, but marking everything reads as one
    // rectangle.
    const Case cases[] = {
        { "nothing", {}, "" },
        { "one pixel", { { 40, 40, 41, 41 } }, "40,40-48,48 " },
        { "across tile edges", { { 30, 30, 34, 34 } }, "24,24-40,32 24,32-40,40 " },
        { "the short last tiles", { { 790, 590, 800, 600 } }, "784,584-800,592 784,592-800,600 " },
        { "outside", { { -50, -50, -1, -1 }, { 800, 0, 900, 10 } }, "" },
        { "two apart on one row", { { 0, 0, 1, 1 }, { 100, 0, 101, 1 } }, "0,0-8,8 96,0-104,8 " },
        { "an L", { { 0, 0, 16, 8 }, { 0, 8, 8, 16 } }, "0,0-16,8 0,8-8,16 " },
        { "all", { { 0, 0, 800, 600 } }, "0,0-800,600 " },
    };
    for (const Case& c : cases) {
        ChangedRegions regions;
        regions.reset(800, 600);
        for (const platform::Rect& mark : c.marks)
            regions.add(mark);
        std::ostringstream text;
        for (const platform::Rect& r : regions.rects())
            text << r.left << ',' << r.top << '-' << r.right << ',' << r.bottom << ' ';
        EXPECT_EQ(text.str(), c.rects) << c.name;
        EXPECT_EQ(regions.empty(), c.marks.empty() || std::string(c.rects).empty()) << c.name;
    }
}

TEST(ChangedRegions, TheRectanglesAcrossSomeRowsAreThoseOfTheirRowsOfTiles)
{
    ChangedRegions regions;
    regions.reset(800, 600);
    regions.add({ 0, 0, 16, 8 });
    regions.add({ 0, 8, 8, 16 });
    regions.add({ 0, 40, 8, 48 });
    // Rows 4..12 fall in the tile rows 0..8 and 8..16, so the mark at 40..48 is left out.
    const auto across = regions.rectsAcross(4, 12);
    ASSERT_EQ(across.size(), 2u);
    EXPECT_EQ(across[0], (platform::Rect { 0, 0, 16, 8 }));
    EXPECT_EQ(across[1], (platform::Rect { 0, 8, 8, 16 }));
    // Once the whole screen is marked, any row range gives the single whole rectangle.
    regions.addWhole();
    EXPECT_EQ(regions.rectsAcross(300, 310).size(), 1u);
}

}  // namespace
