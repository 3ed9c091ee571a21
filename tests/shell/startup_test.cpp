/*
 * Tests the frame loop, the splash screen, and the program's start-up and shut-down against a
 * simulated clock. SimulatedClock replaces frameClock with one that reads fakeCounter at 1000
 * ticks a second, so a test moves time by adding milliseconds to it and calling gameFrame.
 * gameFrame turns the elapsed time into 20 ms updates and draws only when a step or a message
 * happened. StepScreen and its subclasses count their updates and draws, and can ask to quit or
 * switch screens. The start-up tests write menus and settings into the test folder, run
 * gameStartUp and gameShutDown, and check the shared state they set up, release and write back.
 */
#include "effects/effect_system.h"
#include "foundation/gerr.h"
#include "foundation/ini.h"
#include "foundation/player_settings.h"
#include "graphics/angle_tables.h"
#include "graphics/graph.h"
#include "menu/menu_fixture.h"
#include "menu/progress_widget.h"
#include "menu/sparkle.h"
#include "menu/ui_fonts.h"
#include "shell/frame_clock.h"
#include "game/program_state.h"
#include "game/board/play_modes.h"
#include "shell/splash_screen.h"
#include "shell/runwin.h"
#include "shell/startup.h"
#include "sound/sound.h"
#include "sound/sound_engine.h"
#include "support/temp_folder.h"

#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

std::int64_t fakeCounter = 0;
std::int64_t readFake() { return fakeCounter; }
// With a frequency of 1000, the counter's value is in milliseconds.
std::int64_t fakeFrequency() { return 1000; }  // one tick per millisecond

// Counts its updates; asks to end the program when told to.
class StepScreen : public Screen {
public:
    // Every update must come as one 20 ms step; a nonzero quit returned from here asks the frame
    // loop to end.
    int update(int milliseconds) override
    {
        ++updates;
        EXPECT_EQ(milliseconds, 20);
        return quit;
    }
    void draw(int offsetX, int offsetY, Sprite* target) override
    {
        ++draws;
        Screen::draw(offsetX, offsetY, target);
    }
    int updates = 0;
    int draws = 0;
    int quit = 0;
};

class SimulatedClock : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        // The real clock is kept and restored in TearDown; takeFrequency and restart then read the
        // fake counter, starting from 0.
        saved = frameClock;
        frameClock = { 0, 0.0f, 0.0f, readFake, fakeFrequency };
        fakeCounter = 0;
        frameClock.takeFrequency();
        frameClock.restart();
    }
    void TearDown() override
    {
        frameClock = saved;
        // The manager belongs to the fixture, so the global must not keep pointing at it once the
        // fixture is gone.
        Screens = nullptr;
        MenuTest::TearDown();
    }
    FrameClock saved;
};

class FrameTest : public SimulatedClock {};

TEST_F(FrameTest, APauseAdvancesByFiveStepsAndFastFramesOnlyDraw)
{
    auto* screen = new StepScreen;
    screens().addChild(screen);
    screens().activateScreen(screen);
    Screens = &screens();

    // A 5000 ms pause yields 5 updates, not the 250 its length would make.
    fakeCounter += 5000;
    EXPECT_EQ(gameFrame(), 0);
    EXPECT_EQ(screen->updates, 5);
    // Three frames of 7 ms make 21 ms, one step with 1 ms left over; another 7 makes 8, too little
    // for a step, and 12 more make 20, the next step.
    for (int i = 0; i < 3; ++i) {
        fakeCounter += 7;
        gameFrame();
    }
    EXPECT_EQ(screen->updates, 6) << "21 ms hold one step";
    fakeCounter += 7;
    gameFrame();
    EXPECT_EQ(screen->updates, 6) << "a frame without a step";
    fakeCounter += 12;
    gameFrame();
    EXPECT_EQ(screen->updates, 7) << "the remainder carries over";

    screen->quit = 1;
    fakeCounter += 20;
    // The update's nonzero return reaches gameFrame's caller as the request to end.
    EXPECT_EQ(gameFrame(), 1);
}

