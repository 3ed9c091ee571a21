#include "menu/focus_frame.h"

#include "graphics/sprite.h"

namespace {

void drawFrame(Sprite& target, int left, int top, int right, int bottom, int thickness, std::uint32_t colour)
{
    target.FillRect(left, top, right, top + thickness, colour);
    target.FillRect(left, bottom - thickness, right, bottom, colour);
    target.FillRect(left, top + thickness, left + thickness, bottom - thickness, colour);
    target.FillRect(right - thickness, top + thickness, right, bottom - thickness, colour);
}

}  // namespace

void drawFocusFrame(Sprite& target, int left, int top, int width, int height, std::uint32_t colour)
{
    const int right = left + width, bottom = top + height, t = FOCUS_FRAME_THICKNESS;
    // A bright band edged inside and out with a dark line, so that it shows
    // on light and dark pictures alike.
    drawFrame(target, left, top, right, bottom, t + 2, FOCUS_FRAME_EDGE);
    drawFrame(target, left + 1, top + 1, right - 1, bottom - 1, t, colour);
}
