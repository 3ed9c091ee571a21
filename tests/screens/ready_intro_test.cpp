// The level's introduction: the quest's picture reveal, the time bar,
// the title and "GO!", the clicks, and what follows its closing.
#include "game/settings.h"
#include "menu/progress_widget.h"
#include "screens/flow_fixture.h"
#include "screens/ready_intro_screen.h"

namespace {

using Phase = ReadyIntroScreen::Phase;

// Fixture over the flow tests. It starts a level through a given function and returns the
// introduction screen once it is on top.
class ReadyIntroTest : public FlowTest {
protected:
    ReadyIntroScreen& intro(void (*start)(GameScreen&))
    {
        start(game());
        EXPECT_TRUE(waitFor("readyintro", 1000));
        return currentAs<ReadyIntroScreen>();
    }
    // Reads the time bar's value as a fraction, 0 empty and 1 full.
    float timeBar() { return dynamic_cast<ProgressWidget*>(widget("timebar"))->value; }
};

// Quest level 2, whose introduction begins with the picture reveal.
void quest2(GameScreen& s) { s.startQuest(2); }
// Action mode, whose introduction begins with the title.
void action(GameScreen& s) { s.startMode(playMode(MODE_ACTION)); }

// A click skips the introduction as Escape does, in the title, in "GO!"
// and in the quest's picture reveal.
TEST_F(ReadyIntroTest, AClickAnywhereSkipsTheIntroduction)
{
    struct Case {
        void (*start)(GameScreen&);
        Phase phase;
    };
    // Each case waits until its phase has begun, then clicks beside the introduction's controls.
    for (const Case& c : { Case { action, Phase::Title }, Case { action, Phase::Go }, Case { quest2, Phase::Reveal } }) {
        ReadyIntroScreen& screen = intro(c.start);
        ASSERT_TRUE(waitUntil([&] { return screen.phase() == c.phase; }));
        clickAside();
        EXPECT_EQ(current(), "game");
        if (c.start == quest2) {
            EXPECT_FLOAT_EQ(timeBar(), 1.0f) << "the quest's clock full";
        }
        // The main menu is reopened so the next case starts a fresh game.
        Screens->openScreen("mainmenu", true);
    }
}

TEST_F(ReadyIntroTest, OfTheKeysOnlyEscapeCounts)
{
    ReadyIntroScreen& screen = intro(action);
    // Code 2, code 13 and a letter are all ignored, and the introduction stays on its title.
    for (const unsigned code : { 2u, 13u, unsigned { 'A' } })
        key(code);
    EXPECT_EQ(screen.phase(), Phase::Title);
    EXPECT_EQ(current(), "readyintro");
}

// Escape, even during the quest's picture reveal, or a click on the Menu
// button beneath skips the introduction; the next Escape pauses.
TEST_F(ReadyIntroTest, EscapeOrTheMenuButtonSkipsToTheBoard)
{
    intro(quest2);
    frames(100);
    key(27);
    EXPECT_EQ(current(), "game");
    // Skipping during the reveal still leaves the time bar full.
    EXPECT_FLOAT_EQ(timeBar(), 1.0f);
    frames(100);
    key(27);
    // With the introduction gone, the next Escape reaches the game and opens its pause menu.
    EXPECT_EQ(current(), "resumemenu");

    Screens->openScreen("mainmenu", true);
    intro(action);
    const Widget* menu = widget("menu");
    // Clicks the middle of the Menu button.
    click(menu->x + menu->xs / 2, menu->y + menu->ys / 2);
    EXPECT_EQ(current(), "game");
}

TEST_F(ReadyIntroTest, AfterTheTitleGoGrowsAndTheScreenClosesByItself)
{
    ReadyIntroScreen& screen = intro(action);
    // The wait ends at the first frame after the title, and the 400 + 500 = 900 ms of "GO!" count
    // from there: the screen is still open at 880 ms and closed at 900 ms.
    ASSERT_TRUE(waitUntil([&] { return screen.phase() != Phase::Title; }));
    // "GO!" grows for 400 ms, then stands for time_relax (500 ms).
    frames(880);
    EXPECT_EQ(current(), "readyintro");
    frames(20);
    EXPECT_EQ(current(), "game");
}

TEST_F(ReadyIntroTest, TheQuestRevealEndsInAStarBurst)
{
    ReadyIntroScreen& screen = intro(quest2);
    // The reveal is the first phase for quest level 2.
    ASSERT_EQ(screen.phase(), Phase::Reveal) << "level 2 covers level 1's picture";
    EXPECT_TRUE(board().episodePicture().picture == nullptr) << "the new picture shows beneath";
    frames(1000);

    // From 1000 ms to 2280 ms, 1280 ms at 20 ms a frame make 64 frames, each adding one spark.
    const long long before = effects->added();
    frames(1280);  // to 2280 ms: one circling spark a frame
    EXPECT_EQ(effects->added() - before, 64);
    const long long atBurst = effects->added();
    // The next frame adds the burst of 20 sparks instead of a circling one.
    frames(20);
    EXPECT_EQ(effects->added() - atBurst, 20) << "the star burst's sparks, and no circling one";
    // At 2680 ms the reveal is still on; at 2700 ms it gives way to the title.
    frames(380);
    EXPECT_EQ(screen.phase(), Phase::Reveal);
    frames(20);
    EXPECT_EQ(screen.phase(), Phase::Title);
}

TEST_F(ReadyIntroTest, ANewQuestLevelFillsTheTimeBarAfterTheReveal)
{
    ReadyIntroScreen& screen = intro(quest2);
    frames(2700);
    ASSERT_EQ(screen.phase(), Phase::Title);
    // The bar starts empty at the title, is about half full after 500 ms and full after 1000 ms.
    // The 0.021 tolerance allows about one 20 ms frame, which is 0.02 of the bar.
    EXPECT_FLOAT_EQ(timeBar(), 0.0f);
    frames(500);
    EXPECT_NEAR(timeBar(), 0.5f, 0.021f);
    frames(500);
    EXPECT_FLOAT_EQ(timeBar(), 1.0f);
}

TEST_F(ReadyIntroTest, ClosingStartsTheLevelAndOpensItsTip)
{
    struct Case {
        int level;
        bool tipsOn;
        std::string_view after;
    };
    // Level 1 shows its tip only with tips on, level 3 shows a different tip, and level 2 shows
    // none.
    for (const Case& c : { Case { 1, true, "tiptile_dlg" }, Case { 1, false, "game" }, Case { 3, true, "tipscore_dlg" },
                           Case { 2, true, "game" } }) {
        GameScreen& screen = game();
        screen.startQuest(c.level);
        // Tips are switched after startQuest while the introduction still runs, and the case's
        // setting decides whether a tip opens on closing.
        gameSettings().tips = c.tipsOn;
        ASSERT_TRUE(waitFor("readyintro", 1000));
        auto& intro = currentAs<ReadyIntroScreen>();
        // Waits past any reveal so that the click lands in a skippable phase.
        ASSERT_TRUE(waitUntil([&] { return intro.phase() != Phase::Reveal; }));
        clickAside();
        EXPECT_EQ(current(), c.after) << "level " << c.level;
        EXPECT_FLOAT_EQ(timeBar(), 1.0f);
        // Escape closes the tip dialog and returns to the game.
        if (c.after != "game")
            key(27);
        EXPECT_EQ(current(), "game");
    }
}

}  // namespace
