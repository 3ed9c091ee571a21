/*
 * Checks a saved window placement against the desktop. An unusable size becomes comfortableScale
 * times the picture and drops its position. A position that is negative, beyond kFarthestPosition
 * or off every display by the caller's onSomeDisplay test becomes the desktop's centre.
 */
#include "shell/window_settings.h"

#include <algorithm>

int comfortableScale(int desktopWidth, int desktopHeight)
{
    const int byWidth = desktopWidth / SCREEN_WIDTH;
    // Ninety per cent of the height, multiplied in 64 bits so that a huge height cannot overflow
    // the int; a 1080-pixel desktop gives 972 before the division by the picture's height.
    const int byHeight = static_cast<int>(static_cast<long long>(desktopHeight) * 9 / 10 / SCREEN_HEIGHT);
    return std::max(1, std::min(byWidth, byHeight));
}

namespace {

bool sizeUsable(const WindowPlacement& p, int desktopWidth, int desktopHeight)
{
    if (p.width < kMinimumWindowWidth || p.height < kMinimumWindowHeight)
        return false;
    // An unknown desktop cannot rule a size out.
    return desktopWidth <= 0 || desktopHeight <= 0 || (p.width <= desktopWidth && p.height <= desktopHeight);
}

// Never negative: a window wider than the desktop, or an unknown desktop of 0, puts that side at
// 0.
int centred(int desktop, int window) { return std::max(0, (desktop - window) / 2); }

// No display lies this far out; beyond it the sums below could overflow.
constexpr int kFarthestPosition = 1 << 24;

}  // namespace

WindowPlacement fitWindowPlacement(const WindowPlacement& saved, int desktopWidth, int desktopHeight,
                                   const std::function<bool(const platform::Rect&)>& onSomeDisplay)
{
    WindowPlacement placed = saved;
    if (!sizeUsable(saved, desktopWidth, desktopHeight)) {
        const int scale = comfortableScale(desktopWidth, desktopHeight);
        placed.width = SCREEN_WIDTH * scale;
        placed.height = SCREEN_HEIGHT * scale;
        placed.x = placed.y = -1;
    }
    // The bound on x and y is tested first, so the right and bottom edges formed for onSomeDisplay
    // cannot overflow.
    const bool keepPosition =
        placed.x >= 0 && placed.y >= 0 && placed.x <= kFarthestPosition && placed.y <= kFarthestPosition &&
        onSomeDisplay({ placed.x, placed.y, placed.x + placed.width, placed.y + placed.height });
    if (!keepPosition) {
        placed.x = centred(desktopWidth, placed.width);
        placed.y = centred(desktopHeight, placed.height);
    }
    return placed;
}
