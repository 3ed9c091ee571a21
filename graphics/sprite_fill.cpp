// Colour fills, blended fills and darkening of a sprite's rectangle.
#include "graphics/frame_record.h"
#include "graphics/graph.h"
#include "graphics/pixel_ops.h"

#include <algorithm>

namespace {

// A half-open rectangle: right and bottom are exclusive.
struct Area {
    int left, top, right, bottom;
    bool empty() const { return left >= right || top >= bottom; }
};

// The rectangle clamped into the clip (and the sprite's pixels).
Area clamp(const Sprite& sprite, int left, int top, int right, int bottom)
{
    // The bottom is limited by storedRows, not nHeight, so a fill can reach every stored frame; a
    // left of -10 with a clip left of 0 becomes 0.
    return { std::max<int>({ left, sprite.rcClip.left, 0 }), std::max<int>({ top, sprite.rcClip.top, 0 }),
             std::min<int>({ right, sprite.rcClip.right, sprite.nWidth }),
             std::min<int>({ bottom, sprite.rcClip.bottom, sprite.storedRows() }) };
}

// A solid fill: through the surface when there is one, else directly.
void solidFill(Sprite& sprite, const Area& area, std::uint16_t value)
{
    if (area.empty())
        return;
    // The surface fills its own rectangle once unlocked, and the sprite is left unlocked; later
    // pixel access locks it again.
    if (sprite.lpSurface) {
        sprite.Unlock();
        platform::SurfaceRect rc { area.left, area.top, area.right, area.bottom };
        auto* lpSurface = sprite.lpSurface.get();
        GRAPH_CHECK(lpSurface->colorFill(&rc, value));
        return;
    }
    // A sprite without a surface writes its heap pixels directly.
    if (!sprite.pPixels)
        return;
    for (int y = area.top; y < area.bottom; ++y)
        std::fill(sprite.row(y) + area.left, sprite.row(y) + area.right, value);
}

// Locks the sprite and replaces each pixel in the area with change(pixel), row by row; it does
// nothing when the area is empty or no pixels can be had.
template <typename PerPixel>
void forEachPixel(Sprite& sprite, const Area& area, PerPixel change)
{
    if (area.empty())
        return;
    sprite.Lock();
    if (!sprite.pPixels)
        return;
    for (int y = area.top; y < area.bottom; ++y) {
        std::uint16_t* row = sprite.row(y);
        for (int x = area.left; x < area.right; ++x)
            row[x] = change(row[x]);
    }
}

}  // namespace

void Sprite::FillRect(int left, int top, int right, int bottom, std::uint32_t color)
{
    if (recordDraw(this, DrawOp::Kind::Fill, nullptr, { left, top, right, bottom },
                   { left, top, right, bottom, static_cast<std::int32_t>(color) }))
        return;
    markChanged();
    const Area area = clamp(*this, left, top, right, bottom);
    // The top byte of color is its alpha: 0x80RRGGBB gives a = 128.
    const std::uint32_t a = color >> 24;
    // An alpha of 0 or of 240 and above is drawn as an opaque fill with no blending.
    if (a == 0 || a >= 240) {
        solidFill(*this, area, static_cast<std::uint16_t>(colorToScreen(color)));
        return;
    }
    // ((p AND M) x (255 - a) + C x a) >> 8, AND M, for the three channels at once.
    const PixelOps ops(ScreenFormat);
    // The tint is computed once per fill; at a = 128, each channel becomes (p × 127 + c × 128) >>
    // 8.
    const std::uint64_t tint = ops.spread(colorToScreen(color)) * a, channels = ops.spread(0xFFFF);
    forEachPixel(*this, area, [&](std::uint32_t p) {
        return PixelOps::collapse(((ops.spread(p) * (255 - a) + tint) >> 8) & channels);
    });
}

void Sprite::Darken(int left, int top, int right, int bottom, int amount)
{
    // Amounts of 15 or less change nothing and are not even recorded.
    if (amount <= 15)
        return;
    if (recordDraw(this, DrawOp::Kind::Darken, nullptr, { left, top, right, bottom }, { left, top, right, bottom, amount }))
        return;
    markChanged();
    const Area area = clamp(*this, left, top, right, bottom);
    // 240 and above is drawn as plain black through solidFill.
    if (amount >= 240) {
        solidFill(*this, area, 0);
        return;
    }
    // The share of each pixel kept; amount 100 keeps 155.
    const std::uint32_t keep = 255 - static_cast<std::uint32_t>(amount);
    if (area.empty())
        return;
    Lock();
    if (!pPixels)
        return;
    const PixelOps ops(ScreenFormat);
    for (int y = area.top; y < area.bottom; ++y)
        ops.darkenRow(row(y) + area.left, area.right - area.left, keep);
}
