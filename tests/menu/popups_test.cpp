/*
 * Checks the pop-ups built from letter pictures. These are word sprites from makeWordPicture, the
 * overshoot curve letters grow along, the timed letter popup, and TutorialBubble's fading and
 * placement. The fixture writes a red 20 x 30 A and a blue 10 x 40 B, each with a white
 * underscore-named companion.
 */
#include "menu/letter_popup.h"
#include "menu/menu_fixture.h"
#include "menu/tutorial_bubble.h"
#include "menu/word_picture.h"

#include <gtest/gtest.h>

class Popups : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        writePicture("data/letters/A.tga", 20, 30, 255, 0, 0);
        writePicture("data/letters/_A.tga", 20, 30, 255, 255, 255);
        writePicture("data/letters/B.tga", 10, 40, 0, 0, 255);
        writePicture("data/letters/_B.tga", 10, 40, 255, 255, 255);
    }
};

TEST_F(Popups, WordPicturesSetLettersSideBySideWithGapsForBlanks)
{
    Sprite* word = makeWordPicture("A B");
    ASSERT_NE(word, nullptr);
    // The letters sit side by side with a 30-wide gap for the blank, 20 + 30 + 10 in all, and take
    // the taller B's height of 40.
    EXPECT_EQ(word->nWidth, 20 + 30 + 10);
    EXPECT_EQ(word->nHeight, 40);
    ASSERT_NE(word->pAlpha, nullptr);
    EXPECT_EQ(pixel(word, 5, 5), rgb565(31, 0, 0));
    EXPECT_EQ(pixel(word, 55, 35), rgb565(0, 0, 31));
    EXPECT_EQ(word->pAlpha[5 * word->nWidth + 5], 255);
    EXPECT_EQ(word->pAlpha[35 * word->nWidth + 5], 0) << "below a shorter letter stays clear";
    EXPECT_EQ(makeWordPicture("   "), nullptr);
    EXPECT_EQ(makeWordPicture(""), nullptr);
}

TEST(LetterScale, OvershootsToThirtyPercentAndSettles)
{
    // The scale climbs to 1.3 at 0.7, falls back to 1 at 1.0 (1.15 at 0.85, halfway) and stays 1
    // after that.
    EXPECT_FLOAT_EQ(overshootScale(0.0f), 0.0f);
    EXPECT_NEAR(overshootScale(0.7f), 1.3f, 1e-5);
    EXPECT_NEAR(overshootScale(1.0f), 1.0f, 1e-5);
    EXPECT_FLOAT_EQ(overshootScale(2.0f), 1.0f);
    EXPECT_NEAR(overshootScale(0.85f), 1.15f, 1e-5);
}

TEST_F(Popups, TheLastOfFiveLettersGrowsFrom320To570Milliseconds)
{
    auto popup = createLetterPopup("ABABA", 100, 200, 1500);
    PopupLetter& last = *popup->letters[4];
    // Each letter starts 80 ms after the one before, so the fifth starts at 4 * 80 = 320. Its
    // anchor follows A, B, A, B, which add 60 past x 100.
    EXPECT_EQ(last.delay, 320);
    EXPECT_EQ(last.anchorX, 100 + 20 + 10 + 20 + 10);
    int t = 0;
    auto runTo = [&](int until) {
        for (; t < until; t += 10)
            EXPECT_EQ(popup->update(10), 0);
    };
    runTo(320);
    EXPECT_EQ(last.scale, 0.0f);
    runTo(330);
    EXPECT_GT(last.scale, 0.0f);
    runTo(570);
    EXPECT_NEAR(last.scale, 1.0f, 1e-5);
    EXPECT_EQ(last.width, 20);
    EXPECT_EQ(last.height, 30);
    // Past the 1500 ms duration the popup starts going, and some update within 3000 ms more
    // reports it gone.
    runTo(1500);
    EXPECT_TRUE(popup->going);
    int gone = 0;
    for (int i = 0; i < 300 && !gone; ++i)
        gone = popup->update(10);
    EXPECT_EQ(gone, 1);
    popup->reset();
    EXPECT_EQ(popup->update(10), 0) << "reset starts it again";
}

