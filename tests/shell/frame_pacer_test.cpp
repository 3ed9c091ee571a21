#include "shell/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

std::int64_t now = 0;  // microseconds
int refreshRate = 0;

std::int64_t readNow() { return now; }
int readRefreshRate() { return refreshRate; }

FramePacer pacerAt(int rate)
{
    now = 0;
    refreshRate = rate;
    return FramePacer(readNow, 1000000, readRefreshRate);
}

// Runs the loop as the game does for a simulated second: frames when due,
// otherwise a wait of the time asked (the clock moves on by it). Returns
// the frames drawn.
int framesInASecond(FramePacer& pacer, std::int64_t frameCost)
{
    int frames = 0;
    while (now < 1000000) {
        if (const int wait = pacer.millisecondsUntilDue(); wait > 0) {
            now += wait * 1000;
        } else {
            pacer.frameStarted();
            ++frames;
            now += frameCost;
        }
    }
    return frames;
}

TEST(FramePacer, DrawsOneFramePerRefreshAtTheDisplaysRate)
{
    struct Case {
        int rate, expected;
    };
    for (const Case c : { Case { 60, 60 }, Case { 144, 144 }, Case { 75, 75 }, Case { 0, 60 } }) {
        FramePacer pacer = pacerAt(c.rate);
        EXPECT_EQ(framesInASecond(pacer, 300), c.expected) << "refresh " << c.rate;
    }
}

TEST(FramePacer, TheFirstFrameIsDueAtOnceAndTheNextAPeriodLater)
{
    FramePacer pacer = pacerAt(50);
    EXPECT_EQ(pacer.millisecondsUntilDue(), 0);
    pacer.frameStarted();
    EXPECT_EQ(pacer.millisecondsUntilDue(), 20);
    now += 19500;
    EXPECT_EQ(pacer.millisecondsUntilDue(), 1) << "rounded up: waking early only waits again";
    now += 500;
    EXPECT_EQ(pacer.millisecondsUntilDue(), 0);
}

TEST(FramePacer, ALateFrameStartsTheScheduleAnewInsteadOfHurrying)
{
    FramePacer pacer = pacerAt(50);
    pacer.frameStarted();
    now += 95000;  // a frame that took almost five periods
    EXPECT_EQ(pacer.millisecondsUntilDue(), 0);
    pacer.frameStarted();
    EXPECT_EQ(pacer.millisecondsUntilDue(), 20) << "no burst of frames to catch up";
}

TEST(FramePacer, SlowFramesAreNotHeldBack)
{
    FramePacer pacer = pacerAt(60);
    EXPECT_EQ(framesInASecond(pacer, 25000), 40) << "25 ms frames run back to back";
}

}  // namespace
