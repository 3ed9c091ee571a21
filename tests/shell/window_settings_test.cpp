/*
 * Pins two sizing rules for the game window. comfortableScale picks the whole-number multiple of
 * the picture to use for a desktop size. fitWindowPlacement turns a saved placement into one that
 * lies on a display. The placement tests use a 2560x1440 desktop and a display check that accepts
 * only that primary rectangle.
 */
#include "shell/window_settings.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(WindowSettings, TheFirstWindowIsTheLargestWholeMultipleThatFitsComfortably)
{
    struct Case {
        int desktopW, desktopH, scale;
    };
    // The pair 1600x1333 and 1600x1334 fixes the step from 1 to 2 at a height of 1334 on a
    // 1600-wide desktop. 5120x1440 giving 2 shows that the height limits a very wide desktop. An
    // empty 0x0 desktop still gets 1.
    for (const Case c : { Case { 1920, 1080, 1 }, Case { 2560, 1440, 2 }, Case { 3840, 2160, 3 },
                          Case { 1600, 1333, 1 }, Case { 1600, 1334, 2 }, Case { 5120, 1440, 2 },
                          Case { 1024, 768, 1 }, Case { 640, 480, 1 }, Case { 0, 0, 1 } })
        EXPECT_EQ(comfortableScale(c.desktopW, c.desktopH), c.scale) << c.desktopW << "x" << c.desktopH;
}

bool onlyThePrimary(const platform::Rect& r) { return r.left >= 0 && r.top >= 0 && r.right <= 2560 && r.bottom <= 1440; }

TEST(WindowSettings, SavedPlacementsThatCannotBeUsedComeBackOnTheDesktop)
{
    struct Case {
        const char* what;
        WindowPlacement saved, expected;
    };
    // Centring works out as (desktop − size) / 2. A 1000x700 window gives (2560 − 1000) / 2 = 780
    // and (1440 − 700) / 2 = 370, the 1600x1200 default gives 480 and 120, and 800x600 gives 880
    // and 420. A window from x 2000 reaching 3000 fails the display check and is centred. A size
    // that is too large, too small, negative or INT32_MAX falls back to the default.
    const Case cases[] = {
        { "first start", { -1, -1, 0, 0 }, { 480, 120, 1600, 1200 } },
        { "kept as saved", { 10, 20, 1000, 700 }, { 10, 20, 1000, 700 } },
        { "centred when asked", { -1, -1, 1000, 700 }, { 780, 370, 1000, 700 } },
        { "off every display", { 5000, 20, 1000, 700 }, { 780, 370, 1000, 700 } },
        { "hanging over the edge", { 2000, 20, 1000, 700 }, { 780, 370, 1000, 700 } },
        { "larger than the desktop", { 0, 0, 9000, 9000 }, { 480, 120, 1600, 1200 } },
        { "too small to read", { 0, 0, 100, 80 }, { 480, 120, 1600, 1200 } },
        { "negative size", { 0, 0, -800, -600 }, { 480, 120, 1600, 1200 } },
        { "the largest numbers", { INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX }, { 480, 120, 1600, 1200 } },
        { "position at the limit", { INT32_MAX, INT32_MAX, 800, 600 }, { 880, 420, 800, 600 } },
    };
    for (const Case& c : cases) {
        const WindowPlacement got = fitWindowPlacement(c.saved, 2560, 1440, onlyThePrimary);
        EXPECT_EQ(got.x, c.expected.x) << c.what;
        EXPECT_EQ(got.y, c.expected.y) << c.what;
        EXPECT_EQ(got.width, c.expected.width) << c.what;
        EXPECT_EQ(got.height, c.expected.height) << c.what;
    }
}

TEST(WindowSettings, ADesktopSmallerThanThePictureGetsThePictureAtItsCorner)
{
    // On a 640x480 desktop the default is the unscaled 800x600 picture at 0,0, where centring
    // would have given −80,−60.
    const WindowPlacement got = fitWindowPlacement({ -1, -1, 0, 0 }, 640, 480, onlyThePrimary);
    EXPECT_EQ(got.width, 800);
    EXPECT_EQ(got.height, 600);
    EXPECT_EQ(got.x, 0);
    EXPECT_EQ(got.y, 0);
}

}  // namespace
