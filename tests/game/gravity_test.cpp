/*
 * Tests of the game field over a FieldRig loaded from text rows, three characters per cell: how
 * gifts fall, stop at holes and locks, and are born; fall speed and growth; bonus odds; how
 * ensureMove either finds a move or ends the level; how a cascade that never rests still ends; and
 * how prepareBoard leaves the board. Tests whose outcome depends on random draws seed gameRandom
 * first, so earlier tests cannot change what they draw.
 */
#include "foundation/game_random.h"
#include "support/field_rig.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>

namespace {

// Rows of empty plain cells.
std::vector<std::string> emptyBoard(int width, int height)
{
    // One row is width copies of the three-character empty cell, repeated height times;
    // emptyBoard(14, 3) gives three rows of 42 characters.
    std::string row;
    for (int i = 0; i < width; ++i)
        row += "0.0";
    return std::vector<std::string>(static_cast<std::size_t>(height), row);
}

// A one-column board, so cell i is row i. The hole in row 1 holds the gift of row 0 in place. The
// colour-2 gift in row 2 drops into the empty row 3, and a newborn grows in row 2. Both moving
// cells are marked busy.
TEST(Gravity, HoleStopsFallingAndCellsBelowAreBorn)
{
    FieldRig rig;
    rig.load({"010", "#  ", "020", "0.0"});
    rig.field().gravityAnimated();
    const GameField& f = rig.field();
    EXPECT_EQ(f.cell(0).gift->state, GIFT_IDLE);  // above the hole
    EXPECT_EQ(f.cell(3).gift->colour, 2);  // fell from row 2
    EXPECT_EQ(f.cell(3).gift->state, GIFT_FALLING);
    EXPECT_EQ(f.cell(2).gift->state, GIFT_GROWING);
    EXPECT_TRUE(f.cell(2).busy && f.cell(3).busy);
}

// Puzzle mode still lets gifts fall but gives birth to none, so row 2 stays empty.
TEST(Gravity, PuzzleModeLeavesCellsEmpty)
{
    FieldRig rig;
    rig.load({"010", "#  ", "020", "0.0"}, MODE_PUZZLE);
    rig.field().gravityAnimated();
    EXPECT_EQ(rig.field().cell(2).gift, nullptr);
    EXPECT_EQ(rig.field().cell(3).gift->colour, 2);
}

// The gift in row 1 has lock 1. It stays put, and the gift above cannot pass it. The empty row
// below gets a newborn instead.
TEST(Gravity, LockedGiftNeitherFallsNorLetsGiftsPass)
{
    FieldRig rig;
    rig.load({"010", "021", "0.0"});
    rig.field().gravityAnimated();
    const GameField& f = rig.field();
    EXPECT_EQ(f.cell(0).gift->colour, 1);
    EXPECT_EQ(f.cell(0).gift->state, GIFT_IDLE);
    EXPECT_EQ(f.cell(1).gift->lock, 1);
    EXPECT_EQ(f.cell(2).gift->state, GIFT_GROWING);
}

// Cell indices are row * 14 + column, so 31 is row 2, column 3. Its timer is set further below
// zero than the top-left cell's. Every newborn starts at width 0.
TEST(Gravity, BirthsWaitInAWaveFromTheTopLeft)
{
    FieldRig rig;
    rig.load(emptyBoard(14, 3));
    rig.field().gravityAnimated();
    EXPECT_EQ(rig.field().cell(0).gift->timer, -50);
    EXPECT_EQ(rig.field().cell(2 * 14 + 3).gift->timer, -225);
    EXPECT_EQ(rig.field().cell(0).gift->width, 0.0f);
}

// The speed rises by 0.01 over 20 ms. From 0.69, 40 ms would give 0.71, but the speed is capped at
// 0.7. With the target one unit below, update returns true and the gift goes idle.
TEST(Gravity, FallSpeedGrowsAndIsLimited)
{
    FieldRig rig;
    rig.load({"010", "0.0", "0.0", "0.0"}, MODE_PUZZLE);
    rig.field().gravityAnimated();
    Gift& gift = *rig.field().cell(3).gift;
    EXPECT_FLOAT_EQ(gift.vy, 3 * FieldRig::FALL_VELOCITY);
    gift.update(20);
    EXPECT_FLOAT_EQ(gift.vy, 3 * FieldRig::FALL_VELOCITY + 0.01f);
    gift.vy = 0.69f;
    gift.target = 10000.0f;
    gift.update(40);
    EXPECT_FLOAT_EQ(gift.vy, 0.7f);
    gift.target = gift.y + 1.0f;
    EXPECT_TRUE(gift.update(20)) << "landed";
    EXPECT_EQ(gift.state, GIFT_IDLE);
}

// Nothing is animated here. The top row's gifts land in the bottom row at once, each placed at its
// cell's centre.
TEST(Gravity, InstantGravityMovesEveryGiftDown)
{
    FieldRig rig;
    rig.load({"011", "0.0", "0.0"}, MODE_PUZZLE);
    rig.field().gravityInstant();
    EXPECT_EQ(rig.grid(), "0.0\n0.0\n011\n");
    EXPECT_FLOAT_EQ(rig.field().cell(2).gift->y, static_cast<float>(rig.field().centreY(2)));
}

// Zeroing the timer starts growth now. After 240 ms the width is 15% over 44 and the birth sound
// has played. After 61 ms more it settles at 44.
TEST(Gravity, GrowingOvershootsAndSettles)
{
    FieldRig rig;
    rig.load({"0.0"});
    rig.field().gravityAnimated();
    Gift& gift = *rig.field().cell(0).gift;
    gift.timer = 0;
    gift.update(240);
    EXPECT_NEAR(gift.width, 44.0f * 1.15f, 0.01f);
    EXPECT_TRUE(rig.has("sound birth"));
    gift.update(61);
    EXPECT_FLOAT_EQ(gift.width, 44.0f);
    EXPECT_EQ(gift.state, GIFT_IDLE);
}

// With 1000 set for setting 1, every gift is a rainbow. With 1000 set for setting 0, every gift
// teleports. makeGift(true) still gives an ordinary gift.
TEST(MakeGift, BonusChancesOfAThousand)
{
    FieldRig rig;
    rig.load({"010"});
    rig.field().setBonusSetting(1, 1000);
    for (int n = 0; n < 20; ++n)
        EXPECT_EQ(rig.field().makeGift(false).kind, KIND_RAINBOW);
    rig.field().setBonusSetting(1, 0);
    rig.field().setBonusSetting(0, 1000);
    for (int n = 0; n < 20; ++n)
        EXPECT_EQ(rig.field().makeGift(false).kind, KIND_TELEPORT);
    EXPECT_EQ(rig.field().makeGift(true).kind, KIND_ORDINARY);
}

// Four different colours on two rows of two cells leave no move. ensureMove gives up, wins the
// level and fills progress up to the goal of 900.
TEST(EnsureMove, GivesUpAndWinsTheLevel)
{
    FieldRig rig;
    rig.load({"010020", "030040"}, MODE_ACTION);
    rig.scorer().goal = 900;
    rig.field().ensureMove();
    EXPECT_TRUE(rig.game.won);
    EXPECT_TRUE(rig.has("won"));
    EXPECT_FLOAT_EQ(rig.scorer().progress, 900.0f);
}

TEST(EnsureMove, RecoloursGrowingGiftsUntilAMoveExists)
{
    FieldRig rig;
    rig.load({"010010020030", "040050040050"}, MODE_ACTION);
    Gift& growing = *rig.field().cell(2).gift;
    growing.state = GIFT_GROWING;
    gameRandom.seed(11);  // the outcome must not hang on what earlier tests drew
    rig.field().ensureMove();
    EXPECT_FALSE(rig.game.won);
    // It stops at a move, or at a line the board will resolve itself.
    EXPECT_TRUE(rig.field().findMove() != 0 || rig.field().hasLine());
}

// Boards on which every refill forms a line again: the cascade has to end
// all the same, as a board without a move does.
struct EndlessCascade {
    const char* name;
    std::vector<std::string> rows;
    std::array<std::uint8_t, GIFT_SETTINGS> gifts;
    int mode;
};

// Lets gtest name a failing parameter by its name field.
void PrintTo(const EndlessCascade& board, std::ostream* out) { *out << board.name; }

class CascadeThatNeverRests : public testing::TestWithParam<EndlessCascade> {};

// The goal is far out of reach, so only the end of a never-resting cascade can win the level.
// Refills stay within MAX_CASCADE_REFILLS + 1.
TEST_P(CascadeThatNeverRests, EndsTheLevelAsABoardWithoutAMove)
{
    const EndlessCascade& board = GetParam();
    FieldRig rig;
    LevelMap map = boardFromText(board.rows);
    map.gifts = board.gifts;
    rig.load(map, board.mode);
    rig.scorer().goal = 1000000;
    gameRandom.seed(GameRandom::kStartState);
    rig.settle();
    EXPECT_TRUE(rig.game.won);
    EXPECT_LE(rig.field().currentMove().refillsThisMove, MAX_CASCADE_REFILLS + 1);
    if (board.mode != MODE_QUEST) {
        EXPECT_FLOAT_EQ(rig.scorer().progress, 1000000.0f);
    }
    EXPECT_NE(rig.folder.read("gerr.log").find("never comes to rest"), std::string::npos);
}

// Three cells walled in by holes, with a line ready: no swap there can
// ever make a move, so each refill is recoloured until it forms a line.
const std::vector<std::string> kWalledStrip = {"#  #  #  #  #  ", "#  010010010#  ", "#  #  #  #  #  "};

// The last argument turns each board's name field into its test name.
INSTANTIATE_TEST_SUITE_P(
    Boards, CascadeThatNeverRests,
    testing::Values(
        EndlessCascade{"WalledStripAction", kWalledStrip, {1, 0, 1, 0, 1, 1, 1, 1, 0, 0}, MODE_ACTION},
        EndlessCascade{"WalledStripQuest", kWalledStrip, {1, 1, 1, 1, 1, 1, 0, 0, 0, 0}, MODE_QUEST},
        EndlessCascade{"OneColourCube", {"000000000", "000000000", "000000000"}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                       MODE_CUBE}),
    [](const testing::TestParamInfo<EndlessCascade>& info) { return std::string(info.param.name); });

// 14 by 10 cells give 140 gifts, with no line left on the board and at least one move.
TEST(PrepareBoard, LeavesNoLineAndAMove)
{
    FieldRig rig;
    rig.load(emptyBoard(14, 10));
    gameRandom.seed(7);
    rig.field().fillEmptyCells();
    rig.field().prepareBoard();
    EXPECT_FALSE(rig.field().hasLine());
    EXPECT_NE(rig.field().findMove(), 0);
    EXPECT_EQ(rig.field().giftList().size(), 140u);
}

// With one colour allowed, every 4 by 3 board keeps forming lines. That is logged, and all 12
// gifts are kept.
TEST(PrepareBoard, OneColourLevelEndsWithOneReport)
{
    FieldRig rig;
    LevelMap map = boardFromText(emptyBoard(4, 3));
    map.gifts = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    rig.load(map);
    rig.field().fillEmptyCells();
    rig.field().prepareBoard();
    EXPECT_EQ(rig.field().giftList().size(), 12u);
    const std::string log = rig.folder.read("gerr.log");
    EXPECT_NE(log.find("keeps forming lines"), std::string::npos);
    EXPECT_EQ(log.find("cannot give a board"), std::string::npos);
}

}  // namespace
