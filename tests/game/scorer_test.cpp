/*
 * Tests the scorer on a 14 x 10 board loaded through FieldRig. Cells are queued with queueScore,
 * where adding 1000, 2000 or 3000 to the cell index marks the entry's kind. One scoreStep call
 * then turns the queue into points, chain, sounds, messages, popups, gems and collector slots. The
 * tests set the scorer's public fields directly before a step and read them afterwards. addScore
 * is tested on its own for bonus lives, and collectorSlotsFor for the slots per level.
 */
#include "support/field_rig.h"

#include <gtest/gtest.h>

namespace {

// A 14 x 10 board; the scorer reads the field's mode and cell centres.
class ScorerTest : public ::testing::Test {
protected:
    // Ten rows of 42 zeros give three characters per cell across the 14 columns.
    void SetUp() override { rig.load(boardFromText(std::vector<std::string>(10, std::string(42, '0')))); }

    // Queues plain, then layered, then special entries. The cell counter runs across all three
    // loops, so every entry names a different cell, and the plain cells start at 0.
    void queue(int plain, int layered = 0, int special = 0)
    {
        int cell = 0;
        for (int n = 0; n < plain; ++n)
            rig.scorer().queueScore(cell++);
        for (int n = 0; n < layered; ++n)
            rig.scorer().queueScore(1000 + cell++);
        for (int n = 0; n < special; ++n)
            rig.scorer().queueScore(2000 + cell++);
    }

