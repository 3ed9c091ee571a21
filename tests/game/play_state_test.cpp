// The rules of play around the board: mode entries, level starts and
// advance, tips, the wand, undo and the end-of-level figures.
#include "foundation/gerr.h"
#include "game/board/episodes.h"
#include "game/board/play_state.h"
#include "support/field_rig.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A rig whose folder holds level maps for every mode.
class PlayStateTest : public ::testing::Test {
protected:
    // Writes one 4×3 board as quest levels 1, 2 and 12 and as the first map of puzzle, action and
    // cube, so the start calls below find a map.
    void SetUp() override
    {
        const LevelMap board = boardFromText({ "010020030040", "020030040010", "030040010020" });
        for (int level : { 1, 2, 12 })
            ASSERT_TRUE(writeLevelMap(levelMapName(MODE_QUEST, level), board));
        ASSERT_TRUE(writeLevelMap(levelMapName(MODE_PUZZLE, 1), board));
        ASSERT_TRUE(writeLevelMap(levelMapName(MODE_ACTION, 1), board));
        ASSERT_TRUE(writeLevelMap(levelMapName(MODE_CUBE, 1), board));
        // Events from the writes are cleared, so each test counts only what it triggered.
        rig.events.clear();
    }
    // The PlayState the rig wires to its field; tests change its fields directly.
    PlayState& play() { return rig.game; }
    FieldRig rig;
};

TEST(Episodes, LevelsShowAsEpisodeAndNumber)
{
    struct Case {
        int mode, level;
        const char* label;
    };
    // Quest levels show episode and place, so level 6 is the first of episode 2. Other modes show
    // the bare number.
    const Case cases[] = { { MODE_QUEST, 1, "1-1" },  { MODE_QUEST, 5, "1-5" },   { MODE_QUEST, 6, "2-1" },
                           { MODE_QUEST, 12, "3-1" }, { MODE_QUEST, 40, "6-8" },  { MODE_QUEST, 41, "6-9" },
                           { MODE_ACTION, 12, "12" }, { MODE_PUZZLE, 3, "3" } };
    for (const Case& c : cases)
        EXPECT_EQ(levelLabel(playMode(c.mode), c.level), c.label) << c.level;
}

TEST_F(PlayStateTest, ANewQuestStartsWithFiveLivesAndWandsAndItsFirstTips)
{
    // A score left from earlier play, to show that starting a quest clears it.
    play().scorer.score = 777;
    ASSERT_TRUE(play().startQuest(1));
    EXPECT_EQ(play().field.modeNumber(), MODE_QUEST);
    EXPECT_EQ(play().lives, START_LIVES);
    EXPECT_EQ(play().wands, START_WANDS);
    EXPECT_EQ(play().scorer.score, 0);
    EXPECT_EQ(play().field.clock().timeLeft, play().field.clock().timeLimit);
    EXPECT_FALSE(play().tipShown[0]);
    EXPECT_FALSE(play().tipShown[2]);

    // From level 12, every first tip counts as shown.
    ASSERT_TRUE(play().startQuest(12));
    EXPECT_TRUE(play().tipShown[0] && play().tipShown[1] && play().tipShown[2]) << "past level 10 no tip 1 either";
}

// Past the first puzzle, as past a new game's first level.
TEST_F(PlayStateTest, EnteringAModeMarksTheFirstTipsShown)
{
    // SetUp writes only the first puzzle, so level 2 needs its own map.
    ASSERT_TRUE(
        writeLevelMap(levelMapName(MODE_PUZZLE, 2), boardFromText({ "010020030040", "020030040010", "030040010020" })));
    ASSERT_TRUE(play().startPuzzle(2));
    EXPECT_TRUE(play().tipShown[0]);
    EXPECT_TRUE(play().tipShown[2]);
    EXPECT_FALSE(play().tipShown[1]);
    // FirstMove was marked shown on entry, so it is refused. TimeRunningLow shows once, then never
    // again in the game.
    EXPECT_FALSE(play().showTip(Tip::FirstMove, 1, 1));
    EXPECT_TRUE(play().showTip(Tip::TimeRunningLow, 1, 1));
    EXPECT_FALSE(play().showTip(Tip::TimeRunningLow, 1, 1)) << "once per game";
}

