#include "menu/plain_control.h"

#include "graphics/sprite.h"

#include <cstdint>

namespace {

constexpr std::uint32_t kFace = 0xFF7A1E28;
constexpr std::uint32_t kLitFace = 0xFFA8323E;
constexpr std::uint32_t kPressedFace = 0xFF56121A;
constexpr std::uint32_t kFrame = 0xFFF4DCA0;
constexpr int kEdge = 2;

}  // namespace

bool drawablePicture(const Sprite* picture) { return picture && picture->nWidth > 0 && picture->nHeight > 0; }

void drawPlainControl(Sprite& target, int x, int y, int width, int height, bool lit, bool pressed)
{
    if (width <= 0 || height <= 0)
        return;
    const int right = x + width, bottom = y + height;
    target.FillRect(x, y, right, bottom, kFrame);
    // The face is inset 2 pixels on each side, and pressed wins over lit.
    target.FillRect(x + kEdge, y + kEdge, right - kEdge, bottom - kEdge, pressed ? kPressedFace : lit ? kLitFace : kFace);
}
