/*
 * Drives the whole run loop through runGame with hooks set by the test: start-up opens the display
 * from the player settings, each frame clears, presents and asks onFrame whether to stop, and
 * shut-down closes the display. SetUp writes a game.ini carrying a random name into a temporary
 * folder and points XDG_RUNTIME_DIR at a fresh folder of its own for the single-instance guard.
 * The tests then check what runGame writes back to game.ini and to the error log, how it reacts to
 * injected keys and window changes, and that a second start exits early.
 */
#include "foundation/gerr.h"
#include "foundation/ini.h"
#include "foundation/player_settings.h"
#include "graphics/graph.h"
#include "platform/event_injection.h"
#include "platform/single_instance.h"
#include "shell/runwin.h"
#include "support/faulty_file_ops.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <thread>

namespace {

// framesRun counts the frames of one run; onFrame gets the frame number, and a nonzero return from
// it ends runGame, so returning 1 once n is 3 or more gives exactly three frames.
int framesRun = 0;
std::function<int(int)> onFrame;

int countingFrame()
{
    ++framesRun;
    // Every frame is drawn and presented before onFrame runs, so the hooks a test injects act on a
    // live, shown window.
    BackBuffer->FillRect(0, 0, 800, 600, 0);
    graphPresent();
    return onFrame(framesRun);
}

class Shell : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The single-instance claim is keyed on this name, and the random suffix keeps it apart
        // from other test processes running at the same time.
        name = "giftfall shell test " + std::to_string(std::random_device {}());
        // The guard against a second copy lives in a runtime folder of the
        // test's own, outside the folder whose files the tests list.
        char pattern[] = "/tmp/giftfall-runtime-XXXXXX";
        // mkdtemp replaces the XXXXXX in place, so pattern then holds the path of the folder it
        // made.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        runtime = pattern;
        // The earlier value is kept so TearDown can restore it, or unset the variable when there
        // was none.
        if (const char* before = std::getenv("XDG_RUNTIME_DIR"))
            previousRuntime = before;
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        folder.write("game.ini", "[main]\nname=" + name + "\nx=-1\ny=0\nxs=800\nys=600\nColor32=1\nmusic=0.5\n");
        // Drops any cached INI content so the file just written is the one read.
        iniRelease();
        ShellHooks hooks;
        // The display is made at the settings' size with 16 bits, in the window the shell created.
        hooks.startUp = [](platform::Window* window) {
            graphInit(playerSettings().dwScrX, playerSettings().dwScrY, 16, playerSettings().FullScreen, window);
        };
        hooks.frame = countingFrame;
        hooks.shutDown = graphClose;
        setShellHooks(hooks);
        framesRun = 0;
    }
    void TearDown() override
    {
        // Hooks are cleared first so no later test in another suite runs these frame and display
        // callbacks.
        setShellHooks(ShellHooks {});
        iniRelease();
        platform::releaseSingleInstance();
        if (previousRuntime.empty())
            unsetenv("XDG_RUNTIME_DIR");
        else
            setenv("XDG_RUNTIME_DIR", previousRuntime.c_str(), 1);
        // Removing the runtime folder also removes whatever the instance guard left there.
        std::filesystem::remove_all(runtime);
    }
    TempFolder folder;
    std::string name;
    std::string runtime, previousRuntime;
};

TEST_F(Shell, RunsFramesUntilAskedToStopAndWritesTheSettingsBack)
{
    onFrame = [](int n) { return n >= 3 ? 1 : 0; };
    EXPECT_EQ(runGame(), 0);
    EXPECT_EQ(framesRun, 3);
    EXPECT_EQ(gb_hWnd, nullptr);
    iniRelease();
    EXPECT_EQ(iniGetInt("game.ini", "main", "Color32"), 1);
    EXPECT_EQ(iniGetInt("game.ini", "main", "NOTCustom"), 0);
    // NOTCustom was absent from the file yet reads back as "0", so the write-back covers every
    // setting, not only those it read.
    EXPECT_EQ(std::string(iniGetString("game.ini", "main", "NOTCustom")), "0");  // written though missing
    EXPECT_FLOAT_EQ(iniGetFloat("game.ini", "main", "music"), 0.5f);
    // x was -1 in the file and is still -1 after the run.
    EXPECT_EQ(iniGetInt("game.ini", "main", "x"), -1);  // position is not written back
}