TEST_F(PlayStateTest, TheSwapBackTipOpensOnEveryAskOnLevelOneOnly)
{
    ASSERT_TRUE(play().startQuest(1));
    // On level 1 the SwapBack tip opens on every ask, and on level 2 never, so only two "tip 3"
    // events are recorded.
    EXPECT_TRUE(play().showTip(Tip::SwapBack, 1, 1));
    EXPECT_TRUE(play().showTip(Tip::SwapBack, 1, 1));
    ASSERT_TRUE(play().startQuest(2));
    EXPECT_FALSE(play().showTip(Tip::SwapBack, 1, 1));
    EXPECT_EQ(rig.count("tip 3"), 2);
}

TEST_F(PlayStateTest, GeneratedLevelsEnableTheirColoursAndBonuses)
{
    struct Case {
        int mode, level;
        std::vector<int> colours;
        int teleport, rainbow;
    };
    const LevelMap board = boardFromText({ "010020030040" });
    // Row (level - 1) mod 5 of the colour table, its first n colours.
    const Case cases[] = {
        { MODE_ACTION, 6, { 0, 1, 2, 3, 4, 6 }, -1, -1 },  // row 0: 2 4 3 0 1 6
        { MODE_CUBE, 13, { 2, 3, 4, 6 }, 30, 50 },         // row 2: 6 3 2 4
        { MODE_CUBE, 5, { 1, 3, 4 }, 0, 0 },               // row 4: 4 3 1
    };
    for (const Case& c : cases) {
        // The same one-row board is played as each level; the colours, goal and bonuses come from
        // the mode and level, not from the map.
        play().playMap(board, c.mode, c.level, true);
        std::vector<int> enabled;
        for (int colour = 0; colour < 8; ++colour)
            if (play().field.levelSettings().GIFTS[static_cast<std::size_t>(colour)])
                enabled.push_back(colour);
        EXPECT_EQ(enabled, c.colours) << c.mode << " " << c.level;
        // E.g. level 6: 60 × 6 + 840 = 1200; level 13: 1620.
        EXPECT_EQ(play().scorer.goal, 60 * c.level + 840);
        // −1 marks the action case, whose bonuses are not checked.
        if (c.teleport >= 0) {
            EXPECT_EQ(play().field.levelSettings().BONUSES[0], c.teleport);
            EXPECT_EQ(play().field.levelSettings().BONUSES[1], c.rainbow);
        }
    }
}

TEST_F(PlayStateTest, AMissingOrDamagedMapLeavesForTheMenuWithALogLine)
{
    ASSERT_TRUE(play().startQuest(1));
    const std::string before = rig.grid();
    // A file that is not a map stands in for a damaged level 2.
    rig.folder.write("data/LEVELS/QUEST/level2.map", "not a map");
    play().level = 2;
    EXPECT_FALSE(play().nextLevel());
    EXPECT_TRUE(rig.has("screen mainmenu"));
    EXPECT_EQ(rig.grid(), before) << "the board is left as it was, not half loaded";
    // Closes the log so its text can be read from the file.
    gerrClose();
    EXPECT_NE(rig.folder.read("gerr.log").find("level2.map"), std::string::npos);

    rig.events.clear();
    // Puzzle 7 has no map and the last puzzle is passed, so play starts again at level 1.
    EXPECT_TRUE(play().startPuzzle(7)) << "past the last puzzle: again from the first";
    EXPECT_EQ(play().level, 1);
    rig.folder.write("data/LEVELS/PUZZLE/puzzle1.map", "not a map");
    rig.events.clear();
    // Once the first puzzle is damaged too, the start fails and returns to the main menu.
    EXPECT_FALSE(play().startPuzzle(7));
    EXPECT_TRUE(rig.has("screen mainmenu"));
}

TEST_F(PlayStateTest, TheEndsOfThePuzzlesAndOfTheQuest)
{
    ASSERT_TRUE(play().startPuzzle(1));
    // With the level set to 2 directly, nextLevel loads nothing and shows the puzzles' win screen
    // instead.
    play().level = 2;
    EXPECT_FALSE(play().nextLevel());
    EXPECT_TRUE(rig.has("screen winpuzzle"));

    ASSERT_TRUE(play().startQuest(1));
    // With the quest marked completed, nextLevel shows the quest's win screen instead of loading a
    // map.
    play().level = QUEST_COMPLETED;
    EXPECT_FALSE(play().nextLevel());
    EXPECT_TRUE(rig.has("screen winquest"));
}

