// The game screen over the generated data of the run folder: fades, the
// level-start and level-end screens, the tutorial popup, the wand toggle
// and cursor, and the mode's widgets.
#include "game/game_screen_fixture.h"
#include "graphics/font.h"
#include "game/program_state.h"
#include "menu/checkbox_widget.h"
#include "platform/message_box.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

using GameScreenTest = GameScreenFixture;

TEST_F(GameScreenTest, ALevelFadesInThenOpensItsIntroductionAndPlays)
{
    GameScreen& screen = game();
    screen.startQuest(2);
    frames(240);
    EXPECT_FALSE(screen.isActive());
    EXPECT_EQ(current(), "game");
    const std::uint16_t dimmed = pixel(BackBuffer, 420, 300);
    frames(240);
    EXPECT_NE(pixel(BackBuffer, 420, 300), dimmed) << "fading in";
    frames(60);
    EXPECT_TRUE(screen.isActive());
    EXPECT_EQ(current(), "readyintro");
    closeIntroduction();
    const int time = screen.play().field.clock().timeLeft;
    frames(200);
    EXPECT_EQ(screen.play().field.clock().timeLeft, time - 200) << "the clock runs once the level plays";
}

// Nothing on the board moves, yet the time bar shows the time left in
// every frame rather than when the board is next drawn anew.
TEST_F(GameScreenTest, TheTimeBarRunsDownWhileTheBoardRests)
{
    GameScreen& screen = playingQuest(2);
    ASSERT_TRUE(waitUntil([&] { return screen.play().field.lastFrame().rested; }));
    const Widget& bar = *widget("timebar");
    auto barRow = [&] {
        std::vector<std::uint16_t> row;
        for (int x = bar.x; x < bar.x + bar.xs; ++x)
            row.push_back(pixel(BackBuffer, x, bar.y + bar.ys / 2));
        return row;
    };
    const std::vector<std::uint16_t> before = barRow();
    frames(6000);
    ASSERT_TRUE(screen.play().field.lastFrame().rested);
    EXPECT_NE(barRow(), before);
}

// A save that fails (a file stands where the profiles folder must be, as
// with a read-only folder or a full disk) is told once, in a message box
// that names the file, and the game plays on.
TEST_F(GameScreenTest, ASaveThatFailsIsToldOnceInAMessageBox)
{
    folder.write("data/profiles", "not a folder");
    std::strcpy(CurrentPlayerName, "Tester");
    std::vector<std::string> boxes;
    platform::setMessageBoxObserver([&boxes](const std::string& text, const std::string&) { boxes.push_back(text); });
    GameScreen& screen = playingQuest(2);
    screen.play().saveGame();
    screen.play().saveGame();
    platform::setMessageBoxObserver({});
    CurrentPlayerName[0] = '\0';
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("data/profiles/Testerquest.map"), std::string::npos) << boxes[0];
    EXPECT_EQ(current(), "game");
}

// Frames drawn only where they changed equal the frames drawn whole: the
// level's fade in and introduction, the board at rest, moves with their
// cascades, a gem flying to the collector, the pause menu over the frozen
// board and the fade out.
TEST_F(GameScreenTest, EveryFrameDrawnWhereItChangedIsTheFrameDrawnWhole)
{
    compareFramesWithWhole();
    GameScreen& screen = playingQuest(2);
    const GameField& field = screen.play().field;
    ASSERT_TRUE(waitUntil([&] { return field.lastFrame().rested; }));
    frames(1000);
    for (int move = 0; move < 3; ++move) {
        const int pair = field.findMove();
        ASSERT_NE(pair, 0);
        click(field.centreX(pairFirst(pair)), field.centreY(pairFirst(pair)));
        click(field.centreX(pairSecond(pair)), field.centreY(pairSecond(pair)));
        frames(100);
        ASSERT_TRUE(waitUntil([&] { return field.lastFrame().rested; }));
    }
    Effects->SpawnGem(410, 300, 1);
    frames(1500);
    key(27);
    frames(500);
    key(27);
    frames(500);
    screen.leaveToMenu();
    frames(700);
    const FrameChecks& checks = frameChecks();
    EXPECT_EQ(checks.unlikeWhole, 0) << "first at frame " << checks.firstUnlike;
    EXPECT_GT(checks.unchanged, 0) << "the board at rest";
    EXPECT_GT(checks.inRegions, checks.whole);
}

// The pause menu goes as soon as it came: the gem is still flying when the
// board comes back.
TEST_F(GameScreenTest, AGemOnItsWayIsPaidWhenThePlayerPauses)
{
    GameScreen& screen = playingQuest(2);
    const int score = screen.play().scorer.score;
    Effects->SpawnGem(410, 300, 1);
    key(27);
    ASSERT_EQ(current(), "resumemenu");
    key(27);
    ASSERT_TRUE(waitFor("game", 2000));
    EXPECT_GT(screen.play().scorer.score, score);
}

