/*
 * Widens the word with elapsed time, never past its image's full width.
 */
#include "screens/growing_word.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kWidening = 1.6f;  // pixels per millisecond

}  // namespace

int GrowingWord::width() const
{
    return std::min(word_.width(), static_cast<int>(kWidening * static_cast<float>(elapsed_)));
}

int GrowingWord::growTime() const
{
    // The time is rounded up: a 100-pixel word takes ceil(62.5) = 63 ms.
    return static_cast<int>(std::ceil(static_cast<float>(word_.width()) / kWidening));
}

void GrowingWord::draw(Sprite* target, int centreX, int centreY) const
{
    word_.drawCentred(target, centreX, centreY, width(), word_.height());
}
