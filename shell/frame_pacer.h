#pragma once
// Paces drawing to the display: at most one frame per refresh. Frames are
// due on a steady schedule of refresh periods; a frame that comes late
// starts the schedule anew instead of hurrying to catch up. With vsync the
// present waits as well, which keeps the same rate.

#include <cstdint>

class FramePacer {
public:
    // The clock and the display's refresh rate; tests put their own here.
    using Counter = std::int64_t (*)();
    using RefreshRate = int (*)();
    FramePacer();
    FramePacer(Counter counter, std::int64_t ticksPerSecond, RefreshRate refreshRate);

    // Whole milliseconds to wait before the next frame; 0 when it is due.
    int millisecondsUntilDue() const;
    // Marks a frame as started now.
    void frameStarted();

private:
    std::int64_t period() const;

    Counter counter_;
    std::int64_t ticksPerSecond_;
    RefreshRate refreshRate_;
    std::int64_t nextDue_ = 0;
    bool started_ = false;
    int rate_ = 0;
    int framesSinceRateRead_ = 0;
};
