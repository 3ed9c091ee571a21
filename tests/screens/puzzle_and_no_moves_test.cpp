// The puzzle mode's screens: a solved puzzle goes on to the next one at a
// key, and a board without moves is played again or left.
#include "screens/flow_fixture.h"

namespace {

class PuzzleScreensTest : public FlowTest {
protected:
    // Starts the given puzzle and returns the screen once the introduction has come up and been
    // closed, so the board is ready for play.
    GameScreen& playingPuzzle(int level)
    {
        GameScreen& screen = game();
        screen.startPuzzle(level);
        EXPECT_TRUE(waitFor("readyintro", 1000));
        closeIntroduction();
        return screen;
    }
    // Every gift but the first goes: the board rests without a move, and
    // its level's end opens over it.
    void noMoves(GameScreen& screen)
    {
        // The first gift found is kept and every later one cleared, leaving exactly one gift,
        // which the final expectation confirms once "nomovespuzzle" is up.
        GameField& field = screen.play().field;
        const Gift* kept = nullptr;
        for (int i = 0; i < field.count; ++i) {
            if (!field.cell(i).gift)
                continue;
            if (kept)
                field.clearCell(i, true);
            else
                kept = field.cell(i).gift;
        }
        ASSERT_TRUE(waitFor("nomovespuzzle"));
        EXPECT_EQ(field.giftList().size(), 1u) << "the board stays beneath";
    }
};

TEST_F(PuzzleScreensTest, ASolvedPuzzleGoesOnAtAKeyOnceThePromptShows)
{
    GameScreen& screen = playingPuzzle(4);
    // Winning level 4 already moves the play on to level 5 while the solved screen shows.
    win(screen);
    ASSERT_TRUE(waitFor("puzzlesolved"));
    EXPECT_EQ(screen.play().level, 5);
    frames(1400);
    // At 1400 ms the prompt is not yet there, so this key is ignored.
    key('A');
    frames(600);
    EXPECT_EQ(current(), "puzzlesolved") << "before the prompt a key does nothing";
    key(2);  // any button as well
    // The 480 ms after the key are still the fade-out; the game is back at 500 ms.
    key('A');
    frames(480);
    EXPECT_EQ(current(), "puzzlesolved") << "fading out";
    frames(20);
    EXPECT_EQ(current(), "game");
    EXPECT_EQ(screen.play().level, 5);
    EXPECT_TRUE(waitFor("readyintro", 1000));
}

TEST_F(PuzzleScreensTest, AfterTheLastPuzzleTheWinScreenStays)
{
    // After level 30 a key on the solved screen opens "winpuzzle", which then does not close by
    // itself.
    GameScreen& screen = playingPuzzle(30);
    win(screen);
    ASSERT_TRUE(waitFor("puzzlesolved"));
    frames(1500);
    key(' ');
    frames(500);
    EXPECT_EQ(current(), "winpuzzle");
    frames(1000);
    EXPECT_EQ(current(), "winpuzzle");
}

TEST_F(PuzzleScreensTest, NoMovesTakesKeysAfterASecondAndEscapeAtOnce)
{
    struct Case {
        unsigned key;
        int after;
        std::string_view screen;
    };
    // Ordinary keys and buttons are ignored at 1000 ms and taken at 1020 ms, so the threshold lies
    // between the two. 27, the Escape code, leaves to the main menu with no wait.
    const Case cases[] = {
        { 'A', 1000, "nomovespuzzle" },
        { 1, 1000, "nomovespuzzle" },
        { 'A', 1020, "game" },
        { 2, 1020, "game" },
        { 27, 0, "mainmenu" },
    };
    for (const Case& c : cases) {
        GameScreen& screen = playingPuzzle(2);
        noMoves(screen);
        frames(c.after);
        key(c.key);
        EXPECT_EQ(current(), c.screen) << c.key << " after " << c.after;
        // Only a replay restarts level 2 with its gifts refilled and shows the introduction again.
        if (c.screen == "game") {
            EXPECT_EQ(screen.play().level, 2);
            EXPECT_GT(screen.play().field.giftList().size(), 1u) << "the puzzle starts again";
            EXPECT_TRUE(waitFor("readyintro", 1000));
        }
    }
}

}  // namespace
