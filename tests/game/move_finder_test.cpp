/*
 * Checks that findMove gives the expected cell pair for row, column, two-row, two-column and cube
 * patterns, and 0 when nothing fits or locks block the gap. It also checks that the move it finds
 * really completes a line. Hint tests use 50 frames a second to check when a hint shows, how long
 * it plays, and what holds it back or restarts it. The last tests cover a board with no moves
 * ending its level once, a quest failing when time runs out, and a quest won by clearing the last
 * layer.
 */
#include "support/field_rig.h"

#include <gtest/gtest.h>

namespace {

// One board, the mode to load it in, and the move findMove must return, as a pairOf value or 0 for
// none.
struct MoveCase {
    const char* name;
    std::vector<std::string> board;
    int mode;
    int move;
};

TEST(FindMove, FamiliesAndPatterns)
{
    // The locked cases show a lock in the gap or on the first gift stops the line modes from
    // finding a move, while the cube mode finds its move despite locks.
    const MoveCase cases[] = {
        {"row X _ X X", {"010020010010"}, MODE_QUEST, pairOf(1, 0)},
        {"row X X _ X", {"010010020010"}, MODE_QUEST, pairOf(2, 3)},
        {"row X X _ X, gap locked", {"010010021010"}, MODE_QUEST, 0},
        {"row X _ X X, first locked", {"011020010010"}, MODE_QUEST, 0},
        {"column X _ X X", {"010", "020", "010", "010"}, MODE_QUEST, pairOf(1, 0)},
        {"two columns, X X / . X low", {"010020", "010030", "040010"}, MODE_QUEST, pairOf(4, 5)},
        {"two columns, right X X", {"010020", "030010", "040010"}, MODE_QUEST, pairOf(1, 0)},
        {"two columns, second colour", {"010020", "020030", "020040"}, MODE_QUEST, pairOf(0, 1)},
        {"two rows, X X below", {"010020040", "030010010"}, MODE_QUEST, pairOf(3, 0)},
        {"two rows, locked blocks", {"011020040", "030010010"}, MODE_QUEST, 0},
        {"nothing", {"010020", "030040"}, MODE_QUEST, 0},
        {"cube X X / X Y / Z X", {"010010", "010020", "030010"}, MODE_CUBE, pairOf(5, 3)},
        {"cube A first pattern", {"020010", "010030", "010010"}, MODE_CUBE, pairOf(3, 1)},
        {"cube B pattern", {"010020010", "010010030"}, MODE_CUBE, pairOf(2, 1)},
        {"cube ignores locks", {"011020011", "011011030"}, MODE_CUBE, pairOf(2, 1)},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        FieldRig rig;
        rig.load(c.board, c.mode);
        // The exact pairOf value is compared, so the order of the two cells matters: pairOf(1, 0)
        // and pairOf(0, 1) are expected in different cases.
        EXPECT_EQ(rig.field().findMove(), c.move);
    }
}

TEST(FindMove, EveryLineMoveCompletesALine)
{
    FieldRig rig;
    rig.load({"010020030010040", "020010040030010", "030040010020030", "010030020040020"}, MODE_PUZZLE);
    const int move = rig.field().findMove();
    ASSERT_NE(move, 0);
    // Plays the found move to show it clears a line rather than swapping back.
    rig.swap(pairFirst(move), pairSecond(move));
    rig.settle();
    EXPECT_FALSE(rig.has("sound swapback"));
    EXPECT_TRUE(rig.has("sound row"));
}

// The first move's tip marks the pair at once; once its hint has played
// out, ten more seconds of rest bring the hint again.
TEST(Hint, PlaysAfterTenSecondsOfRest)
{
    FieldRig rig;
    rig.load({"010020010010", "030040050020"}, MODE_PUZZLE);
    // The first frame of a new board gives tip 0, marks the move's pair at once and plays one help
    // sound.
    rig.frames(1);
    EXPECT_TRUE(rig.has("tip 0"));
    EXPECT_EQ(rig.field().hintShown(), pairOf(1, 0)) << "the tip's two gifts are marked";
    EXPECT_EQ(rig.count("sound help"), 1);
    // It plays on: still shown 3 s later, and 10 s in all unless a move
    // comes first.
    for (int second = 1; second <= 9; ++second) {
        // 50 frames is one second; for nine seconds the pair stays marked and at least one of its
        // gifts keeps animating.
        rig.frames(50);
        EXPECT_EQ(rig.field().hintShown(), pairOf(1, 0)) << second;
        EXPECT_NE(rig.field().cell(0).gift->helpState + rig.field().cell(1).gift->helpState, 0) << second;
    }
    // The tenth second ends it.
    rig.frames(50);
    EXPECT_EQ(rig.field().hintShown(), 0) << "its time is up";
    // 498 + 2 frames after the hint ended are ten seconds at 50 frames a second; the second help
    // sound comes exactly then.
    rig.frames(498);
    EXPECT_EQ(rig.count("sound help"), 1);
    rig.frames(2);
    EXPECT_EQ(rig.count("sound help"), 2) << "ten seconds after it ended";
    EXPECT_EQ(rig.field().hintShown(), pairOf(1, 0));
    EXPECT_EQ(rig.field().cell(1).gift->helpOffset, 1);
    EXPECT_EQ(rig.field().cell(0).gift->helpOffset, 0);
}

TEST(Hint, StaysUntilTheNextMove)
{
    FieldRig rig;
    rig.load({"010020010010", "030040050020"}, MODE_PUZZLE);
    rig.frames(1);
    // A hint asked for directly stays past 3 s (150 frames) and is ended only by the next move.
    rig.field().showHint(pairOf(1, 0));
    rig.frames(150);
    EXPECT_EQ(rig.field().hintShown(), pairOf(1, 0)) << "3 s after it was asked for";
    EXPECT_NE(rig.field().cell(0).gift->helpState + rig.field().cell(1).gift->helpState, 0);
    rig.swap(1, 0);
    rig.frames(1);
    EXPECT_EQ(rig.field().hintShown(), 0) << "the move ends it";
}

TEST(Hint, WaitsWhileAHintCellIsSelected)
{
    FieldRig rig;
    rig.load({"010020010010", "030040050020"}, MODE_PUZZLE);
    // With a hint cell selected for 1200 frames (24 s), no further help plays and the selected
    // gift does not animate.
    rig.click(0);
    rig.frames(1200);
    EXPECT_EQ(rig.count("sound help"), 1) << "only the first move's tip";
    EXPECT_EQ(rig.field().cell(0).gift->helpState, 0) << "the selected gift stays still";
}

TEST(Hint, TimerRestartsWhileTheBoardIsBusy)
{
    FieldRig rig;
    rig.load({"010020010010", "030040050020"}, MODE_PUZZLE);
    rig.frames(900);
    // The swap makes no line, so the gifts go back; while they move, the timer starts again
    // instead of running on.
    rig.swap(4, 5);  // swapped back: the board is busy for a while
    rig.frames(200);
    EXPECT_EQ(rig.count("sound help"), 1) << "only the first move's tip";
    EXPECT_LT(rig.field().levelPlay().hintTimer, 8000);
}

// The board ends its level once and takes no more clicks; the level's end
// is the "no moves" one.
TEST(NoMoves, PuzzleEndsItsLevelOnceAndTakesNoClick)
{
    FieldRig rig;
    rig.load({"010020", "030040"}, MODE_PUZZLE);
    // A 2×2 board of four colours has no move; within three frames the level fails once.
    rig.frames(3);
    EXPECT_EQ(rig.count("failed"), 1);
    EXPECT_TRUE(rig.game.endedWithoutMove());
    rig.click(0);
    // The click is ignored because the level has ended.
    EXPECT_EQ(rig.field().selection().selectedCell, -1);
    EXPECT_EQ(rig.game.concludeLevel(), LevelEnd::NoMoves);
}

TEST(NoMoves, QuestFailsWhenTimeRunsOutAtRest)
{
    FieldRig rig;
    rig.load({"110020010010", "030040050020"});
    // 100 ms left at 20 ms a frame runs out within six frames.
    rig.field().setTimeLeft(100);
    rig.frames(6);
    EXPECT_TRUE(rig.game.failed);
    EXPECT_TRUE(rig.has("failed"));
}

TEST(Goal, QuestWonWhenTheLastLayerGoes)
{
    FieldRig rig;
    rig.load({"110010020010", "030040050020"});
    // Swapping cells 2 and 3 makes cells 0 to 2 one colour, and the resulting line takes the last
    // layer.
    rig.swap(2, 3);
    rig.settle();
    EXPECT_EQ(rig.count("sound done"), 1);
    EXPECT_TRUE(rig.game.won);
}

}  // namespace