TEST_F(Popups, WithoutDurationTheLettersStayAndTheyDrawAtTheirAnchors)
{
    auto popup = createLetterPopup("A", 100, 200, 0);
    for (int i = 0; i < 500; ++i)
        ASSERT_EQ(popup->update(20), 0);
    popup->draw(BackBuffer);
    // A 30-high A centred on y 200 covers 185 to 214, so y 184 stays black.
    EXPECT_EQ(pixel(BackBuffer, 110, 200), rgb565(31, 0, 0));
    EXPECT_EQ(pixel(BackBuffer, 110, 184), 0) << "centred vertically on the anchor";
}

TEST_F(Popups, TheBubbleFadesInShowsAndFadesOut)
{
    writePicture("data/hint.tga", 100, 60, 255, 255, 255);
    writePicture("data/_hint.tga", 100, 60, 255, 255, 255);
    TutorialBubble bubble;
    // With this placement the picture lands at 158 - 58 = 100, 150 - 140 = 10, so (150, 15) lies
    // inside the 100 x 60 picture.
    bubble.pointAt(158, 150, 150);
    auto shade = [&] {
        BackBuffer->FillRect(0, 0, 800, 600, 0xFF000000);
        bubble.draw(BackBuffer);
        return pixel(BackBuffer, 150, 15);
    };
    EXPECT_EQ(shade(), 0);
    bubble.update(60);
    const std::uint16_t half = shade();
    EXPECT_NE(half, 0);
    EXPECT_NE(half, 0xFFFF);
    bubble.update(60);
    EXPECT_EQ(shade(), 0xFFFF);
    // After close the fade out takes two more steps, and update reports 1 only when it has ended.
    bubble.close();
    EXPECT_EQ(bubble.update(60), 0);
    EXPECT_NE(shade(), 0xFFFF);
    EXPECT_EQ(bubble.update(60), 1);
}

// The cloud hangs above its point with the tail on the left; it turns its
// tail right where it would reach past its right edge, and hangs beneath,
// pointing up at the bottom of what it points at, where there is no room
// above.
TEST_F(Popups, TheBubbleTurnsItsTailToStayOnTheBoard)
{
    struct Picture {
        const char* name;
        int r, g, b;
    };
    const Picture pictures[] = { { "hint", 255, 255, 255 }, { "hint_right", 255, 0, 0 },
                                 { "hint_up", 0, 255, 0 }, { "hint_up_right", 0, 0, 255 } };
    for (const Picture& p : pictures) {
        writePicture(std::string("data/") + p.name + ".tga", 300, 144, p.r, p.g, p.b);
        writePicture(std::string("data/_") + p.name + ".tga", 300, 144, 255, 255, 255);
    }
    struct Case {
        int x, y, bottom;
        int left, top;  // where the picture lands
        std::uint16_t colour;
    };
    // Starting at x - 58, the 300-wide picture ends at 542 for x 300, inside 632, but at 742 for x
    // 500, so it starts at x - 242 instead. At y 80, 80 - 140 is above the top, so the picture
    // hangs from bottom - 4.
    const Case cases[] = {
        { 300, 400, 448, 300 - 58, 400 - 140, rgb565(31, 63, 31) },  // room above and to the right
        { 500, 400, 448, 500 - 242, 400 - 140, rgb565(31, 0, 0) },   // would reach past x 632
        { 300, 80, 176, 300 - 58, 176 - 4, rgb565(0, 63, 0) },       // no room above
        { 500, 80, 176, 500 - 242, 176 - 4, rgb565(0, 0, 31) },
    };
    for (const Case& c : cases) {
        TutorialBubble bubble;
        bubble.rightEdge = 632;
        bubble.pointAt(c.x, c.y, c.bottom);
        bubble.update(BUBBLE_FADE_TIME);
        BackBuffer->FillRect(0, 0, 800, 600, 0xFF000000);
        bubble.draw(BackBuffer);
        EXPECT_EQ(pixel(BackBuffer, c.left + 1, c.top + 1), c.colour) << c.x << " " << c.y;
        EXPECT_EQ(pixel(BackBuffer, c.left - 1, c.top + 1), 0) << c.x << " " << c.y;
        EXPECT_EQ(pixel(BackBuffer, c.left + 1, c.top - 1), 0) << c.x << " " << c.y;
    }
}