    FieldRig rig;
};

struct Example {
    const char* name;
    // The chain before the step and how many entries of each kind get queued.
    int chain, plain, layered, special;
    // The score the step must give, starting from 0, and the chain it must leave.
    int points, chainAfter;
};

TEST_F(ScorerTest, WorkedExamples)
{
    // Each plain entry is worth 10 times the step factor. A line of three at chain 0 has factor 3
    // + 0 - 2 = 1 and gives 30, and two lines of three have 6 - 2 = 4 and give 6 x 10 x 4 = 240. A
    // lone layered entry gives 10 x factor + 50. With four plain entries at factor 3 worth 120,
    // the score cell accounts for the remaining 500. In every row chainAfter is the factor less
    // one, held at 0.
    const Example examples[] = {
        {"line of three", 0, 3, 0, 0, 30, 0},
        {"cascade line of three", 1, 3, 0, 0, 60, 1},
        {"line of four", 0, 4, 0, 0, 80, 1},
        {"line of five over a score cell", 0, 4, 0, 1, 620, 2},
        {"two lines of three", 0, 6, 0, 0, 240, 3},
        // The step factor (entries + chain - 2) stays within 0..10.
        {"step factor at the cap", 8, 4, 0, 0, 400, 9},
        {"capped step factor", 9, 4, 0, 0, 400, 9},
        {"a layer alone: factor held at 0", 0, 0, 1, 0, 50, 0},
        {"a layer alone on a chain: factor 0", 1, 0, 1, 0, 50, 0},
        {"a layer alone on a longer chain: factor 1", 2, 0, 1, 0, 60, 0},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        // Score and chain are reset for each example, because the fixture is built once for the
        // whole loop.
        rig.scorer().score = 0;
        rig.scorer().chain = e.chain;
        queue(e.plain, e.layered, e.special);
        rig.scorer().scoreStep(0, {});
        EXPECT_EQ(rig.scorer().score, e.points);
        EXPECT_EQ(rig.scorer().chain, e.chainAfter);
        // The step must empty the queue, so the next example starts with nothing queued.
        EXPECT_EQ(rig.scorer().queued(), 0);
    }
}

TEST_F(ScorerTest, LayerAndBadCascadeEntries)
{
    // The popups for cells 5, 6 and 7 lie along one row, 48 apart. The plain cell's popup is
    // expected first among the popups even though it was queued last.
    rig.scorer().queueScore(1000 + 5);
    rig.scorer().queueScore(3000 + 6);
    rig.scorer().queueScore(7);
    rig.scorer().scoreStep(0, {});
    // a = 1: 10 + 50 for the layer, 100 for the bad gift, 10 plain.
    EXPECT_EQ(rig.scorer().score, 170);
    EXPECT_TRUE(rig.has("effect SpawnScorePopup 514 94 60"));
    EXPECT_TRUE(rig.has("effect SpawnScorePopup 562 94 100"));
    EXPECT_EQ(rig.starting("effect SpawnScorePopup").front(), "effect SpawnScorePopup 610 94 10");
}

TEST_F(ScorerTest, QueueHoldsEveryCellTwice)
{
    // Every cell is queued twice, so the queue must hold 2 * MAX_CELLS entries without dropping
    // any.
    for (int n = 0; n < 2 * MAX_CELLS; ++n)
        rig.scorer().queueScore(n % MAX_CELLS);
    EXPECT_EQ(rig.scorer().queued(), 2 * MAX_CELLS);
    rig.scorer().scoreStep(0, {});
    // With this many entries the factor is held at its cap of 10, so each plain entry is worth
    // 100. 28000 therefore needs all 280 entries, the 140 cells twice.
    EXPECT_EQ(rig.scorer().score, 280 * 100);
}

TEST_F(ScorerTest, StepSoundsAndComboMessages)
{
    struct Case {
        int steps;
        const char* sound;
        int message;
    };
    // The sound climbs from row to row5 with the step count and then stays there. Messages come
    // only at the even counts 2, 4, 6 and 8, and none on odd counts or past 8.
    const Case cases[] = {
        {0, "sound row", -1},  {1, "sound row3", -1}, {2, "sound row4", MESSAGE_COMBO},
        {3, "sound row5", -1}, {4, "sound row5", MESSAGE_SUPERCOMBO}, {5, "sound row5", -1},
        {6, "sound row5", MESSAGE_ULTRACOMBO}, {7, "sound row5", -1}, {8, "sound row5", MESSAGE_UNBELIEVABLE},
        {9, "sound row5", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        rig.events.clear();
        // Reset to -1 so that a case setting no message shows -1 rather than the previous case's
        // message.
        rig.scorer().messageType = -1;
        rig.scorer().scoreStep(c.steps, {});
        ASSERT_FALSE(rig.events.empty());
        // Exactly one row sound per step.
        EXPECT_EQ(rig.starting("sound row"), std::vector<std::string> {c.sound});
        EXPECT_EQ(rig.scorer().messageType, c.message);
    }
}

TEST_F(ScorerTest, GemsByColourTally)
{
    ColourTallies tallies;
    tallies.colourTally[2] = 4;
    // colourMean packs x + 1000 * y, so the gem spawns at 300, 120. A tally of 4 gives a size-1
    // gem and 5 gives a size-2 gem, and only the bigger one fills a collector slot.
    tallies.colourMean[2] = 300 + 1000 * 120;
    tallies.colourTally[3] = 5;
    tallies.colourMean[3] = 400 + 1000 * 200;
    rig.scorer().scoreStep(0, tallies);
    EXPECT_TRUE(rig.has("effect SpawnGem 300 120 1"));
    EXPECT_TRUE(rig.has("effect SpawnGem 400 200 2"));
    EXPECT_EQ(rig.scorer().gems, 2);
    EXPECT_EQ(rig.scorer().collectorFilled, 1);
    EXPECT_TRUE(rig.has("effect SpawnSparkle 360 40"));
}

TEST_F(ScorerTest, FullCollectorGivesTheBonusOnce)
{
    rig.scorer().collectorFilled = 2;  // of 3 on level 1
    // The first step fills the last slot and pays COLLECTOR_BONUS. The second still counts a gem,
    // but with the collector full it adds neither a slot nor a second bonus. Nothing is queued, so
    // the bonus is the only score.
    for (int step = 0; step < 2; ++step) {
        ColourTallies tallies;
        tallies.colourTally[0] = 6;
        rig.scorer().scoreStep(0, tallies);
    }
    EXPECT_EQ(rig.scorer().score, COLLECTOR_BONUS);
    EXPECT_EQ(rig.scorer().gems, 2);
    EXPECT_EQ(rig.scorer().collectorFilled, 3);
    EXPECT_EQ(rig.scorer().messageType, MESSAGE_GEMBONUS);
}

// A colour cleared four times in a step (eight in the cube mode) gives a
// small gem; more give a big one, which also fills a collector slot.
TEST_F(ScorerTest, AGemNeedsFourOfAColourOrEightInTheCubeMode)
{
    struct Case {
        int mode, tally;
        int gems;
        const char* spawned;  // nullptr for no gem
        int collected;
    };
    // In MODE_QUEST a tally of 4 makes a small gem and 5 a big one; MODE_CUBE doubles both
    // thresholds to 8 and 9.
    const Case cases[] = {
        {MODE_QUEST, 3, 0, nullptr, 0},
        {MODE_QUEST, 4, 1, "effect SpawnGem 300 120 1", 0},
        {MODE_QUEST, 5, 1, "effect SpawnGem 300 120 2", 1},
        {MODE_CUBE, 4, 0, nullptr, 0},
        {MODE_CUBE, 7, 0, nullptr, 0},
        {MODE_CUBE, 8, 1, "effect SpawnGem 300 120 1", 0},
        {MODE_CUBE, 9, 1, "effect SpawnGem 300 120 2", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + ": " + std::to_string(c.tally));
        rig.events.clear();
        // Gem and slot counts are reset per case, since the expectations are absolute.
        rig.scorer().gems = 0;
        rig.scorer().collectorFilled = 0;
        rig.field().setMode(c.mode);
        ColourTallies tallies;
        tallies.colourTally[1] = c.tally;
        tallies.colourMean[1] = 300 + 1000 * 120;
        rig.scorer().scoreStep(0, tallies);
        EXPECT_EQ(rig.scorer().gems, c.gems);
        EXPECT_EQ(rig.starting("effect SpawnGem"),
                  c.spawned ? std::vector<std::string> {c.spawned} : std::vector<std::string> {});
        EXPECT_EQ(rig.scorer().collectorFilled, c.collected);
    }
}

TEST_F(ScorerTest, PuzzleGemsStayOutOfTheCollector)
{
    rig.field().setMode(MODE_PUZZLE);
    ColourTallies tallies;
    tallies.colourTally[1] = 7;
    // A big puzzle gem still counts in gems but fills no slot. Two steps, which gave MESSAGE_COMBO
    // in StepSoundsAndComboMessages, leave no message here.
    rig.scorer().scoreStep(2, tallies);
    EXPECT_EQ(rig.scorer().gems, 1);
    EXPECT_EQ(rig.scorer().collectorFilled, 0);
    EXPECT_EQ(rig.scorer().messageType, -1);
}

TEST_F(ScorerTest, OneBonusLifePerQuarterMillion)
{
    const int lives = rig.game.lives;
    struct Step {
        int points;
        int livesGained;
    };
    // The running score: 249999, 250000, 499999, 1099999, 1100000.
    const Step steps[] = {
        {249999, 0}, {1, 1}, {249999, 1}, {600000, 2}, {1, 3},
    };
    for (const Step& step : steps) {
        rig.scorer().addScore(step.points);
        EXPECT_EQ(rig.game.lives, lives + step.livesGained) << "score " << rig.scorer().score;
    }
    EXPECT_EQ(rig.scorer().bonusLivesGiven, 3) << "one life per score change, however many quarters it passed";
}

TEST_F(ScorerTest, NoBonusLivesOutsideTheQuest)
{
    const int lives = rig.game.lives;
    for (int mode : {MODE_ACTION, MODE_CUBE, MODE_PUZZLE}) {
        rig.field().setMode(mode);
        // Score restarts at 0 for each mode, so each add reaches BONUS_LIFE_POINTS exactly.
        rig.scorer().score = 0;
        rig.scorer().addScore(BONUS_LIFE_POINTS);
        EXPECT_EQ(rig.game.lives, lives) << mode;
        EXPECT_EQ(rig.scorer().bonusLivesGiven, 0) << mode;
    }
}

TEST_F(ScorerTest, ProgressGrowsInTheEndlessModes)
{
    rig.field().setMode(MODE_ACTION);
    queue(3);
    rig.scorer().scoreStep(0, {});
    EXPECT_FLOAT_EQ(rig.scorer().pendingProgress, 3.0f + 3.0f);
}

TEST(CollectorSlots, FollowTheEpisodes)
{
    struct Case {
        int level, slots;
    };
    // Each pair gives the first and last level of a run: 3 slots for levels 1-5, 4 for 6-11, 5 for
    // 12-17, 6 for 18-24, 7 for 25-32 and 8 for 33-40.
    const Case cases[] = {
        {1, 3}, {5, 3}, {6, 4}, {11, 4}, {12, 5}, {17, 5}, {18, 6}, {24, 6}, {25, 7}, {32, 7}, {33, 8}, {40, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(collectorSlotsFor(c.level), c.slots) << c.level;
}

}  // namespace
