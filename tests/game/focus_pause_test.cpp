// While the game's window is inactive the shell runs no frame at all: the
// quest's clock, the board, the score and the screens stay as they were
// however long the player is away, and no screen opens. When the focus
// returns, the frame clock takes at most 100 ms of the time away into the
// first frame, and the game goes on at its pace from there.
//
// The fixture sets the screens up; then the shell runs them as the
// executable does (runGame with the game's hooks: its window procedure,
// message loop, frame pacer and frame clock) on a simulated clock, and the
// focus goes and comes back as SDL events. A second thread stands for the
// rest of the desktop: an inactive window's loop sleeps until a message
// comes, and only a message from outside can wake it.
#include "foundation/game_random.h"
#include "foundation/ini.h"
#include "game/game_screen_fixture.h"
#include "menu/progress_widget.h"
#include "platform/event_injection.h"
#include "platform/messages.h"
#include "shell/frame_clock.h"
#include "shell/runwin.h"
#include "shell/startup.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace {

// Frames of 20 ms the shell runs after the first one back.
constexpr int kFramesBack = 10;
// Simulated time away, in two halves: far longer than any level's clock.
constexpr std::int64_t kAwayMs = 10 * 60 * 1000;
// Real time the inactive loop is left alone after each message before the
// next comes: more than a display refresh, so that a loop that went on
// pacing frames (it asks for its resting wait at once) would run one.
constexpr auto kSettle = std::chrono::milliseconds(40);
// Real time a frame has to follow the returning focus before the window is
// closed, so that a loop that never wakes ends the run instead of hanging.
constexpr auto kReturnLimit = std::chrono::seconds(5);

// One cell as the player sees it: present, background, and its gift's
// colour, kind, chains, state, place, timer and animation phase (-1 none).
using SeenCell = std::tuple<int, int, int, int, int, int, float, float, int, int>;

struct Seen {
    std::string screen;
    int clockLeft = 0;  // the quest's clock, ms
    int score = 0;
    std::vector<SeenCell> board;
    int progress = 0;  // ms the situation has run, by its own measure
};

enum class Stage { Focused, Away, Back };

// The shell's run around one time away, shared by the hooks (the loop's
// thread) and the desktop thread.
struct AwayRun {
    std::function<Seen()> look;
    int pointerX = 0, pointerY = 0;  // where the pointer crosses the window

    // The loop's thread only.
    bool lossSent = false;
    int framesBack = 0;
    Seen before, atReturn, firstBack, lastBack;

    // Under the mutex.
    std::mutex mutex;
    std::condition_variable changed;
    Stage stage = Stage::Focused;
    int framesAway = 0;     // frames the loop ran while the window was inactive
    int pacedAway = 0;      // times it asked for its resting wait meanwhile
    bool frameBack = false;  // a frame ran after the focus returned
    bool ended = false;      // runGame returned

    Stage currentStage()
    {
        std::lock_guard lock(mutex);
        return stage;
    }
    template <class Change> void update(Change change)
    {
        {
            std::lock_guard lock(mutex);
            change();
        }
        changed.notify_all();
    }
};

AwayRun* run = nullptr;
std::intptr_t (*routeToScreens)(unsigned, std::uintptr_t, std::intptr_t) = nullptr;

std::atomic<std::int64_t> ticks { 0 };
std::int64_t readTicks() { return ticks.load(); }
std::int64_t ticksPerSecond() { return 1000; }

// The frame hook: the game's own frame, on a simulated clock that moves by
// a step for each frame in focus; after the first frame the focus goes.
int awayFrame()
{
    AwayRun& r = *run;
    switch (r.currentStage()) {
    case Stage::Focused: {
        ticks += UPDATE_STEP;
        const int end = gameFrame();
        if (!r.lossSent) {
            r.before = r.look();
            platform::injectWindowChange(platform::WindowChange::FocusLost);
            r.lossSent = true;
        }
        return end;
    }
    case Stage::Away:
        r.update([&] { ++r.framesAway; });
        return gameFrame();
    case Stage::Back: break;
    }
    // The first frame back finds the whole time away on the clock.
    if (r.framesBack > 0)
        ticks += UPDATE_STEP;
    const int end = gameFrame();
    if (r.framesBack == 0) {
        r.firstBack = r.look();
        r.update([&] { r.frameBack = true; });
    }
    if (++r.framesBack > kFramesBack) {
        r.lastBack = r.look();
        return 1;
    }
    return end;
}

