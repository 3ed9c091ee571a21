// The hint the player asks for: at once, on a resting board, free but in
// the quest, and in the puzzle mode a step of a solution.
#include "game/board/puzzle_search.h"
#include "support/build_folders.h"
#include "support/field_rig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

class HintTest : public ::testing::Test {
protected:
    void loadResting(const std::vector<std::string>& rows, int mode)
    {
        rig.load(rows, mode);
        rig.settle();
        rig.events.clear();
    }
    FieldRig rig;
};

// A board with layers and one move: the gifts of cells 0..3 of the first row.
const std::vector<std::string> kOneMove = { "110110120110", "120130110130" };

LevelMap contentPuzzle(int number)
{
    const std::filesystem::path source = std::filesystem::path(build_folders::content) / "levels" / "puzzle" /
                                         ("puzzle" + std::to_string(number) + ".txt");
    std::ifstream in(source, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    LevelMap map;
    std::string problem;
    EXPECT_TRUE(parseLevelText(text.str(), map, problem)) << problem;
    return map;
}

TEST_F(HintTest, ARestingBoardShowsItsMoveAtOnceAndOnlyTheQuestPaysForIt)
{
    struct Case {
        int mode, timeLeft, timeAfter;
    };
    for (const Case& c : { Case { MODE_QUEST, 30000, 25000 }, Case { MODE_QUEST, 3000, 1000 },
                           Case { MODE_QUEST, 600, 600 }, Case { MODE_ACTION, 30000, 30000 } }) {
        loadResting(kOneMove, c.mode);
        rig.field().setTimeLeft(c.timeLeft);
        const int move = rig.game.askForHint();
        ASSERT_NE(move, 0) << c.mode;
        EXPECT_EQ(move, rig.field().findMove());
        EXPECT_EQ(rig.game.hintedMove, move);
        EXPECT_EQ(rig.field().cell(pairFirst(move)).gift->helpState, 1);
        EXPECT_EQ(rig.field().cell(pairSecond(move)).gift->helpState, 1);
        EXPECT_TRUE(rig.has("sound help"));
        EXPECT_EQ(rig.field().clock().timeLeft, c.timeAfter) << c.mode << " " << c.timeLeft;
        rig.swap(pairFirst(move), pairSecond(move));
        rig.frames(2);
        EXPECT_EQ(rig.game.hintedMove, 0) << "gone once the board moves";
    }
}

TEST_F(HintTest, NoHintWhileTheBoardMovesOrTheLevelHasEnded)
{
    loadResting(kOneMove, MODE_ACTION);
    rig.swap(4, 5);  // no line: the gifts swap and go back
    ASSERT_TRUE(rig.field().currentMove().busy);
    EXPECT_EQ(rig.game.askForHint(), 0);
    rig.settle();
    rig.game.won = true;
    EXPECT_EQ(rig.game.askForHint(), 0);
    EXPECT_FALSE(rig.has("sound help"));
}

// The puzzle's hint is a step toward clearing the board, not merely the
// first line the board offers; a board that cannot be cleared says so.
TEST_F(HintTest, APuzzleHintIsTheFirstStepOfASolutionOrSaysThereIsNone)
{
    rig.load(contentPuzzle(2), MODE_PUZZLE);
    rig.settle();
    const int move = rig.game.askForHint();
    ASSERT_NE(move, 0);
    PuzzleBoard board;
    const Position after = board.play(rig.field().toLevelMap(), { pairFirst(move), pairSecond(move) });
    EXPECT_NE(after.outcome, Outcome::Stuck);
    EXPECT_EQ(solvePuzzle(board, after.board, 10).solved, true) << "the hint leads to a solution";

    loadResting({ "010010020010" }, MODE_PUZZLE);
    EXPECT_EQ(rig.game.askForHint(), 0);
    EXPECT_TRUE(rig.has("tip 4")) << "the player is told no way on was found";
}

}  // namespace
