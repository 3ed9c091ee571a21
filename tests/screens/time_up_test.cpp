// The time-up and game-over screens: the life taken, the controls that
// come after the text, and where "yes" and "no" lead.
#include "screens/flow_fixture.h"
#include "screens/quest_map.h"
#include "screens/time_up_screen.h"

namespace {

class TimeUpTest : public FlowTest {
protected:
    // Fails a quest level with the lives given; the screen that opens.
    TimeUpScreen& lost(int level, int lives)
    {
        GameScreen& screen = playingQuest(level);
        screen.play().lives = lives;
        fail(screen);
        EXPECT_TRUE(waitFor(lives <= 0 ? "gameover" : "timeup"));
        return currentAs<TimeUpScreen>();
    }
    // The first cell of the board with a layer left.
    static int layeredCell(const GameField& field)
    {
        for (int i = 0; i < field.count; ++i)
            if (field.cell(i).present && field.cell(i).background == BACKGROUND_LAYER1)
                return i;
        return -1;
    }
};

TEST_F(TimeUpTest, YesReplaysTheLevelFromItsOwnMap)
{
    GameScreen& screen = playingQuest(3);
    GameField& field = screen.play().field;
    const int cell = layeredCell(field);
    ASSERT_GE(cell, 0);
    field.cell(cell).background = BACKGROUND_PLAIN;
    screen.play().lives = 1;
    fail(screen);
    ASSERT_TRUE(waitFor("timeup"));
    EXPECT_EQ(screen.play().lives, 0);

    waitForControls();
    clickOn("yes");
    frames(480);
    EXPECT_EQ(current(), "timeup") << "fading out";
    frames(20);
    EXPECT_EQ(current(), "game");
    EXPECT_EQ(screen.play().level, 3);
    EXPECT_EQ(field.cell(cell).background, BACKGROUND_LAYER1) << "the cleared layer is back";
    EXPECT_EQ(field.clock().timeLeft, field.clock().timeLimit);
    EXPECT_TRUE(waitFor("readyintro", 1000));
}

TEST_F(TimeUpTest, TheControlsComeAndActOnlyAfterTheTextHasStood)
{
    struct Case {
        int lives;
        std::string_view screen;
    };
    for (const Case& c : { Case { 2, "timeup" }, Case { 0, "gameover" } }) {
        TimeUpScreen& screen = lost(2, c.lives);
        EXPECT_EQ(current(), c.screen);
        EXPECT_EQ(board().play().lives, c.lives - 1);
        // "TIME UP!" widens at 1.6 pixels a millisecond, then stands 2300 ms.
        frames(2000);
        EXPECT_FALSE(screen.dropIn().begun());
        const Widget* no = screen.findChild("no");
        click(no->x + no->xs / 2, no->y + no->ys / 2);
        frames(1000);
        EXPECT_FALSE(screen.fading()) << "the controls are not there yet";
        waitForControls();
        clickOn("no");
        frames(500);
        EXPECT_EQ(current(), "mainmenu");
    }
}

TEST_F(TimeUpTest, ALevelLostAgainAfterAGameOverLeavesTheQuestOver)
{
    lost(2, -1);  // "yes" after a game over: the level played again, and lost
    EXPECT_EQ(board().play().lives, -1);
    Screens->openScreen("mainmenu", true);
    auto* map = dynamic_cast<QuestMap*>(Screens->openScreen("questmap", true));
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->offersContinue()) << "the record must not read as 254 lives";
}

TEST_F(TimeUpTest, ThePanelBeneathShowsTheLivesLeftAfterTheLoss)
{
    for (const int lives : { 3, 0 }) {
        lost(2, lives);
        EXPECT_STREQ(widget("lifes")->text, std::to_string(lives - 1).c_str());
        Screens->openScreen("mainmenu", true);
    }
}

TEST_F(TimeUpTest, AClickWhileFadingOutIsIgnored)
{
    lost(2, 3);
    waitForControls();
    clickOn("yes");
    clickOn("no");
    frames(500);
    EXPECT_EQ(current(), "game");
    EXPECT_EQ(board().play().lives, 2);
}

}  // namespace
