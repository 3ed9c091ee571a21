/*
 * Puts one spark per spawn call on the circle given to start, through the effect system when there
 * is one, so a full circle takes about 32 calls (2π / 0.2).
 */
#include "screens/circling_sparks.h"

#include "effects/effect_system.h"

#include <cmath>

namespace {

constexpr float kAngleStep = 0.2f;  // radian per frame

}  // namespace

void CirclingSparks::start(int centreX, int centreY, int radius)
{
    centreX_ = centreX;
    centreY_ = centreY;
    radius_ = radius;
    angle_ = 0.0f;
}

void CirclingSparks::spawn()
{
    if (Effects) {
        const float r = static_cast<float>(radius_);
        Effects->SpawnSpark(centreX_ + static_cast<int>(std::lround(r * std::cos(angle_))),
                            centreY_ + static_cast<int>(std::lround(r * std::sin(angle_))));
    }
    // The angle advances even when no effect system exists.
    angle_ += kAngleStep;
}