// The settings go back in one write: when it fails, the file stays as it
// was and the error log names it once, not once for each setting.
TEST_F(Shell, SettingsThatCannotBeWrittenBackAreLoggedOnce)
{
    const std::string before = folder.read("game.ini");
    // Closing the log before and after the run makes the file read below hold this run's lines.
    gerrClose();
    onFrame = [](int) { return 1; };
    {
        FaultyFileOps ops;
        // The first temporary-file creation fails, which makes the single write-back fail as a
        // whole.
        ops.failAt(FaultyFileOps::Step::createTemp, 1);
        EXPECT_EQ(runGame(), 0);
    }
    EXPECT_EQ(folder.read("game.ini"), before);
    gerrClose();
    const std::string log = folder.read("gerr.log");
    EXPECT_NE(log.find("window settings and volumes not written: \"game.ini\""), std::string::npos) << log;
    // The first and the last occurrence are the same, so the file is named exactly once.
    EXPECT_EQ(log.find("game.ini"), log.rfind("game.ini")) << log;
}

// An editor saved the file as UTF-16: the game runs with the shipped
// settings, says so once, and leaves the file exactly as it was.
TEST_F(Shell, ASettingsFileThatIsNoTextIsUsedAsShippedAndLeftAlone)
{
    const std::string text = "[main]\r\nname=" + name + "\r\nsound=0.2\r\nmusic=0.1\r\n";
    // Same settings, but encoded as UTF-16; its sound value of 0.2 must not be taken.
    const std::string utf16 = asUtf16(text);
    folder.write("game.ini", utf16);
    iniRelease();
    onFrame = [](int n) { return n >= 2 ? 1 : 0; };
    EXPECT_EQ(runGame(), 0);
    EXPECT_EQ(framesRun, 2);
    // With no usable file, the width is a whole multiple of 800, as on a first start.
    EXPECT_EQ(playerSettings().dwScrX % 800, 0) << "a first start's size";
    EXPECT_EQ(folder.read("game.ini"), utf16);
    gerrClose();
    const std::string log = folder.read("gerr.log");
    EXPECT_NE(log.find("cannot be read as text"), std::string::npos);
    EXPECT_EQ(log.find("cannot be read as text"), log.rfind("cannot be read as text")) << "one line";
    EXPECT_FLOAT_EQ(playerSettings().effectsVolume, kDefaultVolume);
}

TEST_F(Shell, TheWindowSizeThePlayerGaveIsKeptAcrossFullScreenAndWrittenBack)
{
    // Frame 1 resizes the window to 1000 by 700, frame 2 presses Alt+Enter, and the run ends after
    // frame 4.
    onFrame = [](int n) {
        if (n == 1)
            platform::moveWindow(gb_hWnd, 0, 0, 1000, 700);
        if (n == 2) {
            platform::injectKey(platform::KEY_RETURN, true, true);
            platform::injectKey(platform::KEY_RETURN, false, true);
        }
        return n >= 4 ? 1 : 0;
    };
    runGame();
    iniRelease();
    EXPECT_EQ(iniGetInt("game.ini", "main", "FullScreen"), 1);
    EXPECT_EQ(iniGetInt("game.ini", "main", "xs"), 1000) << "the window's own size, not the full screen's";
    EXPECT_EQ(iniGetInt("game.ini", "main", "ys"), 700);
}

