/*
 * Checks drawBoard, drawOverlay and drawBorder by painting single-colour test pictures onto a
 * blank 800 x 600 target and reading back chosen pixels. Each kind of picture gets its own colour,
 * so one pixel tells which picture landed there. SetUp applies a board made only of holes, and
 * tests that need cells apply their own. Passing true to drawBoard also paints animating gifts;
 * drawOverlay paints animating gifts and the selection marker but not resting gifts. Looping tests
 * clear the target and the gift list on each pass, so an earlier case leaves nothing behind.
 */
#include "game/board_drawing.h"
#include "game/border_frame.h"
#include "game/board_picture_fixture.h"

#include <gtest/gtest.h>

namespace {

// Packs red into bits 11..15, green into bits 5..10 and blue into bits 0..4, with nothing masked,
// so callers keep r and b at 31 or below and g at 63 or below; for example rgb565(10, 10, 10) =
// 20480 + 320 + 10 = 20810.
constexpr std::uint16_t rgb565(int r, int g, int b) { return static_cast<std::uint16_t>((r << 11) | (g << 5) | b); }

// Colours of the test pictures, all distinct and not blank.
constexpr std::uint16_t FIELD = rgb565(10, 10, 10);
constexpr std::uint16_t RAINBOW = rgb565(0, 50, 0);
constexpr std::uint16_t SELECT = rgb565(31, 63, 31);
constexpr std::uint16_t TELEPORT = rgb565(0, 1, 0);  // added, not painted
// The background kind goes in red and green is fixed at 40, which keeps kinds 1..4 apart from each
// other and from the gift colours, whose green is 0.
constexpr std::uint16_t backgroundColour(int kind) { return rgb565(kind, 40, 0); }
// Gift and hint strips share red = colour + 1 and differ only in blue (20 against 30), so a pixel
// tells both the gift colour and which of the two strips was drawn.
constexpr std::uint16_t giftColour(int colour) { return rgb565(colour + 1, 0, 20); }
constexpr std::uint16_t hintColour(int colour) { return rgb565(colour + 1, 0, 30); }
// Only pictures 0 and 1 exist, so the chain count has to be mapped onto these two.
constexpr std::uint16_t lockColour(int picture) { return rgb565(20 + picture, 0, 0); }

// Every gift from giftAt is 20 x 20, so a centre pixel falls inside the gift, while a 4-pixel
// chain at the centre minus 24 falls outside it.
constexpr int GIFT_SIZE = 20;

class BoardDrawingTest : public BoardPictureTest {
protected:
    void SetUp() override
    {
        BoardPictureTest::SetUp();
        // A blank target lets each expectation tell "drawn" from "not drawn" by comparing against
        // BLANK.
        target = heapSprite(800, 600, BLANK);
        FieldPictures& p = field.pictures;
        p.field = strip(48, {FIELD});
        // Smaller than a cell, so the field picture shows at the cell's
        // lower right.
        for (int kind = 1; kind <= 4; ++kind)
            p.backgrounds[static_cast<std::size_t>(kind - 1)] = strip(40, {backgroundColour(kind)});
        // These 10-pixel pictures are stretched to the gift's drawn size, so each gift shows as a
        // solid 20 x 20 block.
        for (int colour = 0; colour < GIFT_PICTURES; ++colour) {
            p.gifts[static_cast<std::size_t>(colour)] = strip(10, {giftColour(colour)});
            p.help[static_cast<std::size_t>(colour)] = strip(10, {hintColour(colour)});
        }
        p.rainbow = strip(10, {RAINBOW});
        // Small chains: they land at the centre minus 24, clear of a gift
        // drawn at 20 x 20.
        p.locks = {strip(4, {lockColour(0)}), strip(4, {lockColour(1)})};
        // 48 x 48 and placed from the centre minus 24, so the overlay covers the gift's centre
        // pixel, where its colour is added to the gift's.
        p.teleport = heapSprite(48, 48, TELEPORT);
        p.select = strip(48, {SELECT});
        // With no cells, only gifts and overlays can paint the target.
        applyBoard({"..............", "..............", "..............", "..............", "..............",
                    "..............", "..............", "..............", "..............", ".............."});
    }

