// The end of a Blitz round: the result with the score, the best combo and
// the player's best (or a new best), "again" for a new round from 0 and
// "menu" for the main menu.
#include "screens/flow_fixture.h"
#include "game/program_state.h"
#include "menu/widget.h"
#include "screens/round_over_screen.h"

namespace {

class RoundOverTest : public FlowTest {
protected:
    // A player, whose record keeps the best round.
    void SetUp() override
    {
        FlowTest::SetUp();
        copyText(CurrentPlayerName, "Tester");
    }
    void TearDown() override
    {
        CurrentPlayerName[0] = '\0';
        FlowTest::TearDown();
    }
    GameScreen& playingBlitz()
    {
        GameScreen& screen = game();
        screen.startMode(playMode(MODE_BLITZ));
        EXPECT_TRUE(waitFor("readyintro", 1000));
        closeIntroduction();
        frames(100);
        if (screen.tutorialOpen()) {
            key(27);
            frames(200);
        }
        return screen;
    }
    // Ends the round with the score; the result once its controls are in.
    RoundOverScreen& endedWith(GameScreen& screen, int score)
    {
        screen.play().scorer.score = score;
        fail(screen);
        EXPECT_TRUE(waitFor("roundover"));
        waitForControls();
        return currentAs<RoundOverScreen>();
    }
};

TEST_F(RoundOverTest, TheResultSaysTheScoreAndTheBestAndAgainPlaysANewRound)
{
    struct Case {
        int score;
        bool newBest;
    };
    GameScreen& screen = playingBlitz();
    for (const Case& c : { Case { 3000, true }, Case { 1200, false } }) {
        SCOPED_TRACE(c.score);
        RoundOverScreen& result = endedWith(screen, c.score);
        EXPECT_EQ(std::string(result.findChild("score")->text), shown(c.score));
        EXPECT_EQ(result.findChild("newbest")->visible != 0, c.newBest);
        EXPECT_EQ(result.findChild("best")->visible != 0, !c.newBest);
        if (!c.newBest) {
            EXPECT_EQ(std::string(result.findChild("best")->text), shown(3000));
        }
        clickOn("again");
        ASSERT_TRUE(waitFor("readyintro", 2000));
        EXPECT_EQ(screen.play().scorer.score, 0) << "a new round";
        EXPECT_EQ(screen.play().field.clock().timeLeft, 90000);
        closeIntroduction();
    }
    endedWith(screen, 10);
    clickOn("menu");
    EXPECT_TRUE(waitFor("mainmenu", 2000));
}

}  // namespace