TEST_F(Shell, AFirstStartOrAnUnusableSizeTakesAWholeMultipleOfThePicture)
{
    // Cases: no size, zero, too large, negative, and not a number. Each must still give a 4:3
    // client whose width is a multiple of 800, and sound nan and music 4 must come back as 0.7 and
    // 1.0.
    for (const char* size : { "", "xs=0\nys=0\n", "xs=99999\nys=99999\n", "xs=12\nys=-5\n", "xs=abc\nys=\n" }) {
        folder.write("game.ini", "[main]\nname=" + name + "\nx=-1\ny=-1\n" + size + "sound=nan\nmusic=4\n");
        iniRelease();
        onFrame = [](int) {
            const platform::Rect client = platform::clientRect(gb_hWnd);
            // Cross-multiplying checks the 4:3 shape without division; for example, 1600 by 1200
            // gives 960000 on both sides.
            EXPECT_EQ(client.width() * 600, client.height() * 800);
            EXPECT_EQ(client.width() % 800, 0);
            return 1;
        };
        runGame();
        iniRelease();
        EXPECT_EQ(iniGetInt("game.ini", "main", "xs") % 800, 0) << size;
        EXPECT_FLOAT_EQ(iniGetFloat("game.ini", "main", "sound"), 0.7f) << size;
        EXPECT_FLOAT_EQ(iniGetFloat("game.ini", "main", "music"), 1.0f) << size;
    }
}

TEST_F(Shell, ADamagedCursorFileLeavesTheSystemsArrowAndSaysWhichFile)
{
    // A file that is no cursor must not stop the run: runGame still returns 0, and the log names
    // game.cur.
    folder.write("data/game.cur", "not a cursor at all");
    gerrClose();
    onFrame = [](int) { return 1; };
    EXPECT_EQ(runGame(), 0);
    gerrClose();
    ASSERT_TRUE(folder.exists("gerr.log"));
    EXPECT_NE(folder.read("gerr.log").find("game.cur"), std::string::npos);
}

TEST_F(Shell, AltEnterTogglesFullScreenAndTheWindowCloseButtonEndsTheRun)
{
    onFrame = [](int n) {
        if (n == 1) {
            platform::injectKey(platform::KEY_RETURN, true, true);
            platform::injectKey(platform::KEY_RETURN, false, true);
            // A second toggle from Enter alone would leave FullScreen at 0, so the expected 1
            // checks this too.
            platform::injectKey(platform::KEY_RETURN, false);  // Enter alone does nothing
        }
        if (n == 3)
            platform::injectWindowChange(platform::WindowChange::Close);
        // Onfame only asks to stop after 50 frames, so an end before that can only come from the
        // close.
        return n > 50 ? 1 : 0;
    };
    runGame();
    EXPECT_LT(framesRun, 50);
    iniRelease();
    EXPECT_EQ(iniGetInt("game.ini", "main", "FullScreen"), 1);
}

TEST_F(Shell, MinimisingStopsFramesUntilRestored)
{
    onFrame = [](int n) {
        if (n == 1) {
            // Both changes arrive during frame 1; the run must resume after the restore and reach
            // frame 2, where it stops.
            platform::injectWindowChange(platform::WindowChange::Minimized);
            platform::injectWindowChange(platform::WindowChange::Restored);
        }
        return n >= 2 ? 1 : 0;
    };
    runGame();
    EXPECT_EQ(framesRun, 2);
}

// The running copy (its window loop stood in for by a thread) answers the
// second start, which ends without a window or a write.
TEST_F(Shell, ASecondStartExitsWithoutWritingAnything)
{
    // The test claims the instance first and so stands in for the running copy.
    ASSERT_EQ(platform::claimSingleInstance(name.c_str()), platform::InstanceClaim::Only);
    const std::string before = folder.read("game.ini");
    onFrame = [](int) { return 1; };
    std::atomic<bool> asked = false;
    std::thread running([&] {
        // Polls for a bring-to-front request up to 300 times at 10 ms intervals, about three
        // seconds, and stops as soon as one arrives.
        for (int i = 0; i < 300 && !asked; ++i) {
            asked = platform::takeBringToFrontRequest();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    EXPECT_EQ(runGame(), 0);
    running.join();
    EXPECT_TRUE(asked);
    EXPECT_EQ(framesRun, 0);
    EXPECT_EQ(folder.read("game.ini"), before);
    // The folder still holds only game.ini: no log and no other file was written.
    EXPECT_EQ(folder.list(), std::vector<std::string> { "game.ini" });
    platform::releaseSingleInstance();
}

}  // namespace