int awayRestingWait()
{
    if (run->currentStage() == Stage::Away)
        run->update([] { ++run->pacedAway; });
    return 0;  // the simulated clock stands still between frames
}

// The screens' messages, as the game routes them; what the game shows is
// taken the moment the focus is back, before any frame.
std::intptr_t awayMessage(unsigned message, std::uintptr_t wparam, std::intptr_t lparam)
{
    AwayRun& r = *run;
    const bool focusMessage = message == platform::MSG_ACTIVATEAPP;
    if (focusMessage && wparam == 0 && r.currentStage() == Stage::Focused)
        r.update([&] { r.stage = Stage::Away; });
    const std::intptr_t answer = routeToScreens(message, wparam, lparam);
    if (focusMessage && wparam != 0 && r.currentStage() == Stage::Away) {
        r.atReturn = r.look();
        r.update([&] { r.stage = Stage::Back; });
    }
    return answer;
}

// The desktop while the player is elsewhere: time passes, the pointer
// crosses the inactive window, more time passes, the focus comes back.
void desktop(AwayRun& r)
{
    std::unique_lock lock(r.mutex);
    r.changed.wait(lock, [&] { return r.stage != Stage::Focused || r.ended; });
    for (int half = 0; half < 2 && !r.ended; ++half) {
        r.changed.wait_for(lock, kSettle, [&] { return r.ended; });
        ticks += kAwayMs / 2;
        lock.unlock();
        if (half == 0)
            platform::injectMouseMotion(r.pointerX, r.pointerY);
        else
            platform::injectWindowChange(platform::WindowChange::FocusGained);
        lock.lock();
    }
    if (!r.changed.wait_for(lock, kReturnLimit, [&] { return r.frameBack || r.ended; })) {
        lock.unlock();
        platform::injectWindowChange(platform::WindowChange::Close);
    }
}

class WindowFocus : public GameScreenFixture {
protected:
    // The share of the game's time bar filled, in thousandths.
    int timeBarFill() { return static_cast<int>(std::lround(board().timeBar()->value * 1000.0f)); }

    Seen look(const std::function<int()>& progress)
    {
        const PlayState& play = board().play();
        Seen seen { std::string(current()), play.field.clock().timeLeft, play.scorer.score, {}, progress() };
        for (const Cell& cell : play.field.cells) {
            const Gift* g = cell.gift;
            seen.board.emplace_back(cell.present, cell.background, g ? g->colour : -1, g ? g->kind : -1,
                                    g ? g->lock : -1, g ? g->state : -1, g ? g->x : -1.0f, g ? g->y : -1.0f,
                                    g ? g->timer : -1, g ? g->phase : -1);
        }
        return seen;
    }

    // The screens as they stand, run by the shell in a window of its own
    // that loses the focus after its first frame and has it back later.
    void awayAndBack(AwayRun& r)
    {
        folder.write("game.ini", "[main]\nname=giftfall focus test " + std::to_string(std::random_device {}()) +
                                     "\nxs=800\nys=600\n");
        iniRelease();
        const FrameClock savedClock = frameClock;
        frameClock = { 0, 0.0f, 0.0f, readTicks, ticksPerSecond };
        ticks = 0;
        run = &r;
        ShellHooks hooks = gameHooks();
        routeToScreens = hooks.handleMessage;
        // The fixture's display and screens stand in for the start-up, and
        // it tears them down itself.
        hooks.startUp = [](platform::Window*) {
            frameClock.takeFrequency();
            frameClock.restart();
        };
        hooks.shutDown = nullptr;
        hooks.frame = awayFrame;
        hooks.restingWait = awayRestingWait;
        hooks.handleMessage = awayMessage;
        setShellHooks(hooks);
        std::thread other(desktop, std::ref(r));
        runGame();
        r.update([&] { r.ended = true; });
        other.join();
        setShellHooks(ShellHooks {});
        frameClock = savedClock;
        run = nullptr;
    }
};