    // Returns a reference to the gift in the field's list so callers can set its kind, lock or
    // state before drawing.
    Gift& giftAt(float x, float y, int colour)
    {
        Gift& gift = field.addGift();
        gift.x = x;
        gift.y = y;
        gift.colour = colour;
        gift.width = gift.height = GIFT_SIZE;
        return gift;
    }

    Sprite* target = nullptr;
};

TEST_F(BoardDrawingTest, CellsShowTheFieldWithTheirBackgroundOverItAndHolesShowNothing)
{
    applyBoard({"01234.........", "..............", "..............", "..............", "..............",
                "..............", "..............", "..............", "..............", ".............."});
    drawBoard(field, *target, true);
    // Kind 0 has no background, so the field shows at (x + 1, y + 1); for kinds 1..4 the 40-pixel
    // background covers that pixel. (x + 45, y + 45) lies past 40 and shows the field in every
    // case.
    for (int kind = 0; kind <= 4; ++kind) {
        SCOPED_TRACE(kind);
        const int x = ORIGIN + kind * CELL_SIZE, y = ORIGIN;
        EXPECT_EQ(pixel(target, x + 1, y + 1), kind == 0 ? FIELD : backgroundColour(kind));
        EXPECT_EQ(pixel(target, x + 45, y + 45), FIELD);
    }
    // Column 5 of row 0 and all of row 1 are holes, so nothing is painted there, not even the
    // field.
    EXPECT_EQ(pixel(target, ORIGIN + 5 * CELL_SIZE + 1, ORIGIN + 1), BLANK);
    EXPECT_EQ(pixel(target, ORIGIN + 1, ORIGIN + CELL_SIZE + 1), BLANK);
}

TEST_F(BoardDrawingTest, GiftIsStretchedToItsDrawnSizeAroundItsRoundedCentre)
{
    // The centre rounds to (100, 201), and the width of 20.7 is drawn as 20.
    Gift& gift = giftAt(100.4f, 200.6f, 2);
    gift.width = 20.7f;  // drawn 20 wide
    gift.height = 30.0f;
    drawBoard(field, *target, false);
    // Centre (100, 201): columns 90..109, rows 186..215.
    const std::uint16_t colour = giftColour(2);
    EXPECT_EQ(pixel(target, 90, 186), colour);
    EXPECT_EQ(pixel(target, 109, 215), colour);
    // One pixel beyond each edge stays blank, which shows the stretch is neither wider nor taller
    // than the rounded size.
    EXPECT_EQ(pixel(target, 89, 186), BLANK);
    EXPECT_EQ(pixel(target, 110, 215), BLANK);
    EXPECT_EQ(pixel(target, 90, 185), BLANK);
    EXPECT_EQ(pixel(target, 109, 216), BLANK);
}

TEST_F(BoardDrawingTest, GiftShowsItsColourRainbowOrHintStrip)
{
    struct Case {
        const char* what;
        int colour, kind, helpState;
        std::uint16_t shown;
    };
    // helpState 2 replaces the gift's picture with its hint strip, while 1 does not yet. A rainbow
    // gift draws the rainbow picture whatever its hint state.
    const Case cases[] = {
        {"ordinary", 3, KIND_ORDINARY, 0, giftColour(3)},
        {"bad", COLOUR_BAD, KIND_ORDINARY, 0, giftColour(COLOUR_BAD)},
        {"rainbow", COLOUR_RAINBOW, KIND_RAINBOW, 0, RAINBOW},
        {"hint playing", 5, KIND_ORDINARY, 2, hintColour(5)},
        {"hint about to start", 5, KIND_ORDINARY, 1, giftColour(5)},
        {"rainbow has no hint strip", COLOUR_RAINBOW, KIND_RAINBOW, 2, RAINBOW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill(target, BLANK);
        field.removeAllGifts();
        Gift& gift = giftAt(300, 300, c.colour);
        gift.kind = c.kind;
        gift.helpState = c.helpState;
        drawBoard(field, *target, false);
        EXPECT_EQ(pixel(target, 300, 300), c.shown);
    }
}

TEST_F(BoardDrawingTest, TeleportAndChainOverlaysSitAtTheCentreMinus24)
{
    struct Case {
        const char* what;
        int kind, lock;
        std::uint16_t corner;  // at the centre minus 24
        std::uint16_t centre;
    };
    const std::uint16_t gift = giftColour(1);
    // A teleport adds its overlay colour to the gift's: giftColour(1) = rgb565(2, 0, 20), plus
    // TELEPORT = 32, gives rgb565(2, 1, 20). One chain uses lock picture 0, and two or more use
    // picture 1, so five chains look like two.
    const Case cases[] = {
        {"free", KIND_ORDINARY, 0, BLANK, gift},
        {"teleport adds its overlay", KIND_TELEPORT, 0, TELEPORT, static_cast<std::uint16_t>(gift + TELEPORT)},
        {"one chain", KIND_ORDINARY, 1, lockColour(0), gift},
        {"two chains", KIND_ORDINARY, 2, lockColour(1), gift},
        {"five chains", KIND_ORDINARY, 5, lockColour(1), gift},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill(target, BLANK);
        field.removeAllGifts();
        // (300.3, 299.6) rounds to the centre (300, 300), which puts the overlay's corner at (276,
        // 276).
        Gift& g = giftAt(300.3f, 299.6f, 1);
        g.kind = c.kind;
        g.lock = c.lock;
        drawBoard(field, *target, false);
        EXPECT_EQ(pixel(target, 276, 276), c.corner);
        EXPECT_EQ(pixel(target, 275, 276), BLANK);
        EXPECT_EQ(pixel(target, 276, 275), BLANK);
        EXPECT_EQ(pixel(target, 300, 300), c.centre);
    }
}

// Each strip has two frames and elapsed is 3. The gift with phase 1 shows its second frame and the
// one with phase 2 its first. The teleport overlay shows its second frame, so the expected colour
// is the gift's first colour plus the overlay's blue of 2.
TEST_F(BoardDrawingTest, PhaseAndElapsedTimePickTheFrames)
{
    const std::uint16_t first = rgb565(1, 1, 1), second = rgb565(2, 2, 2);
    field.pictures.gifts[0] = strip(10, {first, second});
    field.pictures.teleport = strip(48, {rgb565(0, 0, 1), rgb565(0, 0, 2)});
    field.pictures.select = strip(48, {first, second});
    Gift& still = giftAt(300, 300, 0);
    still.phase = 1;
    Gift& teleport = giftAt(400, 300, 0);
    teleport.kind = KIND_TELEPORT;
    teleport.phase = 2;  // back to the first frame
    field.setElapsed(3);
    drawBoard(field, *target, false);
    EXPECT_EQ(pixel(target, 300, 300), second);
    EXPECT_EQ(pixel(target, 400, 300), first + rgb565(0, 0, 2));

    // Row 1, column 1 on the 14-wide board: the only 'o' cell.
    const int selected = 14 + 1;
    applyBoard({"..............", ".o............", "..............", "..............", "..............",
                "..............", "..............", "..............", "..............", ".............."});
    field.setElapsed(3);
    field.placeGift(selected, field.addGift());
    // A press without a release is enough to show the marker, and the assertion confirms it before
    // drawing. With elapsed 3 the marker shows its second frame.
    field.onButtonDown(1, field.centreX(selected), field.centreY(selected));
    ASSERT_TRUE(field.selection().markerVisible);
    drawOverlay(field, *target);
    EXPECT_EQ(pixel(target, field.cell(selected).x, field.cell(selected).y), second);
}

TEST_F(BoardDrawingTest, AnimatingGiftsLeaveTheBoardImageForTheOverlay)
{
    giftAt(100, 100, 0);
    giftAt(200, 100, 1).animating = true;

    drawBoard(field, *target, false);
    EXPECT_EQ(pixel(target, 100, 100), giftColour(0));
    EXPECT_EQ(pixel(target, 200, 100), BLANK);

    fill(target, BLANK);
    drawBoard(field, *target, true);
    EXPECT_EQ(pixel(target, 100, 100), giftColour(0));
    EXPECT_EQ(pixel(target, 200, 100), giftColour(1));

    fill(target, BLANK);
    drawOverlay(field, *target);
    EXPECT_EQ(pixel(target, 100, 100), BLANK);
    EXPECT_EQ(pixel(target, 200, 100), giftColour(1));
}

TEST_F(BoardDrawingTest, OverlayDrawsAnimatingGiftsInListOrder)
{
    giftAt(100, 100, 0).animating = true;
    giftAt(100, 100, 1).animating = true;
    giftAt(100, 100, 2).animating = true;
    drawOverlay(field, *target);
    // All three cover the same pixel, so only the gift drawn last shows, and that is expected to
    // be the list's last gift.
    EXPECT_EQ(pixel(target, 100, 100), giftColour(field.giftList().back().colour));
}

TEST_F(BoardDrawingTest, SelectionMarkerCoversTheSelectedCellUntilDeselected)
{
    applyBoard({"..............", "..............", "..............", "..............", "....0.........",
                "..............", "..............", "..............", "..............", ".............."});
    // Row 4, column 4: the '0' cell of the board above.
    const int selected = 4 * 14 + 4;
    field.placeGift(selected, field.addGift());
    const Cell& cell = field.cell(selected);
    field.onButtonDown(1, field.centreX(selected), field.centreY(selected));
    field.onButtonUp(1);
    ASSERT_EQ(field.selection().selectedCell, selected);
    drawOverlay(field, *target);
    EXPECT_EQ(pixel(target, cell.x, cell.y), SELECT);
    // The marker is 48 pixels wide: x + 47 is inside it and x + 48 is outside.
    EXPECT_EQ(pixel(target, cell.x + 47, cell.y + 47), SELECT);
    EXPECT_EQ(pixel(target, cell.x + 48, cell.y + 47), BLANK);

    field.onButtonDown(1, field.centreX(selected), field.centreY(selected));
    field.onButtonUp(1);
    // A second click on the selected cell lets go of it.
    ASSERT_EQ(field.selection().selectedCell, -1);
    fill(target, BLANK);
    drawOverlay(field, *target);
    EXPECT_EQ(pixel(target, cell.x, cell.y), BLANK);
}

// Every picture missing, as a null sprite or as one without a size: the
// board, the overlay and the border draw nothing.
TEST_F(BoardDrawingTest, MissingPicturesDrawNothing)
{
    applyBoard({"01234.........", "..............", "..............", "..............", "..............",
                "..............", "..............", ".......1......", "..............", ".............4"});
    Gift& locked = giftAt(100, 100, 3);
    locked.lock = 2;
    giftAt(150, 100, 4).kind = KIND_TELEPORT;
    giftAt(200, 100, COLOUR_RAINBOW).animating = true;
    Gift& hinted = giftAt(250, 100, 6);
    hinted.helpState = 2;
    hinted.animating = true;
    // Adds a gift at cell 0 and presses on it so the selection marker is drawn too. Together with
    // the gifts above, this reaches every picture slot: backgrounds, locks, teleport, rainbow,
    // hint, marker and border tiles.
    field.placeGift(0, field.addGift());
    field.onButtonDown(1, field.centreX(0), field.centreY(0));
    ASSERT_TRUE(field.selection().markerVisible);

    Sprite* empty = graphRegister(std::make_unique<Sprite>());
    // On each pass every slot is reassigned, first to null and then to a sprite with no size, and
    // the target must stay entirely blank.
    for (Sprite* missing : {static_cast<Sprite*>(nullptr), empty}) {
        SCOPED_TRACE(missing ? "empty sprites" : "null sprites");
        FieldPictures& p = field.pictures;
        p.field = p.select = p.teleport = p.rainbow = missing;
        p.backgrounds.fill(missing);
        p.locks.fill(missing);
        p.gifts.fill(missing);
        p.help.fill(missing);
        p.tiles.fill(missing);
        drawBoard(field, *target, true);
        drawOverlay(field, *target);
        drawBorder(field, *target);
        EXPECT_TRUE(allBlank(target));
    }
}

}  // namespace