// Covers the whole frame (its controls through the kept picture); its
// update may make another screen current.
class CoveringScreen : public StepScreen {
public:
    CoveringScreen() { keepsStillChildren = true; }
    int update(int milliseconds) override
    {
        // Switching screens inside the update means the frame is drawn by a different screen than
        // the one current when it began.
        if (next && Screens)
            Screens->activateScreen(next);
        return StepScreen::update(milliseconds);
    }
    Screen* next = nullptr;
};

TEST_F(FrameTest, AFrameIsClearedWhenAnUpdateLeavesAScreenThatCoveredIt)
{
    auto* covering = new CoveringScreen;
    auto* plain = new StepScreen;
    screens().addChild(covering);
    screens().addChild(plain);
    Screens = &screens();
    const auto frameAfter = [&](Screen* next) {
        screens().activateScreen(covering);
        covering->next = next;
        // The back buffer is filled white before each frame, so a 0 read at the centre shows the
        // frame was cleared and not left as it was.
        BackBuffer->FillRect(0, 0, BackBuffer->nWidth, BackBuffer->nHeight, 0xFFFFFFFF);
        fakeCounter += 20;
        gameFrame();
        // The buffer is locked before its row is read.
        BackBuffer->Lock();
        return BackBuffer->row(300)[400];
    };
    EXPECT_EQ(frameAfter(nullptr), 0) << "drawn whole by the covering screen";
    EXPECT_EQ(frameAfter(plain), 0) << "the plain screen draws nothing over a cleared frame";
}

TEST_F(FrameTest, AFrameWithoutAStepOrAMessageIsNotDrawnAgain)
{
    auto* screen = new StepScreen;
    screens().addChild(screen);
    screens().activateScreen(screen);
    Screens = &screens();
    const auto frameAfter = [&](int ms) {
        const int before = screen->draws;
        fakeCounter += ms;
        EXPECT_EQ(gameFrame(), 0);
        return screen->draws - before;
    };
    EXPECT_EQ(frameAfter(20), 1) << "a step";
    EXPECT_EQ(frameAfter(16), 0) << "neither a step nor a message";
    send(platform::MSG_MOUSEMOVE, 100, 100);
    EXPECT_EQ(frameAfter(1), 1) << "a message";
    EXPECT_EQ(frameAfter(1), 0);
    // The times since the last step add up to 21 ms, which holds one 20 ms step.
    EXPECT_EQ(frameAfter(3), 1) << "the step the 16 + 1 + 1 + 3 ms make";
}

// Draws a square where it is told.
class SquareScreen : public StepScreen {
public:
    void draw(int offsetX, int offsetY, Sprite* target) override
    {
        StepScreen::draw(offsetX, offsetY, target);
        target->FillRect(x, 0, x + 10, 10, 0xFFFFFFFF);
    }
    int x = 0;
};

TEST_F(FrameTest, AScreenThatShowsNoChangeWaitsForSeveralStepsAtATime)
{
    auto* screen = new SquareScreen;
    screens().addChild(screen);
    screens().activateScreen(screen);
    Screens = &screens();
    // Runs one more unchanged 20 ms frame than RESTING_AFTER_FRAMES, enough for the loop to start
    // resting.
    const auto rest = [&] {
        for (int i = 0; i <= RESTING_AFTER_FRAMES; ++i) {
            fakeCounter += 20;
            gameFrame();
        }
    };
    rest();
    // A resting loop asks to wait RESTING_STEPS steps at once; 30 ms later the wait is 30 ms
    // shorter.
    EXPECT_EQ(gameRestingWait(), RESTING_STEPS * UPDATE_STEP);
    fakeCounter += 30;
    EXPECT_EQ(gameRestingWait(), RESTING_STEPS * UPDATE_STEP - 30);
    send(platform::MSG_MOUSEMOVE, 100, 100);
    EXPECT_EQ(gameRestingWait(), 0) << "a message is drawn at once";
    fakeCounter += 1;
    gameFrame();
    EXPECT_EQ(gameRestingWait(), 0) << "nor does the frame that showed it rest";
    rest();
    // Moves the square and lets a whole rest pass, so all the steps the rest gathered run in one
    // frame.
    const auto frameAfterRest = [&](int x) {
        screen->x = x;
        fakeCounter += RESTING_STEPS * UPDATE_STEP;
        gameFrame();
    };
    const int updates = screen->updates;
    frameAfterRest(50);
    EXPECT_EQ(screen->updates - updates, RESTING_STEPS) << "the steps a rest gathered";
    EXPECT_EQ(gameRestingWait(), 0) << "a change is followed at the full rate";
    fakeCounter += UPDATE_STEP;
    gameFrame();
    EXPECT_GT(gameRestingWait(), UPDATE_STEP) << "a lone change keeps the rest";
    // After another rest, x is changed both in the rest's frame and in the very next frame.
    frameAfterRest(60);
    screen->x = 70;
    fakeCounter += UPDATE_STEP;
    gameFrame();
    EXPECT_EQ(gameRestingWait(), 0) << "a change in the next frame ends it";
    fakeCounter += UPDATE_STEP;
    gameFrame();
    EXPECT_EQ(gameRestingWait(), 0) << "until the screen has been still again";
}