TEST_F(WindowFocus, AnInactiveWindowRunsNoFrameAndTheFirstFrameBackTakesAtMost100ms)
{
    const auto questClockRun = [this] {
        const GameField& field = board().play().field;
        return field.clock().timeLimit - field.clock().timeLeft;
    };
    struct Case {
        const char* situation;
        std::function<void()> reach;
        const char* shown;
        std::function<int()> progress;
        int msPerFrameBack;  // what progress gains in a frame of 20 ms once back
    };
    const Case cases[] = {
        { "a board in play",
          [this] {
              const GameField& field = playingQuest(2).play().field;
              ASSERT_TRUE(waitUntil([&] { return field.lastFrame().rested; }));
              frames(200);
          },
          "game", questClockRun, UPDATE_STEP },
        // The introduction fills the time bar over a second; the focus goes
        // while it fills, and the bar's share measures the introduction.
        { "the level's introduction",
          [this] {
              game().startQuest(2);
              ASSERT_TRUE(waitFor("readyintro", 1000));
              frames(20);
              ASSERT_TRUE(waitUntil([&] { return timeBarFill() >= 200; }));
              ASSERT_LE(timeBarFill(), 300);
          },
          "readyintro", [this] { return timeBarFill(); }, UPDATE_STEP },
        { "the pause menu open",
          [this] {
              playingQuest(2);
              key(27);
              frames(1000);
          },
          "resumemenu", questClockRun, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        gameRandom.seed(7);
        c.reach();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(current(), c.shown);

        AwayRun r;
        r.look = [&] { return look(c.progress); };
        r.pointerX = kAsideX;
        r.pointerY = kAsideY;
        awayAndBack(r);

        ASSERT_TRUE(r.frameBack) << "the loop runs frames again once the focus is back";
        EXPECT_EQ(r.framesAway, 0) << "no frame while the window is inactive";
        EXPECT_EQ(r.pacedAway, 0) << "the inactive loop waits for messages, it paces no frames";
        EXPECT_EQ(r.before.screen, c.shown);
        EXPECT_EQ(r.atReturn.screen, c.shown) << "no screen opened while away";
        EXPECT_EQ(r.atReturn.progress, r.before.progress);
        EXPECT_EQ(r.atReturn.clockLeft, r.before.clockLeft) << "the quest's clock stood still";
        EXPECT_EQ(r.atReturn.score, r.before.score);
        EXPECT_EQ(r.atReturn.board, r.before.board) << "the board stood still";

        EXPECT_EQ(r.firstBack.screen, c.shown);
        EXPECT_LE(r.firstBack.progress - r.atReturn.progress, MAX_FRAME_TIME)
            << "the first frame back takes at most 100 ms of the time away";
        EXPECT_EQ(r.lastBack.progress - r.firstBack.progress, kFramesBack * c.msPerFrameBack)
            << "then the game runs at its pace";
        EXPECT_EQ(r.lastBack.screen, c.shown);
        EXPECT_EQ(r.lastBack.score, r.before.score);

        // Play goes on from there: the menu and the introduction still
        // close into a board whose clock runs.
        if (current() == "resumemenu") {
            key(27);
            ASSERT_TRUE(waitFor("game", 2000));
        }
        if (current() == "readyintro")
            closeIntroduction();
        ASSERT_EQ(current(), "game");
        frames(100);
        const int left = board().play().field.clock().timeLeft;
        frames(200);
        EXPECT_EQ(board().play().field.clock().timeLeft, left - 200) << "the quest's clock runs in play";
        board().leaveToMenu();
        ASSERT_TRUE(waitFor("mainmenu", 2000));
    }
}

}  // namespace