TEST_F(GameScreenTest, EscapeDuringATipClosesItAndOpensNoMenu)
{
    GameScreen& screen = playingQuest(1);
    ASSERT_TRUE(screen.play().showTip(Tip::TimeRunningLow, 300, 300));
    frames(200);
    const int time = screen.play().field.clock().timeLeft;
    frames(200);
    EXPECT_EQ(screen.play().field.clock().timeLeft, time) << "the game waits while a tip shows";
    key(27);
    frames(200);
    EXPECT_FALSE(screen.tutorialOpen());
    EXPECT_EQ(current(), "game");
    key(27);
    EXPECT_EQ(current(), "resumemenu");
}

TEST_F(GameScreenTest, TheLevelEndWaitsForTheComboMessage)
{
    GameScreen& screen = playingQuest(1);
    screen.play().scorer.showMessage(MESSAGE_COMBO);
    screen.play().reportWon();
    frames(1900);
    EXPECT_EQ(current(), "game");
    // Then its last sparks fade (they live under 800 ms).
    frames(1000);
    EXPECT_EQ(current(), "levelcomplete");
}

TEST_F(GameScreenTest, ALostLevelOpensTimeUpOrGameOver)
{
    struct Case {
        int lives;
        const char* screen;
    };
    for (const Case& c : { Case { 3, "timeup" }, Case { 0, "gameover" } }) {
        GameScreen& screen = playingQuest(1);
        screen.play().lives = c.lives;
        screen.play().reportFailed();
        frames(2000);
        EXPECT_EQ(current(), c.screen);
        // Closed without its choice, the game goes back to the menu.
        Screens->currentScreen()->closeDialog();
        frames(600);
        EXPECT_EQ(current(), "mainmenu");
    }
}

TEST_F(GameScreenTest, ALevelStartedWhileLeavingIsPlayed)
{
    GameScreen& screen = playingQuest(1);
    screen.leaveToMenu();
    frames(200);
    screen.startQuest(2);
    frames(600);
    EXPECT_EQ(current(), "readyintro");
}

TEST_F(GameScreenTest, TheWandCursorNeverOutlivesTheBoard)
{
    GameScreen& screen = playingQuest(1);
    Widget* magic = widget("magic");
    ASSERT_NE(magic, nullptr);
    const int mx = magic->x + magic->xs / 2, my = magic->y + magic->ys / 2;
    click(mx, my);
    EXPECT_TRUE(screen.play().armed);
    EXPECT_EQ(Screens->cursorShape, 1);
    key(27);
    EXPECT_EQ(current(), "resumemenu");
    EXPECT_EQ(Screens->cursorShape, 0);
    key(27);
    frames(1000);  // the pause menu slides out
    EXPECT_EQ(current(), "game");
    EXPECT_FALSE(screen.play().armed) << "coming back disarms it";

    click(mx, my);
    ASSERT_EQ(Screens->cursorShape, 1);
    screen.leaveToMenu();
    EXPECT_EQ(Screens->cursorShape, 0);
}

TEST_F(GameScreenTest, MagicWithoutWandsStaysUp)
{
    GameScreen& screen = playingQuest(1);
    screen.play().wands = 0;
    auto* magic = dynamic_cast<CheckboxWidget*>(widget("magic"));
    ASSERT_NE(magic, nullptr);
    frames(20);
    EXPECT_EQ(magic->enabled, 0);
    screen.onCommand(magic);
    EXPECT_EQ(magic->checked, 0);
    EXPECT_FALSE(screen.play().armed);
    EXPECT_EQ(Screens->cursorShape, 0);
}

TEST_F(GameScreenTest, EachModeShowsItsOwnWidgets)
{
    GameScreen& screen = game();
    struct Case {
        void (*start)(GameScreen&);
        std::vector<const char*> shown, hidden;
    };
    const Case cases[] = {
        { [](GameScreen& s) { s.startQuest(1); }, { "magic", "mw", "score", "lifes", "timebar" },
          { "puzzle_plat", "undo", "reset", "live_plate" } },
        { [](GameScreen& s) { s.startPuzzle(1); }, { "puzzle_plat", "undo", "reset" },
          { "magic", "mw", "score", "lifes", "timebar", "live_plate" } },
        { [](GameScreen& s) { s.startMode(playMode(MODE_CUBE)); }, { "score", "timebar", "live_plate" },
          { "puzzle_plat", "undo", "reset", "magic", "mw", "lifes" } },
    };
    for (const Case& c : cases) {
        c.start(screen);
        for (const char* name : c.shown)
            EXPECT_EQ(widget(name)->visible, 1) << name;
        for (const char* name : c.hidden)
            EXPECT_EQ(widget(name)->visible, 0) << name;
    }
    screen.startQuest(12);
    EXPECT_STREQ(widget("level")->text, "3-1");
}

TEST_F(GameScreenTest, APuzzlePastTheLastStartsTheFirstAgain)
{
    GameScreen& screen = game();
    screen.startPuzzle(999);
    EXPECT_EQ(screen.play().level, 1);
    EXPECT_TRUE(waitFor("readyintro", 1000)) << "not the main menu: the puzzles stay open";
}

