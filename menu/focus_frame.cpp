#include "menu/focus_frame.h"

#include "graphics/sprite.h"

void drawFocusFrame(Sprite& target, int left, int top, int width, int height)
{
    const int right = left + width, bottom = top + height, t = FOCUS_FRAME_THICKNESS;
    target.FillRect(left, top, right, top + t, FOCUS_FRAME_COLOUR);
    target.FillRect(left, bottom - t, right, bottom, FOCUS_FRAME_COLOUR);
    target.FillRect(left, top + t, left + t, bottom - t, FOCUS_FRAME_COLOUR);
    target.FillRect(right - t, top + t, right, bottom - t, FOCUS_FRAME_COLOUR);
}
