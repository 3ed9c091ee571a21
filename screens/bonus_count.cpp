/*
 * Runs the time-bonus count as a stage machine that update advances once a frame, with count
 * raising the counter and showing it through the digits. Call start before update: the stage
 * begins as Finished, and until then update only returns false.
 */
#include "screens/bonus_count.h"

#include <algorithm>

namespace {

constexpr int kFirstCount = 500;
constexpr int kCountStep = 250;  // per frame
constexpr int kTickPeriod = 80, kTickLength = 20;
constexpr float kFlightEnd = 590.0f;  // pixels of upward travel
constexpr int kWordX = 400, kWordY = 230;

}  // namespace

void BonusCount::start(int bonus, int waitTime)
{
    bonus_ = bonus;
    waitTime_ = waitTime;
    counter_ = countTime_ = waited_ = 0;
    ticked_ = false;
    word_.restart();
    stage_ = Stage::Widening;
}

bool BonusCount::update(int ms)
{
    ticked_ = false;
    switch (stage_) {
    case Stage::Widening:
        word_.advance(ms);
        if (word_.full())
            stage_ = Stage::Counting;
        return false;
    case Stage::Counting:
        count(ms);
        return false;
    case Stage::Waiting:
        waited_ += ms;
        if (waited_ >= waitTime_)
            stage_ = Stage::Flying;
        return false;
    case Stage::Flying:
        digits_.fly(ms);
        if (digits_.travel() <= kFlightEnd)
            return false;
        stage_ = Stage::Finished;
        return true;
    case Stage::Finished:
        return false;
    }
    return false;
}

void BonusCount::count(int ms)
{
    // The first counting frame jumps straight to 500, later frames add 250, and min caps the count
    // at the bonus. A bonus of 1100 shows 500, 750, 1000, 1100. Any bonus up to 500, including 0,
    // is reached in the first counting frame.
    counter_ = std::min(counter_ == 0 ? kFirstCount : counter_ + kCountStep, bonus_);
    // The tick test uses the time before this frame's ms is added, so the first counting frame
    // always ticks (0 % 80 < 20).
    ticked_ = countTime_ % kTickPeriod < kTickLength;
    countTime_ += ms;
    digits_.show(counter_);
    if (counter_ == bonus_)
        stage_ = Stage::Waiting;
}

void BonusCount::draw(Sprite* target) const
{
    if (stage_ == Stage::Finished)
        return;
    word_.draw(target, kWordX, kWordY);
    if (counter_ > 0)
        digits_.draw(target);
}