TEST_F(FrameTest, WithoutScreenManagerTheFrameEnds)
{
    Screens = nullptr;
    // With no screen manager, gameFrame asks to end at once.
    EXPECT_EQ(gameFrame(), 1);
}

class SplashTest : public SimulatedClock {};

TEST_F(SplashTest, ShowsForExactly151UpdatesThenLoadsTheMainScreens)
{
    // A 100 by 10 bar picture and a 50 by 20 button picture; the button placed at 300, 400 covers
    // the click at 320, 410 made below.
    writePicture("data/menu/l.tga", 100, 10, 255, 0, 0);
    writePicture("data/menu/b.tga", 50, 20, 0, 0, 255);
    writeMenu("logo", "[main]\n0=loading\n1=start\n[loading]\ntype=progress\nx=100\ny=500\nleftpath=data\\menu\\l.tga\n"
                      "[start]\ntype=button\nx=300\ny=400\npath=data\\menu\\b.tga\n");
    Screens = &screens();
    screens().screenFactory = createProgramScreen;
    Screen* splash = screens().openScreen("splash", true);
    ASSERT_NE(dynamic_cast<SplashScreen*>(splash), nullptr);
    // SPLASH_UPDATES updates of 20 ms keep the splash; the next update loads the other screens and
    // shows the logo.
    for (int i = 0; i < SPLASH_UPDATES; ++i)
        screens().update(20);
    EXPECT_EQ(screens().currentScreen(), splash);
    EXPECT_EQ(screens().findChild("logo"), nullptr);

    screens().update(20);
    Screen* logo = screens().currentScreen();
    ASSERT_NE(logo, nullptr);
    EXPECT_STREQ(logo->name, "logo");
    // Screens that must exist once the logo is shown.
    for (const char* name : { "game", "timeup", "levelcomplete", "editname", "options", "profilemenu", "readyintro",
                              "mainmenu" })
        EXPECT_NE(screens().findChild(name), nullptr) << name;
    EXPECT_FLOAT_EQ(static_cast<ProgressWidget*>(logo->findChild("loading"))->value, 1.0f) << "full with start";
    EXPECT_EQ(logo->findChild("start")->visible, 1);

    // A click inside the start button opens the main menu.
    click(320, 410);
    EXPECT_STREQ(screens().currentScreen()->name, "mainmenu");
}

// A logo file without its start button (or none at all) would keep the
// player there for ever: the loading goes on to the main menu itself.
TEST_F(SplashTest, ALogoWithoutItsStartButtonLeadsToTheMainMenu)
{
    // start is a combo, not a button, so the logo offers no way on; one update past the splash
    // must then land on the main menu.
    writeMenu("logo", "[main]\n0=start\n[start]\ntype=combo\n");
    Screens = &screens();
    screens().screenFactory = createProgramScreen;
    screens().openScreen("splash", true);
    for (int i = 0; i <= SPLASH_UPDATES; ++i)
        screens().update(20);
    EXPECT_STREQ(screens().currentScreen()->name, "mainmenu");
}

