/*
 * Moves the controls' offset from −1000 up to 0, fast while they are far above their place and
 * slowly near the end.
 */
#include "screens/drop_in.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kStartOffset = -1000.0f;
constexpr float kStep = 0.05f;
constexpr float kSlowest = 0.01f, kFastest = 35.0f;

}  // namespace

void DropIn::reset()
{
    offset_ = kStartOffset;
    begun_ = false;
}

void DropIn::update(int ms)
{
    if (!begun_ || inPlace())
        return;
    // At −1000 the raw speed is (−1003)(−1/6) ≈ 167, clamped to 35. Near 0 it drops to the 0.01
    // floor. The min below stops the offset exactly at 0, which inPlace tests by equality.
    const float speed = std::clamp((offset_ - 3.0f) * (-1.0f / 6.0f), kSlowest, kFastest);
    offset_ = std::min(0.0f, offset_ + static_cast<float>(ms) * kStep * speed);
}

int DropIn::offset() const { return static_cast<int>(std::lround(offset_)); }

// This gives 0 at the start offset of −1000 and 1 once the controls are in place.
float DropIn::progress() const { return 1.0f - offset_ / kStartOffset; }
