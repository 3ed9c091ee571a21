/*
 * Checks how the board finds and clears matches, using a FieldRig. The rig loads rows of
 * three-character cells, swaps two cells, then runs frames until an event is recorded or the board
 * settles. Each test then reads the recorded event strings, the scorer and the printed grid. The
 * cases cover lines of four and five, a puzzle board that leaves gaps, an L whose corner counts
 * twice, a chained gift, bad gifts with and without a player's swap, a swap back, and the square
 * matches of the cube mode.
 */
#include "foundation/game_random.h"
#include "support/field_rig.h"

#include <gtest/gtest.h>

namespace {

// Frames until an event has happened (at most 10 s).
void runUntil(FieldRig& rig, const std::string& event)
{
    // Fifty frames per second, so 500 frames is the 10 s limit; rig.has looks through the events
    // recorded so far.
    for (int n = 0; n < 500 && !rig.has(event); ++n)
        rig.frames(1);
    ASSERT_TRUE(rig.has(event)) << event;
}

// Three rows of five cells; swap(2, 7) exchanges cell 2 with cell 7 directly below it (7 = 2 + 5).
const std::vector<std::string> LINE_OF_FOUR = {
    "010010020010030",
    "030040010040020",
    "050030050030050",
};

TEST(Matches, LineOfFourClearsAllFourAndScores80)
{
    FieldRig rig;
    rig.load(LINE_OF_FOUR);
    rig.swap(2, 7);
    runUntil(rig, "sound row");
    EXPECT_EQ(rig.scorer().score, 80);
    // One score popup for each of the four cleared gifts.
    EXPECT_EQ(rig.starting("effect SpawnScorePopup").size(), 4u);
}

TEST(Matches, PuzzleBoardKeepsTheGapsAndScoresNothing)
{
    FieldRig rig;
    rig.load(LINE_OF_FOUR, MODE_PUZZLE);
    rig.swap(2, 7);
    rig.settle();
    // In the puzzle mode the four cleared cells stay empty ("0.0") and nothing falls in. The row
    // sound still plays, no points are given, and 15 − 4 = 11 gifts remain.
    EXPECT_EQ(rig.grid(), "0.00.00.00.0030\n030040020040020\n050030050030050\n");
    EXPECT_EQ(rig.scorer().score, 0);
    EXPECT_TRUE(rig.has("sound row"));
    EXPECT_EQ(rig.field().giftList().size(), 11u);
}

TEST(Matches, LineOfFiveOverAScoreCell)
{
    FieldRig rig;
    rig.load({"310010020010010", "030040010040020", "050030050030050"});
    rig.swap(2, 7);
    runUntil(rig, "sound row");
    EXPECT_EQ(rig.scorer().score, 620);
    // The line also took the first cell's layer, leaving none.
    EXPECT_EQ(rig.field().levelPlay().layers, 0);
    EXPECT_TRUE(rig.has("sound bonus_score"));
    EXPECT_TRUE(rig.has("effect SpawnFlyingCell 274 94 2 0 0"));
    EXPECT_TRUE(rig.has("effect SpawnGlow 274 94 0"));
}

TEST(Matches, CornerOfAnLIsClearedTwice)
{
    FieldRig rig;
    rig.load({"010020030040050", "010030040050020", "020010010030040", "010040050020030"});
    rig.swap(10, 15);
    runUntil(rig, "sound row");
    EXPECT_EQ(rig.scorer().score, 150);  // five gifts, a = 3
    // The corner gift sits in both lines of the L, so five gifts give six bursts.
    EXPECT_EQ(rig.starting("effect SpawnGiftBurst").size(), 6u);
    EXPECT_EQ(rig.scorer().gems, 1);
    EXPECT_EQ(rig.starting("effect SpawnGem").size(), 1u);
    // The last character of the gem event is checked, along with its count.
    EXPECT_EQ(rig.starting("effect SpawnGem").front().back(), '2');
}

TEST(Matches, ChainedGiftLosesOneChainAndStays)
{
    FieldRig rig;
    rig.load({"012010020", "030040010"}, MODE_PUZZLE);
    rig.swap(2, 5);
    rig.settle();
    EXPECT_TRUE(rig.has("sound block"));
    EXPECT_TRUE(rig.has("effect SpawnChunks 274 94 1"));
    EXPECT_TRUE(rig.has("effect SpawnGiftBurst 274 94 7"));
    EXPECT_EQ(rig.grid(), "0110.00.0\n030040020\n");
}

TEST(Matches, BadLineOfThePlayersSwapAddsLayers)
{
    FieldRig rig;
    // The split literal only sets cell 7 apart; it is one row string.
    rig.load({"0b00b0020030040", "030040" "0b0" "010020"});
    rig.swap(2, 7);
    runUntil(rig, "sound row");
    // The player's own swap made the bad line: three bad sounds, three layers added, the first
    // three cells' backgrounds set to 1, and no points.
    EXPECT_EQ(rig.count("sound bad"), 3);
    EXPECT_EQ(rig.field().levelPlay().layers, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rig.field().cell(i).background, 1);
    EXPECT_EQ(rig.scorer().score, 0);
    // The bad line's step queued nothing: the chain it leaves is none, so a
    // line the move clears next is paid in full, not less.
    EXPECT_EQ(rig.scorer().chain, 0);
    // With the chain at 0, three cells queued and scored in one step earn the full 30.
    rig.scorer().score = 0;
    for (int cell : {5, 6, 7})
        rig.scorer().queueScore(cell);
    rig.scorer().scoreStep(0, {});
    EXPECT_EQ(rig.scorer().score, 30);
}

// Two lines clear beneath two bad gifts, which fall beside a third: the
// bad line of that cascade scores and takes no layer.
TEST(Matches, BadGiftInACascadeScores)
{
    FieldRig rig;
    // Seeds the shared generator so the refill is the same on every run and the counts below stay
    // fixed.
    gameRandom.seed(1);  // the refill's gifts
    rig.load({"0b00b0030", "010020040", "010020030", "0100200b0"});
    rig.settle();
    EXPECT_EQ(rig.count("sound badremove"), 3);
    EXPECT_EQ(rig.field().levelPlay().layers, 0);
    for (const char* popup : {"effect SpawnScorePopup 274 238 100", "effect SpawnScorePopup 322 238 100",
                              "effect SpawnScorePopup 370 238 100"})
        EXPECT_EQ(rig.count(popup), 1) << popup;
}

TEST(Matches, EqualColoursSwapBack)
{
    FieldRig rig;
    // Swapping two gifts of one colour makes no line. The swap goes back with its tip, the grid is
    // unchanged and no undo snapshot is taken.
    rig.load({"010010020", "030040050"}, MODE_PUZZLE);
    const std::string before = rig.grid();
    rig.swap(0, 1);
    rig.settle();
    EXPECT_TRUE(rig.has("sound swapback"));
    EXPECT_TRUE(rig.has("tip 3"));
    EXPECT_EQ(rig.grid(), before);
    EXPECT_TRUE(rig.field().levelPlay().undoHistory.empty());
}

TEST(Matches, CubeSquaresOverlapping)
{
    FieldRig rig;
    // Two 2×2 squares of colour 1 overlap on cells 1 and 4. All six cells of the top two rows die,
    // while cell 6 below stays idle.
    rig.load({"010010010", "010010010", "020030020"}, MODE_CUBE);
    EXPECT_TRUE(rig.field().findMatches());
    for (int i : {0, 1, 2, 3, 4, 5})
        EXPECT_EQ(rig.field().cell(i).gift->state, GIFT_DYING) << i;
    EXPECT_EQ(rig.field().cell(6).gift->state, GIFT_IDLE);
    // The tally counts each square's four cells, so the shared cells count twice: 4 + 4 = 8.
    EXPECT_EQ(rig.field().stepTallies().colourTally[1], 8);  // two squares of four
}

TEST(Matches, LineOfThreeIsNoSquareInTheCubeMode)
{
    FieldRig rig;
    // A row of three is no match here, and hasLine agrees.
    rig.load({"010010010", "020030040"}, MODE_CUBE);
    EXPECT_FALSE(rig.field().findMatches());
    EXPECT_FALSE(rig.field().hasLine());
}

}  // namespace