TEST_F(SplashTest, FadesToBlackInItsThirdSecond)
{
    writePicture("data/menu/w.tga", 800, 600, 255, 255, 255);
    writeMenu("splash", "[main]\n0=bg\n[bg]\ntype=static\npath=data\\menu\\w.tga\n");
    Screens = &screens();
    screens().screenFactory = createProgramScreen;
    auto* splash = static_cast<SplashScreen*>(screens().openScreen("splash", true));
    // Sets the update count directly and draws, reading the 16-bit centre pixel: white at 100
    // updates, between white and black at 125, black at 150.
    auto shown = [&](int updates) {
        splash->updates = updates;
        splash->draw(0, 0, BackBuffer);
        return pixel(BackBuffer, 400, 300);
    };
    EXPECT_EQ(shown(100), 0xFFFF);
    const std::uint16_t half = shown(125);
    EXPECT_NE(half, 0xFFFF);
    EXPECT_NE(half, 0);
    EXPECT_EQ(shown(150), 0);
}

class StartUpTest : public SimulatedClock {
protected:
    void SetUp() override
    {
        SimulatedClock::SetUp();
        // TearDown recreates the 800 by 600, 16-bit display that the menu fixture draws on.
        graphClose();  // the start-up makes its own display
        // Minimal essential menus: a main menu with an exit button, and a name screen with an edit
        // field.
        writeMenu("mainmenu", "[main]\n0=exit\n[exit]\ntype=button\n");
        writeMenu("editname", "[main]\n0=edit\n[edit]\ntype=edit\n");
    }
    void TearDown() override
    {
        // Shut-down runs only if the start-up left a screen manager.
        if (Screens)
            gameShutDown();
        graphInit(800, 600, 16, 0, nullptr);
        SimulatedClock::TearDown();
    }
};

TEST_F(StartUpTest, ReadsTheSharedStateOpensTheSplashAndWritesTheScoresBack)
{
    folder.write("game.ini", "[main]\nmusic=0.5\nsound=0.25\nRelaxedClock=1\n[highscores]\nname0=Ann\nscore0=500\n"
                             "name1=Bo\nscore1=300\n");
    folder.write("profiles.ini", "[main]\ncurrent=1\n[users]\n0=Cy\n1=Dee\n");
    // Player settings are read first, as the shell does, before start-up uses them.
    readPlayerSettings();  // as the shell reads them at entry
    gameStartUp(nullptr);
    ASSERT_NE(Screens, nullptr);
    EXPECT_STREQ(Screens->currentScreen()->name, "splash");
    EXPECT_NE(BackBuffer, nullptr);
    EXPECT_FLOAT_EQ(fSinTable[64], 1.0f);
    EXPECT_NE(MenuFont, nullptr);
    EXPECT_NE(ComboFont, nullptr);
    EXPECT_EQ(CurrentPlayer, 1);
    EXPECT_STREQ(CurrentPlayerName, "Dee");
    EXPECT_STREQ(highScoreTable(playMode(MODE_QUEST))[0].name, "Ann");
    EXPECT_EQ(highScoreTable(playMode(MODE_QUEST))[1].score, 300);
    EXPECT_TRUE(playerSettings().relaxedClock);
    EXPECT_FLOAT_EQ(GetSoundVolume(SND_MODE_MUSIC), 0.5f);
    // The loading keeps effects silent; music already stands at the file's 0.5.
    EXPECT_EQ(GetSoundVolume(SND_MODE_EFFECTS), 0.0f) << "silent while the screens load";
    ASSERT_NE(Effects, nullptr);
    ASSERT_NE(spawnSparkle, nullptr) << "the menus sparkle through the effects";

    // A score changed after start-up must show in what shut-down writes.
    mutableHighScoreTable(playMode(MODE_QUEST))[2].score = 7;
    Effects->SpawnGem(100, 100, 2);  // holds a sound group and a trail at the shut-down
    gameShutDown();
    EXPECT_EQ(Screens, nullptr);
    EXPECT_EQ(Effects, nullptr);
    EXPECT_EQ(spawnSparkle, nullptr);
    EXPECT_EQ(BackBuffer, nullptr);
    const std::string written = folder.read("game.ini");
    // Rows beyond those the file held are written too, empty, down to name9 and score9.
    for (const char* line : { "name0=Ann", "score0=500", "score2=7", "name9=", "score9=0" })
        EXPECT_NE(written.find(line), std::string::npos) << line;

    // Rewriting the file and reading 0.75 shows the shut-down dropped the cached 0.5.
    folder.write("game.ini", "[main]\nmusic=0.75\n");
    EXPECT_FLOAT_EQ(iniGetFloat("game.ini", "main", "music"), 0.75f) << "the INI cache was released";
    gerrClose();
    const std::string log = folder.exists("gerr.log") ? folder.read("gerr.log") : "";
    for (const char* unshipped : { "play.url", "wgame.exe" })
        EXPECT_EQ(log.find(unshipped), std::string::npos) << "no failure logged for the exit files the game does not ship";
}

