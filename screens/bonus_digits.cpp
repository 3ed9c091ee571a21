/*
 * Builds the bonus as one picture per decimal digit. fly adds upward travel, sideways drift and
 * lost height in proportion to the frame time, and draw applies all three on every frame. show
 * sets the flight back to rest, so a new number starts unmoved.
 */
#include "screens/bonus_digits.h"

#include "foundation/languages.h"
#include "graphics/graph.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int kLastDigitX = 500, kDigitsY = 310;
constexpr int kDigitSpacing = 40;
constexpr float kRise = 0.54f;    // pixels per millisecond
constexpr float kDrift = 0.08f;   // pixels per millisecond
constexpr float kShrink = 0.27f;  // pixels of height per millisecond

Sprite* digitPicture(char digit)
{
    // Digits are ASCII: the same picture in every code page.
    return graphLoadSprite(letterPictureName(static_cast<unsigned char>(digit), kEnglishCodePage).c_str(), nullptr, 0);
}

}  // namespace

void BonusDigits::show(int number)
{
    digits_.clear();
    for (const char digit : std::to_string(number))
        digits_.push_back(digitPicture(digit));
    travel_ = drift_ = shrink_ = 0.0f;
}

void BonusDigits::fly(int ms)
{
    const auto t = static_cast<float>(ms);
    travel_ += kRise * t;
    drift_ += kDrift * t;
    shrink_ += kShrink * t;
}

void BonusDigits::draw(Sprite* target) const
{
    if (!target)
        return;
    const int count = static_cast<int>(digits_.size());
    for (int i = 0; i < count; ++i) {
        Sprite* picture = digits_[static_cast<std::size_t>(i)];
        if (!picture || picture->nHeight <= 0)
            continue;
        // Height falls by 0.27 pixels per millisecond, clamped at 0, and the width keeps the
        // picture's aspect ratio. A 40-pixel-high digit is gone after about 148 ms (40 / 0.27),
        // and from then on the size checks below skip it.
        const float height = std::max(0.0f, static_cast<float>(picture->nHeight) - shrink_);
        const int h = static_cast<int>(std::lround(height));
        const int w = static_cast<int>(std::lround(height * static_cast<float>(picture->nWidth) / picture->nHeight));
        if (w <= 0 || h <= 0)
            continue;
        // The last digit (i = count − 1) sits at x 500 and each earlier one 40 pixels further
        // left. With "1250" the digits sit at 380, 420, 460 and 500, all shifted right by the
        // drift.
        const int centreX = kLastDigitX - kDigitSpacing * (count - 1 - i) + static_cast<int>(std::lround(drift_));
        const int centreY = kDigitsY - static_cast<int>(std::lround(travel_));
        target->DrawStretch(centreX - w / 2, centreY - h / 2, w, h, picture, 0, 0, picture->nWidth, picture->nHeight,
                            OP_ALPHA, 0);
    }
}
