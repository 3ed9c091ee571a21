/*
 * Tests how drags and clicks on the board become selections and swaps. Each test loads a fresh
 * FieldRig in puzzle mode, drives it through drag, click or swap, and checks the sounds it
 * records, the selection and whether a move is busy.
 */
#include "support/field_rig.h"

#include <gtest/gtest.h>

namespace {

// Three characters per cell give a three-by-three board, so cell 4 is the centre and has a
// neighbour on every side.
const std::vector<std::string> BOARD = {
    "010020030",
    "030040010",
    "020010040",
};

struct Drag {
    int cell, dx, dy;
    bool swaps;
};

TEST(Input, DragsPickTheirTargetBeyondTwentyPixels)
{
    // Twenty pixels is not enough and twenty-one is; cell 1 dragged up and cell 2 dragged right
    // point off the board, so neither swaps.
    const Drag drags[] = {
        {4, 20, 0, false}, {4, 21, 0, true}, {4, -21, 0, true}, {4, 0, 21, true},
        {4, 0, -20, false}, {1, 0, -30, false}, {2, 30, 0, false}, {4, 25, 40, true},
    };
    for (const Drag& d : drags) {
        SCOPED_TRACE(testing::Message() << d.cell << " by " << d.dx << "," << d.dy);
        FieldRig rig;
        rig.load(BOARD, MODE_PUZZLE);
        rig.drag(d.cell, d.dx, d.dy);
        EXPECT_EQ(rig.has("sound swap"), d.swaps);
        EXPECT_EQ(rig.field().currentMove().busy, d.swaps);
    }
}

TEST(Input, HorizontalDragWinsAndSwapsWithTheRightNeighbour)
{
    FieldRig rig;
    rig.load(BOARD, MODE_PUZZLE);
    // The drag goes further down (40) than right (25), yet the asserted partner is 5, the right
    // neighbour.
    rig.drag(4, 25, 40);
    EXPECT_EQ(rig.field().cell(4).swapPartner, 5);
}

TEST(Input, SecondClickDeselectsAndHolesKeepTheSelection)
{
    FieldRig rig;
    // Cell 2, "#  ", is a hole.
    rig.load({"010020#  ", "030042010"}, MODE_PUZZLE);
    rig.click(0);
    EXPECT_EQ(rig.field().selection().selectedCell, 0);
    EXPECT_TRUE(rig.field().selection().markerVisible);
    rig.click(2);  // a hole
    rig.click(4);  // a locked gift
    EXPECT_EQ(rig.field().selection().selectedCell, 0);
    rig.click(0);
    EXPECT_EQ(rig.field().selection().selectedCell, -1);
    EXPECT_FALSE(rig.field().selection().markerVisible);
    EXPECT_FALSE(rig.field().cell(0).gift->selected);
}

TEST(Input, ClickOnAFarGiftMovesTheSelection)
{
    FieldRig rig;
    rig.load(BOARD, MODE_PUZZLE);
    rig.click(0);
    rig.click(8);
    EXPECT_EQ(rig.field().selection().selectedCell, 8);
    EXPECT_FALSE(rig.field().currentMove().busy);
    rig.click(0, 2);
    EXPECT_EQ(rig.field().selection().selectedCell, -1);
}

TEST(Input, DragOntoALockedNeighbourSwapsBackWithNothingMoved)
{
    FieldRig rig;
    rig.load({"010021030", "030040010"}, MODE_PUZZLE);
    const std::string before = rig.grid();
    rig.drag(0, 30, 0);
    EXPECT_FALSE(rig.has("sound swap"));
    rig.settle();
    EXPECT_TRUE(rig.has("sound swapback"));
    EXPECT_EQ(rig.grid(), before);
}

TEST(Input, ClicksWhileBusyAreIgnored)
{
    FieldRig rig;
    rig.load(BOARD, MODE_PUZZLE);
    // The swap leaves the move busy, so the click that follows must not select cell 6.
    rig.swap(0, 1);
    rig.click(6);
    EXPECT_EQ(rig.field().selection().selectedCell, -1);
}

}  // namespace
