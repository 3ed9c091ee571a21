#pragma once
// The frame that marks what the keyboard points at: a control whose own
// pictures show no highlight, or the board's cursor cell.

#include <cstdint>

class Sprite;

constexpr std::uint32_t FOCUS_FRAME_COLOUR = 0xFFFFD020;
// The board's cursor on the selected gift.
constexpr std::uint32_t FOCUS_FRAME_SELECTED = 0xFF40F060;
constexpr std::uint32_t FOCUS_FRAME_EDGE = 0xFF602000;
constexpr int FOCUS_FRAME_THICKNESS = 3;

// A bright frame with dark edges just inside the rectangle.
void drawFocusFrame(Sprite& target, int left, int top, int width, int height,
                    std::uint32_t colour = FOCUS_FRAME_COLOUR);
