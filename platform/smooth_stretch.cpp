#include "platform/smooth_stretch.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

// Where a target column or row samples the picture: the first of the two
// pixels between which it lies and the second one's weight (0..256).
struct Sample {
    int first = 0, second = 0;
    std::uint32_t weight = 0;
};

// Target pixel i of size placed, over a picture of size pixels; 16.16
// fixed point, kept inside the picture at its edges.
Sample sampleAt(int i, int size, int placed)
{
    const long long position = ((2LL * i + 1) * size << 16) / (2LL * placed) - (1 << 15);
    const long long clamped = std::clamp<long long>(position, 0, static_cast<long long>(size - 1) << 16);
    const int first = static_cast<int>(clamped >> 16);
    return { first, std::min(first + 1, size - 1), static_cast<std::uint32_t>((clamped >> 8) & 0xFF) };
}

// Two 0xXXRRGGBB pixels mixed: red with blue and green each in lanes of
// 16 bits, so one multiplication mixes two channels.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight)
{
    const std::uint32_t keep = 256 - weight;
    const std::uint32_t redBlue = ((a & 0xFF00FF) * keep + (b & 0xFF00FF) * weight) >> 8;
    const std::uint32_t green = ((a & 0x00FF00) * keep + (b & 0x00FF00) * weight) >> 8;
    return 0xFF000000u | (redBlue & 0xFF00FF) | (green & 0x00FF00);
}

}  // namespace

void stretchSmooth(const PixelBlock& picture, const PixelBlock& target, const Rect& place, const Rect& area)
{
    if (picture.width <= 0 || picture.height <= 0 || place.width() <= 0 || place.height() <= 0)
        return;
    const int left = std::max({ area.left, place.left, 0 }), right = std::min({ area.right, place.right, target.width });
    const int top = std::max({ area.top, place.top, 0 }), bottom = std::min({ area.bottom, place.bottom, target.height });
    if (left >= right || top >= bottom)
        return;
    std::vector<Sample> columns(static_cast<std::size_t>(right - left));
    for (int x = left; x < right; ++x)
        columns[static_cast<std::size_t>(x - left)] = sampleAt(x - place.left, picture.width, place.width());
    for (int y = top; y < bottom; ++y) {
        const Sample row = sampleAt(y - place.top, picture.height, place.height());
        const std::uint32_t* upper = picture.row(row.first);
        const std::uint32_t* lower = picture.row(row.second);
        std::uint32_t* out = target.row(y) + left;
        for (const Sample& column : columns)
            *out++ = mix(mix(upper[column.first], upper[column.second], column.weight),
                         mix(lower[column.first], lower[column.second], column.weight), row.weight);
    }
}

Rect stretchedReach(int pictureWidth, int pictureHeight, const Rect& place, const Rect& part)
{
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return {};
    // A target pixel reads the picture up to one pixel either side of where
    // it lies: the part widened by one pixel, in target pixels, rounded out.
    const auto reach = [](int from, int to, int size, int placed, int origin) {
        const long long first = (static_cast<long long>(from - 1) * placed) / size - 1;
        const long long last = ((static_cast<long long>(to + 1) * placed) + size - 1) / size + 1;
        return std::pair<int, int> { origin + static_cast<int>(std::max(first, 0LL)),
                                     origin + static_cast<int>(std::min<long long>(last, placed)) };
    };
    const auto [left, right] = reach(part.left, part.right, pictureWidth, place.width(), place.left);
    const auto [top, bottom] = reach(part.top, part.bottom, pictureHeight, place.height(), place.top);
    return { left, top, right, bottom };
}

}  // namespace platform
