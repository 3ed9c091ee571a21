// The level's counters the play state keeps for "levelcomplete": moves,
// the longest cascade and the largest group, on small puzzle boards.
#include "support/field_rig.h"

#include <gtest/gtest.h>

namespace {

struct Situation {
    const char* name;
    std::vector<std::string> board;
    int a, b;  // the swap
    LevelStats expected;
};

TEST(LevelStats, CountMovesCascadesAndGroups)
{
    const Situation situations[] = {
        { "a line of three", { "010010020030040", "030040010040020" }, 2, 7, { 1, 1, 3 } },
        { "a line of five", { "010010020010010", "030040010040020" }, 2, 7, { 1, 1, 5 } },
        // The row cleared, the column left of it falls into a line of three.
        { "a cascade", { "050020030", "010010040", "050030010", "050040020" }, 5, 8, { 1, 2, 3 } },
        { "a swap that goes back", { "010010020030040", "030040010040020" }, 0, 5, { 0, 0, 0 } },
    };
    for (const Situation& s : situations) {
        SCOPED_TRACE(s.name);
        FieldRig rig;
        rig.load(s.board, MODE_PUZZLE);
        rig.swap(s.a, s.b);
        rig.settle();
        const LevelStats& got = rig.game.stats;
        EXPECT_EQ(got.moves, s.expected.moves);
        EXPECT_EQ(got.longestCascade, s.expected.longestCascade);
        EXPECT_EQ(got.largestGroup, s.expected.largestGroup);
    }
}

TEST(LevelStats, AnAngleOfTwoLinesIsOneGroupAndALevelStartCountsAfresh)
{
    FieldRig rig;
    // Colour 1 at the corner completes a row and a column at once: five gifts.
    rig.load({ "010010020010", "040050010060", "030060010070", "050070040020" }, MODE_PUZZLE);
    rig.swap(2, 3);
    rig.settle();
    EXPECT_EQ(rig.game.stats.largestGroup, 5);
    EXPECT_EQ(rig.game.stats.moves, 1);
    rig.load({ "010010020030040", "030040010040020" }, MODE_PUZZLE);
    EXPECT_EQ(rig.game.stats.moves, 0);
    EXPECT_EQ(rig.game.stats.largestGroup, 0);
}

}  // namespace
