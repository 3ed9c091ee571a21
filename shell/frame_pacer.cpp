#include "shell/frame_pacer.h"

#include "platform/clock.h"
#include "platform/window.h"

namespace {
constexpr int kUnknownRefreshRate = 60;
constexpr int kFramesBetweenRateReads = 120;  // the window may move to another display
}  // namespace

FramePacer::FramePacer()
    : FramePacer(platform::performanceCounter, platform::performanceFrequency(), platform::displayRefreshRate)
{
}

FramePacer::FramePacer(Counter counter, std::int64_t ticksPerSecond, RefreshRate refreshRate)
    : counter_(counter), ticksPerSecond_(ticksPerSecond), refreshRate_(refreshRate)
{
}

std::int64_t FramePacer::period() const { return ticksPerSecond_ / (rate_ > 0 ? rate_ : kUnknownRefreshRate); }

int FramePacer::millisecondsUntilDue() const
{
    if (!started_)
        return 0;
    const std::int64_t remaining = nextDue_ - counter_();
    if (remaining <= 0)
        return 0;
    // Rounded up: waking early would only wait again.
    return static_cast<int>((remaining * 1000 + ticksPerSecond_ - 1) / ticksPerSecond_);
}

void FramePacer::frameStarted()
{
    if (framesSinceRateRead_-- <= 0) {
        rate_ = refreshRate_();
        framesSinceRateRead_ = kFramesBetweenRateReads;
    }
    const std::int64_t now = counter_();
    // On schedule, the next frame is one period after this one was due; a
    // late frame starts the schedule from now.
    const bool late = !started_ || now - nextDue_ >= period();
    nextDue_ = (late ? now : nextDue_) + period();
    started_ = true;
}