TEST_F(PlayStateTest, TheWandIsArmedOnlyWithWandsAndDisarmsWhenSpent)
{
    ASSERT_TRUE(play().startQuest(1));
    play().wands = 0;
    // With no wands, arming is refused.
    play().setWandArmed(true);
    EXPECT_FALSE(play().armed);
    play().wands = 1;
    play().setWandArmed(true);
    EXPECT_TRUE(play().armed);
    // Spending the last wand also disarms.
    play().spendWand();
    EXPECT_EQ(play().wands, 0);
    EXPECT_FALSE(play().armed);
}

TEST_F(PlayStateTest, TheUndoHistoryKeepsTheFirstFiftyAndWaitsForARestingBoard)
{
    // Cell 7's colour marks each snapshot; the move of cells 2 and 3 stays.
    rig.load({ "010010020010", "030040050020" }, MODE_PUZZLE);
    // The gift object at cell 7 is changed through this pointer, so its colour shows which
    // snapshot the board returned to.
    Gift* gift = play().field.cell(7).gift;
    ASSERT_NE(gift, nullptr);
    gift->colour = 1;
    play().field.pushSnapshot();
    gift->colour = 7;
    rig.swap(4, 5);  // no line: the gifts swap and go back
    ASSERT_TRUE(play().field.currentMove().busy);
    // The swap is still moving, so undo does nothing.
    play().undo();
    EXPECT_EQ(play().field.cell(7).gift->colour, 7) << "nothing while gifts move";
    rig.settle();
    // Together with the push above these are MAX_UNDO + 1 snapshots. The history keeps the first
    // MAX_UNDO and drops the last, so undo returns to colour MAX_UNDO % 6.
    for (int swap = 2; swap <= MAX_UNDO + 1; ++swap) {
        gift->colour = swap % 6;
        play().field.pushSnapshot();
    }
    EXPECT_EQ(play().field.levelPlay().undoHistory.size(), static_cast<std::size_t>(MAX_UNDO));
    gift->colour = 7;
    rig.swap(4, 5);  // with the history full it takes no snapshot, and going back drops none
    rig.settle();
    EXPECT_EQ(play().field.levelPlay().undoHistory.size(), static_cast<std::size_t>(MAX_UNDO));
    play().undo();
    EXPECT_EQ(play().field.cell(7).gift->colour, MAX_UNDO % 6) << "the board before the 50th swap";
}

TEST_F(PlayStateTest, AnEndedPuzzleKeepsItsBoardAgainstUndo)
{
    rig.load({ "010010020010", "030040050020" }, MODE_PUZZLE);
    play().field.pushSnapshot();
    // Once the level is won, undo leaves the snapshot in place.
    play().reportWon();
    play().undo();
    EXPECT_EQ(play().field.levelPlay().undoHistory.size(), 1u) << "won";
}

TEST_F(PlayStateTest, TimeBonusAndPlayingTime)
{
    ASSERT_TRUE(play().startQuest(1));
    // A 60000 ms limit with 12345 ms left gives 12 whole seconds of bonus and 60000 − 12345 =
    // 47655 ms, or 47 s, of play.
    play().field.startClock(60000);
    play().field.setTimeLeft(12345);
    EXPECT_EQ(play().timeBonus(), 500 + 600) << "whole seconds only";
    EXPECT_EQ(play().playingSeconds(), 47);
    ASSERT_TRUE(play().startMode(playMode(MODE_ACTION)));
    // The action mode has no time bonus; 61999 ms of play is 61 whole seconds.
    play().field.setElapsed(61999);
    EXPECT_EQ(play().timeBonus(), 0);
    EXPECT_EQ(play().playingSeconds(), 61);
}

TEST_F(PlayStateTest, AnEndlessLevelFillsItsBarAThreeHundredthAFrame)
{
    ASSERT_TRUE(play().startMode(playMode(MODE_ACTION)));
    play().scorer.pendingProgress = 1000.0f;
    // One call with 1000 pending moves the bar to 900 / 300, not to the whole amount.
    play().moveGoalBar();
    EXPECT_FLOAT_EQ(play().scorer.progress, 900.0f / 300.0f);
    EXPECT_FALSE(play().goalReached());
    play().fillGoal();
    // After filling the goal, any more progress counts as reaching it.
    play().scorer.progress += 1.0f;
    EXPECT_TRUE(play().goalReached());
}

}  // namespace
