// How long each part of the board's state lives: a level's play begins
// with every map, the player's selection with every level, a move's
// counters with every move and a frame's flags with every frame.
#include "support/field_rig.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

// Two moves, one in each of the first two rows (cells 2-3 and 7-8); cell
// 14 is a gift to select.
const std::vector<std::string> kTwoMoves = { "010010020010050", "030030040030060", "050060050060050" };

// A puzzle board after one move, some rest and a selection.
void playOneMoveAndSelect(FieldRig& rig)
{
    rig.load(kTwoMoves, MODE_PUZZLE);
    rig.swap(2, 3);
    rig.settle();
    rig.frames(10);
    rig.click(14);
}

TEST(FieldState, EachMomentBeginsTheStateItOwnsAnew)
{
    enum class Elapsed { Zero, Kept, Grown };
    struct Case {
        const char* moment;
        std::function<void(FieldRig&)> happen;
        Elapsed elapsed;
        std::size_t undoSteps;
        int selected;
        bool rested;
    };
    const Case cases[] = {
        { "a frame", [](FieldRig& rig) { rig.frames(1); }, Elapsed::Grown, 1, 14, true },
        { "an undo", [](FieldRig& rig) { rig.game.undo(); }, Elapsed::Kept, 0, 14, true },
        { "a move", [](FieldRig& rig) { rig.swap(7, 8); rig.settle(); }, Elapsed::Grown, 2, -1, true },
        { "a level", [](FieldRig& rig) { rig.load(kTwoMoves, MODE_PUZZLE); }, Elapsed::Zero, 0, -1, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        FieldRig rig;
        playOneMoveAndSelect(rig);
        const GameField& field = rig.field();
        ASSERT_EQ(field.selection().selectedCell, 14);
        const int before = field.levelPlay().elapsed;
        c.happen(rig);
        const int elapsed = field.levelPlay().elapsed;
        switch (c.elapsed) {
        case Elapsed::Zero: EXPECT_EQ(elapsed, 0); break;
        case Elapsed::Kept: EXPECT_EQ(elapsed, before); break;
        case Elapsed::Grown: EXPECT_GT(elapsed, before); break;
        }
        EXPECT_EQ(field.levelPlay().undoHistory.size(), c.undoSteps);
        EXPECT_EQ(field.selection().selectedCell, c.selected);
        EXPECT_EQ(field.selection().markerVisible, c.selected >= 0);
        EXPECT_EQ(field.lastFrame().rested, c.rested);
        EXPECT_EQ(field.currentMove().removedThisMove, 0) << "at rest no move is under way";
        EXPECT_EQ(field.currentMove().scoringSteps, 0);
    }
}

// The second move counts its own clearings and steps, none of the first's.
TEST(FieldState, AMoveCountsOnlyItsOwnClearings)
{
    FieldRig rig;
    rig.load(kTwoMoves, MODE_PUZZLE);
    for (const auto& [a, b] : { std::pair { 2, 3 }, std::pair { 7, 8 } }) {
        SCOPED_TRACE(a);
        rig.swap(a, b);
        for (int n = 0; n < 200 && rig.field().currentMove().scoringSteps == 0; ++n)
            rig.frames(1);
        EXPECT_EQ(rig.field().currentMove().removedThisMove, 3);
        EXPECT_EQ(rig.field().currentMove().scoringSteps, 1);
        rig.settle();
        EXPECT_EQ(rig.field().currentMove().removedThisMove, 0);
    }
}

// A frame's landing is heard in the next frame once, not again.
TEST(FieldState, AFrameTellsItsLandingOnce)
{
    FieldRig rig;
    rig.load({ "010020010010", "0.00.00.00.0", "030040050020" }, MODE_PUZZLE);
    rig.field().gravityAnimated();
    for (int n = 0; n < 200 && !rig.field().lastFrame().landed; ++n)
        rig.frames(1);
    ASSERT_TRUE(rig.field().lastFrame().landed);
    rig.frames(5);
    EXPECT_EQ(rig.count("sound fall"), 1);
}

}  // namespace