// Without the menus that lead to the main menu and out of the game (or to
// a player's name), the game would start into a dead end: it says which
// file is missing and ends at its first frame, writing nothing it did not
// read.
TEST_F(StartUpTest, MissingEssentialMenusEndTheGameWithAMessageNamingTheFile)
{
    // Collects the text of every message box instead of showing it.
    std::vector<std::string> boxes;
    platform::setMessageBoxObserver([&boxes](const std::string& text, const std::string&) { boxes.push_back(text); });
    const std::pair<const char*, const char*> damages[] = {
        { "mainmenu", "" },                                          // no file at all
        { "mainmenu", "[main]\n0=exit\n[exit]\ntype=combo\n" },      // no exit button
        { "editname", "[main]\n0=ok\n[ok]\ntype=button\n" },          // no field for a name
    };
    // Each case first rewrites both good menus, then damages or deletes one of them.
    for (auto [menu, text] : damages) {
        SCOPED_TRACE(std::string(menu) + ": " + text);
        writeMenu("mainmenu", "[main]\n0=exit\n[exit]\ntype=button\n");
        writeMenu("editname", "[main]\n0=edit\n[edit]\ntype=edit\n");
        iniGetString("other.ini", "", "");
        if (*text)
            writeMenu(menu, text);
        else
            std::remove((folder.path() + "/data/menu/" + menu + ".ini").c_str());
        boxes.clear();
        gameStartUp(nullptr);
        // Start-up leaves no manager, and the first frame ends the run.
        EXPECT_EQ(Screens, nullptr);
        EXPECT_EQ(gameFrame(), 1);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find(std::string("data/menu/") + menu + ".ini"), std::string::npos) << boxes[0];
        gameShutDown();
        // game.ini was never written in this folder, and the failed start must not create it.
        EXPECT_FALSE(folder.exists("game.ini")) << "no settings made up and written";
    }
    platform::setMessageBoxObserver({});
}

// The whole program on a folder without its menus: one box, a clean end,
// and the player's volume settings written back as they were (not the
// silence the loading keeps, nor a made-up 0).
TEST(StartUpAbort, AnInstallationFaultEndsTheRunAndKeepsTheSettings)
{
    TempFolder folder;
    folder.write("game.ini", "[main]\nname=giftfall abort test " + std::to_string(std::random_device {}()) +
                                 "\nxs=800\nys=600\nsound=0.3\nmusic=0.6\n");
    iniRelease();
    int boxes = 0;
    platform::setMessageBoxObserver([&boxes](const std::string&, const std::string&) { ++boxes; });
    // The game's own hooks run on a folder with only game.ini, so start-up finds no menus.
    installGameHooks();
    EXPECT_EQ(runGame(), 0);
    // Hooks and the observer are reset so later tests start without them.
    setShellHooks(ShellHooks {});
    platform::setMessageBoxObserver({});
    EXPECT_EQ(boxes, 1);
    iniRelease();
    // Volumes come back as in the file, not the silence set during loading.
    EXPECT_FLOAT_EQ(iniGetFloat("game.ini", "main", "sound"), 0.3f);
    EXPECT_FLOAT_EQ(iniGetFloat("game.ini", "main", "music"), 0.6f);
    iniRelease();
}

TEST_F(StartUpTest, NoCurrentPlayerLeavesTheNameEmpty)
{
    // A current of -1 means no player is chosen, so the name stays empty.
    folder.write("profiles.ini", "[main]\ncurrent=-1\n[users]\n0=Cy\n");
    gameStartUp(nullptr);
    EXPECT_EQ(CurrentPlayer, -1);
    EXPECT_STREQ(CurrentPlayerName, "");
}

}  // namespace
