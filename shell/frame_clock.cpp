/*
 * Keeps a fixed-step clock. advance turns counter ticks since the last reading into milliseconds,
 * clamps them to 0..MAX_FRAME_TIME and adds them to the accumulator. takeStep then removes whole
 * UPDATE_STEPs from it. takeFrequency must run first; otherwise msPerTick stays 0 and no time
 * gathers.
 */
#include "shell/frame_clock.h"

#include "platform/clock.h"

#include <algorithm>
#include <cmath>

FrameClock frameClock { 0, 0.0f, 0.0f, platform::performanceCounter, platform::performanceFrequency };

void FrameClock::takeFrequency()
{
    const std::int64_t frequency = counterFrequency();
    msPerTick = frequency > 0 ? 1000.0f / static_cast<float>(frequency) : 0.0f;
}

void FrameClock::restart() { lastReading = readCounter(); }

void FrameClock::advance()
{
    const std::int64_t reading = readCounter();
    const float elapsed = static_cast<float>(reading - lastReading) * msPerTick;
    lastReading = reading;
    // For example, a 350 ms stall adds only 100 ms, which is five steps, and a counter that goes
    // backwards adds 0.
    accumulator += std::clamp(elapsed, 0.0f, static_cast<float>(MAX_FRAME_TIME));
}

int FrameClock::millisecondsUntil(int gathered) const
{
    const float elapsed = static_cast<float>(readCounter() - lastReading) * msPerTick;
    // For example, with the accumulator at 12, 3 ms since the reading and gathered 20, this gives
    // ceil(5) = 5 ms.
    return std::max(0, static_cast<int>(std::ceil(static_cast<float>(gathered) - accumulator - elapsed)));
}

bool FrameClock::takeStep()
{
    if (!stepDue())
        return false;
    accumulator -= UPDATE_STEP;
    return true;
}
