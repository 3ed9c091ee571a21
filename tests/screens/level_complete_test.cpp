// The level-complete screen: the results, the time bonus and its count,
// the controls' drop-in, and where "next" and "mainmenu" lead.
#include "game/board/saved_record.h"
#include "menu/progress_widget.h"
#include "screens/flow_fixture.h"
#include "screens/level_complete_screen.h"

#include <vector>

namespace {

using Stage = BonusCount::Stage;

class LevelCompleteTest : public FlowTest {
protected:
    // Waits for the level-complete screen after the win and hands it back typed, so the caller can
    // read its bonus count and drop-in.
    LevelCompleteScreen& won(GameScreen& screen)
    {
        win(screen);
        EXPECT_TRUE(waitFor("levelcomplete"));
        return currentAs<LevelCompleteScreen>();
    }
    // Sets the clock's time left before the win, since the time bonus is taken from what is left
    // of it when the level is won.
    LevelCompleteScreen& wonQuest(int level, int timeLeft)
    {
        GameScreen& screen = playingQuest(level);
        screen.play().field.setTimeLeft(timeLeft);
        return won(screen);
    }
    // The counter's value in each frame of the count.
    std::vector<int> countedValues(const LevelCompleteScreen& screen)
    {
        // Samples the counter once per 20 ms frame while the count runs. It returns an empty list
        // if counting never starts. It stops at 100 samples if the stage never leaves Counting.
        // The stage is checked before each frame and the value read after it, so the last sample
        // is the one from the frame in which counting ended.
        std::vector<int> values;
        const BonusCount& count = screen.bonusCount();
        if (!waitUntil([&] { return count.stage() == Stage::Counting; }))
            return values;
        while (count.stage() == Stage::Counting && values.size() < 100) {
            frames(20);
            values.push_back(count.counter());
        }
        return values;
    }
};

TEST_F(LevelCompleteTest, TheBonusIsCountedUpToItsExactValue)
{
    struct Case {
        int timeLeft;
        std::vector<int> counted;
    };
    // Each expected list is the counter as sampled by countedValues, and its last entry is the
    // whole bonus. 999 left gives a single sample, 500, so the count is done within its first
    // frame.
    const Case cases[] = {
        { 12900, { 500, 750, 1000, 1100 } },
        { 999, { 500 } },
        { 2000, { 500, 600 } },
    };
    for (const Case& c : cases) {
        GameScreen& playing = playingQuest(2);
        playing.play().field.setTimeLeft(c.timeLeft);
        const int score = playing.play().scorer.score;
        LevelCompleteScreen& screen = won(playing);
        const int bonus = c.counted.back();
        // The bonus is in the score as soon as the screen opens, before any of it has been
        // counted.
        EXPECT_EQ(playing.play().scorer.score, score + bonus) << "added when the screen opens";
        EXPECT_EQ(countedValues(screen), c.counted) << c.timeLeft;
        // The shown level score is the play's level score plus the bonus, so the bonus is not yet
        // in the play's level score.
        EXPECT_EQ(screen.findChild("levelscore")->text, shown(playing.play().scorer.levelScore + bonus));
        waitForControls();
        // Going back to the main menu and letting its fade finish lets the next case start its
        // quest from a fresh board.
        clickOn("mainmenu");
        frames(500);
    }
}

TEST_F(LevelCompleteTest, TheTimeBarDrainsAsTheBonusIsCounted)
{
    LevelCompleteScreen& screen = wonQuest(2, 12900);
    const auto* bar = dynamic_cast<const ProgressWidget*>(widget("timebar"));
    // The limit is kept in milliseconds and shown here in whole seconds.
    const int limitSeconds = board().play().field.clock().timeLimit / 1000;
    ASSERT_TRUE(waitUntil([&] { return screen.bonusCount().counter() > 0; }));
    // At the first counted frame the bar stands at 600 / (limit in seconds × 50). That is 600 / 50
    // = 12 seconds of the limit still to drain.
    EXPECT_FLOAT_EQ(bar->value, 600.0f / (limitSeconds * 50.0f)) << "12 s of the limit";
    frames(60);
    // Three more 20 ms frames bring the counter to 1100, the full bonus for 12900 left, and the
    // bar has emptied with it.
    EXPECT_EQ(screen.bonusCount().counter(), 1100);
    EXPECT_FLOAT_EQ(bar->value, 0.0f);
}

TEST_F(LevelCompleteTest, TheScoreShowsTheBonusOnceTheCountIsDone)
{
    LevelCompleteScreen& screen = wonQuest(2, 12900);
    const std::string before = widget("score")->text;
    const int score = board().play().scorer.score;
    // The stages run Counting, Flying, Finished. Through Flying the score text keeps its old value
    // and the controls have not dropped in.
    ASSERT_TRUE(waitUntil([&] { return screen.bonusCount().stage() == Stage::Flying; }));
    EXPECT_EQ(widget("score")->text, before);
    EXPECT_FALSE(screen.dropIn().begun()) << "the controls wait for the count";
    ASSERT_TRUE(waitUntil([&] { return screen.bonusCount().stage() == Stage::Finished; }));
    EXPECT_EQ(widget("score")->text, shown(score));
    EXPECT_TRUE(screen.dropIn().begun());
}

TEST_F(LevelCompleteTest, WithoutABonusTheControlsComeRightAfterTheTitle)
{
    GameScreen& screen = game();
    // An action game gives no time bonus, so the count is Finished from the start.
    screen.startMode(playMode(MODE_ACTION));
    ASSERT_TRUE(waitFor("readyintro", 1000));
    closeIntroduction();
    const int score = screen.play().scorer.score;
    LevelCompleteScreen& dialog = won(screen);
    EXPECT_EQ(screen.play().level, 2);
    // The click comes before the controls have dropped in, so it must start no fade.
    clickOn("next");
    EXPECT_FALSE(dialog.fading()) << "nothing acts before the controls come";
    // Polls in 20 ms steps for up to 5 s, and checks at every step that no count has started.
    for (int t = 0; t < 5000 && !dialog.dropIn().begun(); t += 20) {
        frames(20);
        EXPECT_EQ(dialog.bonusCount().stage(), Stage::Finished) << "no count";
    }
    EXPECT_TRUE(dialog.dropIn().begun());
    EXPECT_EQ(screen.play().scorer.score, score);
}

TEST_F(LevelCompleteTest, AnEndlessGameStaysAtTheLastLevelItsRecordCanHold)
{
    GameScreen& screen = game();
    screen.startMode(playMode(MODE_CUBE));
    ASSERT_TRUE(waitFor("readyintro", 1000));
    closeIntroduction();
    // The level is set at the last one a saved record can hold, so that winning it can be checked
    // not to go past it.
    screen.play().level = MAX_SAVED_LEVEL;
    won(screen);
    EXPECT_EQ(screen.play().level, MAX_SAVED_LEVEL) << "a level 256 would be saved as 255";
}

TEST_F(LevelCompleteTest, NextLeadsToTheNextLevelOrToTheQuestMapOfANewEpisode)
{
    struct Case {
        int level;
        std::string_view after;
    };
    // Level 4 leads on to the next game. Level 5 ends an episode and leads to the quest map. Level
    // 40 ends the quest, and there the main menu button is hidden.
    for (const Case& c : { Case { 4, "game" }, Case { 5, "questmap" }, Case { 40, "winquest" } }) {
        wonQuest(c.level, 30000);
        EXPECT_EQ(board().play().level, c.level + 1);
        EXPECT_EQ(board().play().highestQuestLevel, c.level + 1);
        EXPECT_EQ(Screens->currentScreen()->findChild("mainmenu")->visible, c.level == 40 ? 0 : 1);
        waitForControls();
        clickOn("next");
        // The fade out takes 480 ms and more; 20 ms later the next screen is shown.
        frames(480);
        EXPECT_EQ(current(), "levelcomplete") << "fading out";
        frames(20);
        EXPECT_EQ(current(), c.after) << "after level " << c.level;
        frames(600);
        EXPECT_EQ(current(), c.after == "game" ? "readyintro" : c.after);
        // The quest map and the quest's end do not move on by themselves, so the main menu is
        // reopened to give the next case a known start.
        if (c.after != "game")
            Screens->openScreen("mainmenu", true);
    }
}

// A level played through, with a gem flown to the collector on the way:
// the summary's lines, time bonus, gems and collector bonus add up to what
// the score rose by over the level, the first two to the level score.
TEST_F(LevelCompleteTest, TheSummaryAddsUpToTheScoresRiseOverAPlayedLevel)
{
    GameScreen& screen = playingQuest(1);
    const GameField& field = screen.play().field;
    const int before = screen.play().scorer.score;
    // A gem is spawned at once, so that the gems and collector lines of the summary have something
    // in them.
    Effects->SpawnGem(410, 300, 2);
    // Plays up to 200 moves. Before each move it waits until the field rests, a tutorial opens or
    // the game screen is left. It stops once the game screen is gone.
    for (int move = 0; move < 200 && current() == "game"; ++move) {
        if (!waitUntil([&] { return field.lastFrame().rested || screen.tutorialOpen() || current() != "game"; }) ||
            current() != "game")
            break;
        // A tutorial is closed with Escape before the next move is looked for.
        if (screen.tutorialOpen()) {
            key(27);
            ASSERT_TRUE(waitUntil([&] { return !screen.tutorialOpen(); }));
            continue;
        }
        // A return of 0 means that no move was found. Otherwise the pair holds two cells, and both
        // are clicked at their centres.
        const int pair = field.findMove();
        ASSERT_NE(pair, 0);
        click(field.centreX(pairFirst(pair)), field.centreY(pairFirst(pair)));
        click(field.centreX(pairSecond(pair)), field.centreY(pairSecond(pair)));
        frames(100);
    }
    ASSERT_TRUE(waitFor("levelcomplete")) << current();
    const Screen& summary = *Screens->currentScreen();
    // Keeps only the digits of a control's text, so that labels and separators around the number
    // do not matter.
    const auto shownNumber = [&](const char* name) {
        std::string digits;
        for (const char* c = summary.findChild(name)->text; *c; ++c)
            if (*c >= '0' && *c <= '9')
                digits += *c;
        return std::stoi(digits);
    };
    const int lines = shownNumber("lines"), bonus = shownNumber("timebonus");
    const int gems = shownNumber("gempoints"), collector = shownNumber("collector");
    EXPECT_GT(lines, 0);
    EXPECT_GT(bonus, 0);
    EXPECT_GE(gems, 1000) << "the big gem's points at least";
    EXPECT_EQ(shownNumber("levelscore"), lines + bonus);
    EXPECT_EQ(shownNumber("total"), lines + bonus + gems + collector);
    // The total must equal exactly what the score rose by between the start of the level and its
    // end.
    EXPECT_EQ(shownNumber("total"), screen.play().scorer.score - before);
}

TEST_F(LevelCompleteTest, TheLevelsCountersShowAndTheKeysReachNext)
{
    GameScreen& screen = playingQuest(2);
    // The three values land in moves, cascade and group, in that order, as the checks below read
    // them back.
    screen.play().stats = { 7, 3, 5 };
    won(screen);
    const Screen& dialog = *Screens->currentScreen();
    EXPECT_STREQ(dialog.findChild("moves")->text, "7");
    EXPECT_STREQ(dialog.findChild("cascade")->text, "3");
    EXPECT_STREQ(dialog.findChild("group")->text, "5");
    waitForControls();
    // Two Tabs reach "next", and Enter presses it as a click would.
    key(9);
    key(9);
    ASSERT_NE(dialog.current, nullptr);
    EXPECT_STREQ(dialog.current->name, "next") << "after the main menu button, left of it";
    key(13);
    frames(500);
    EXPECT_EQ(current(), "game");
    EXPECT_EQ(board().play().level, 3);
    // The moves counter starts again at 0 on the new level.
    EXPECT_EQ(board().play().stats.moves, 0) << "counted afresh";
}

// The side panel beneath shows the level just won, with the score before
// its bonus, until the count is done and "next" begins the next level.
TEST_F(LevelCompleteTest, ThePanelBeneathShowsTheLevelWonUntilNext)
{
    // The score text is read before the win, while the game screen is current.
    GameScreen& playing = playingQuest(2);
    const std::string scoreBefore = widget("score")->text;
    won(playing);
    EXPECT_STREQ(widget("level")->text, "1-2");
    EXPECT_EQ(widget("score")->text, scoreBefore);
    waitForControls();
    // After the count has refreshed the panel, it still names level 1-2, and the score now
    // includes the bonus.
    EXPECT_STREQ(widget("level")->text, "1-2") << "the count's refresh names no other level";
    EXPECT_EQ(widget("score")->text, shown(playing.play().scorer.score));
    clickOn("next");
    frames(500);
    EXPECT_STREQ(widget("level")->text, "1-3");
}

// "next", "mainmenu" and "next" are clicked one after another. Only the first counts, since the
// others come while the screen fades out.
TEST_F(LevelCompleteTest, AClickWhileFadingOutIsIgnored)
{
    wonQuest(2, 30000);
    waitForControls();
    clickOn("next");
    clickOn("mainmenu");
    clickOn("next");
    frames(500);
    EXPECT_EQ(current(), "game");
    EXPECT_EQ(board().play().level, 3);
    EXPECT_TRUE(waitFor("readyintro", 1000)) << "the next level begins, once";
}

TEST_F(LevelCompleteTest, TheMainMenuLeavesTheGameReadyForTheNextStart)
{
    wonQuest(2, 30000);
    waitForControls();
    clickOn("mainmenu");
    frames(500);
    EXPECT_EQ(current(), "mainmenu");
    // The next game starts as any does, with nothing left of this level's end.
    game().startQuest(1);
    EXPECT_TRUE(waitFor("readyintro", 1000));
    closeIntroduction();
    frames(1000);
    EXPECT_EQ(current(), "game");
}

}  // namespace
