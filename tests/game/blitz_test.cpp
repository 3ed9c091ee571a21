// A round of Blitz: a 90-second score attack on an 8 x 8 board, the hint
// free, no lives and no saved board; its end enters the score into its
// own table, keeps the player's best in the record and says whether the
// round beat it; playing again is a new round from 0.
#include "game/board/play_state.h"
#include "game/player_files.h"
#include "game/program_state.h"
#include "menu/widget.h"
#include "support/field_rig.h"

#include <gtest/gtest.h>

namespace {

class BlitzTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        copyText(CurrentPlayerName, "Dee");
        LevelMap board = boardFromText({ "110120130140", "120130140110", "130140110120" });
        board.timeSeconds = 90;
        ASSERT_TRUE(writeLevelMap(levelMapName(MODE_BLITZ, 1), board));
    }
    void TearDown() override { CurrentPlayerName[0] = 0; }
    // Plays a round to its end with the score given.
    LevelEnd roundScoring(int score)
    {
        EXPECT_TRUE(game().startMode(playMode(MODE_BLITZ)));
        game().scorer.score = score;
        game().field.setTimeLeft(0);
        game().reportFailed();
        return game().concludeLevel();
    }
    HeadlessGame& game() { return rig.game; }
    FieldRig rig;
};

TEST_F(BlitzTest, ARoundPlaysNinetySecondsWhateverTheRelaxedClockAndItsHintIsFree)
{
    for (bool relaxed : { false, true }) {
        rig.settings.relaxed = relaxed;
        ASSERT_TRUE(game().startMode(playMode(MODE_BLITZ)));
        EXPECT_EQ(game().field.clock().timeLimit, 90000) << relaxed;
        EXPECT_EQ(game().field.clock().timeLeft, 90000) << relaxed;
        EXPECT_FALSE(game().relaxedQuest);
        EXPECT_EQ(game().scorer.score, 0);
        EXPECT_EQ(game().lives, 0);
    }
    rig.settle();
    ASSERT_NE(game().askForHint(), 0);
    EXPECT_EQ(game().field.clock().timeLeft, 90000 - game().field.levelPlay().elapsed) << "the hint costs nothing";
}

TEST_F(BlitzTest, TheRoundEndsWhenTheClockRunsOutOnARestingBoard)
{
    ASSERT_TRUE(game().startMode(playMode(MODE_BLITZ)));
    rig.settle();
    game().field.setTimeLeft(40);
    rig.frames(5);
    EXPECT_TRUE(game().failed);
    EXPECT_EQ(game().concludeLevel(), LevelEnd::RoundOver);
    EXPECT_STREQ(levelEndScreen(LevelEnd::RoundOver), "roundover");
}

TEST_F(BlitzTest, TheEndEntersItsTableAndKeepsThePlayersBest)
{
    struct Case {
        int score;
        bool newBest;
        int previous;  // the best shown beside the round
        int kept;      // the best kept after it
    };
    const Case rounds[] = { { 4000, true, 0, 4000 }, { 2500, false, 4000, 4000 }, { 9000, true, 4000, 9000 } };
    for (const Case& c : rounds) {
        EXPECT_EQ(roundScoring(c.score), LevelEnd::RoundOver);
        EXPECT_EQ(game().newBest(), c.newBest) << c.score;
        EXPECT_EQ(game().previousBest(), c.previous) << c.score;
        EXPECT_EQ(PlayerFiles("Dee").readRecord().blitzBest, c.kept) << c.score;
    }
    const HighScoreTable& blitz = highScoreTable(playMode(MODE_BLITZ));
    EXPECT_EQ(blitz[0].score, 9000);
    EXPECT_EQ(blitz[1].score, 4000);
    EXPECT_EQ(blitz[2].score, 2500);
    EXPECT_STREQ(blitz[0].name, "Dee");
    EXPECT_EQ(highScoreTable(playMode(MODE_QUEST))[0].score, 0) << "the quest's table is its own";
    EXPECT_FALSE(rig.folder.exists("data/profiles/Deeblitz.map"));
}

// A new best that cannot be kept (a file where the profiles folder must
// be) is told to the player, as any save that fails.
TEST_F(BlitzTest, ABestRoundThatCannotBeKeptIsTold)
{
    rig.folder.write("data/profiles", "not a folder");
    EXPECT_EQ(roundScoring(4000), LevelEnd::RoundOver);
    EXPECT_TRUE(game().newBest());
    EXPECT_EQ(rig.starting("saving failed").size(), 1u);
}

TEST_F(BlitzTest, PlayingAgainIsANewRoundAndLeavingKeepsNothingOfTheRound)
{
    ASSERT_TRUE(game().startMode(playMode(MODE_BLITZ)));
    game().scorer.score = 7000;
    game().saveGame();  // as leaving for the main menu does
    EXPECT_EQ(PlayerFiles("Dee").readRecord().blitzBest, 0) << "a round left is lost";
    EXPECT_EQ(highScoreTable(playMode(MODE_BLITZ))[0].score, 0);
    game().field.setTimeLeft(1000);
    ASSERT_TRUE(game().restartLevel());
    EXPECT_EQ(game().scorer.score, 0);
    EXPECT_EQ(game().field.clock().timeLeft, 90000);
}

TEST_F(BlitzTest, ItsTipsComeOnThePlayersFirstRoundOnly)
{
    ASSERT_TRUE(game().startMode(playMode(MODE_BLITZ)));
    EXPECT_FALSE(game().quietTips());
    EXPECT_FALSE(game().tipShown[tipSection(Tip::FirstMove)]) << "the first round says the rule";
    game().scorer.score = 1200;
    game().reportFailed();
    game().concludeLevel();
    ASSERT_TRUE(game().restartLevel());
    EXPECT_TRUE(game().quietTips()) << "a later round plays at once";
    EXPECT_FALSE(game().showTip(Tip::SwapBack, 300, 200)) << "not even the swap-back tip of a first level";
}

}  // namespace