// Pausing cannot stop the quest's clock to study the board: its gifts are
// hidden beneath the pause menu. The untimed puzzle keeps them in sight.
TEST_F(GameScreenTest, PausingTheQuestHidesItsGiftsWhileThePuzzleKeepsThem)
{
    // The board left of the pause menu's panel, as the screen shows it.
    auto boardBesidePanel = [](const GameField& field) {
        std::vector<std::uint16_t> pixels;
        const int bottom = std::min(field.originY + field.height * CELL_SIZE, SCREEN_HEIGHT);
        for (int y = field.originY; y < bottom; y += 3)
            for (int x = field.originX; x < 430; x += 3)
                pixels.push_back(pixel(BackBuffer, x, y));
        return pixels;
    };
    for (const bool quest : { true, false }) {
        SCOPED_TRACE(quest ? "quest" : "puzzle");
        GameScreen& screen = quest ? playingQuest(2) : game();
        if (!quest) {
            screen.startPuzzle(1);
            ASSERT_TRUE(waitFor("readyintro", 1000));
            closeIntroduction();
            closeFirstTip(screen);
        }
        GameField& field = screen.play().field;
        // At rest, the first tip's hint played out.
        const auto still = [&] {
            const auto& gifts = field.giftList();
            return field.lastFrame().rested && !field.hintShown() &&
                   std::none_of(gifts.begin(), gifts.end(), [](const Gift& g) { return g.helpState != 0; });
        };
        ASSERT_TRUE(waitUntil(still, 12000));
        frames(20);
        const std::vector<std::uint16_t> playing = boardBesidePanel(field);
        key(27);
        frames(1000);
        ASSERT_EQ(current(), "resumemenu");
        const std::vector<std::uint16_t> paused = boardBesidePanel(field);
        EXPECT_EQ(paused != playing, quest);
        key(27);
        ASSERT_TRUE(waitFor("game", 2000));
        frames(20);
        EXPECT_EQ(boardBesidePanel(field), playing) << "the gifts are back";
        for (int i = 0; i < field.count; ++i)
            if (Gift* gift = field.cell(i).gift)
                gift->colour = (gift->colour + 1) % ORDINARY_COLOURS;
        field.requestRedraw();
        frames(20);
        ASSERT_NE(boardBesidePanel(field), playing);
        key(27);
        frames(1000);
        EXPECT_EQ(boardBesidePanel(field) == paused, quest) << "other gifts, the same paused board";
        key(27);
        ASSERT_TRUE(waitFor("game", 2000));
    }
}

// A new player's first board of each mode says that mode's rule.
TEST_F(GameScreenTest, EachModesFirstBoardSaysItsRule)
{
    struct Case {
        int mode;
        std::string_view rule;
    };
    for (const Case& c : { Case { MODE_ACTION, "fills the bar" }, Case { MODE_CUBE, "match in squares" },
                           Case { MODE_BLITZ, "90 seconds" }, Case { MODE_PUZZLE, "No new gifts fall" } }) {
        SCOPED_TRACE(c.mode);
        GameScreen& screen = game();
        screen.startMode(playMode(c.mode));
        ASSERT_TRUE(waitFor("readyintro", 1000));
        closeIntroduction();
        ASSERT_TRUE(waitUntil([&] { return screen.tutorialOpen(); }, 3000));
        std::string said;
        for (const auto& line : screen.tutorial().lines)
            said += textAsRead(line) + " ";
        EXPECT_NE(said.find(c.rule), std::string::npos) << said;
        key(27);
        frames(200);
        screen.leaveToMenu();
        ASSERT_TRUE(waitFor("mainmenu", 2000));
    }
}

// Armed, the wand control looks armed at once, and plain again when the
// player puts the wand away.
TEST_F(GameScreenTest, TheWandControlShowsWhetherTheWandIsArmed)
{
    GameScreen& screen = playingQuest(2);
    const Widget& magic = *widget("magic");
    auto look = [&] {
        std::vector<std::uint16_t> pixels;
        for (int y = magic.y + 2; y < magic.y + magic.ys - 2; y += 2)
            for (int x = magic.x + 2; x < magic.x + magic.xs - 2; x += 2)
                pixels.push_back(pixel(BackBuffer, x, y));
        return pixels;
    };
    hover(kAsideX, kAsideY);
    frames(40);
    const std::vector<std::uint16_t> resting = look();
    click(magic.x + magic.xs / 2, magic.y + magic.ys / 2);
    hover(kAsideX, kAsideY);
    frames(40);
    ASSERT_TRUE(screen.play().armed);
    EXPECT_NE(look(), resting);
    click(magic.x + magic.xs / 2, magic.y + magic.ys / 2);
    hover(kAsideX, kAsideY);
    frames(40);
    ASSERT_FALSE(screen.play().armed);
    EXPECT_EQ(look(), resting);
}

}  // namespace
