/*
 * Gives the base effect a fixed-lifetime update and a centred, frame-stepped draw. The free
 * helpers round positions and read sprite sizes, and they treat a null sprite as size 0.
 */
#include "effects/effect.h"

#include "graphics/sprite.h"

#include <cmath>

// The effect keeps running until elapsed, which may start negative, reaches lifetime. With
// lifetime 0 and no wait, it finishes on its first update.
bool Effect::Update(int ms)
{
    elapsed += ms;
    if (elapsed < lifetime)
        return false;
    bDone = 1;
    return true;
}

void Effect::Draw(Sprite* target)
{
    if (!target || !hasPicture(sprite))
        return;
    target->Draw(roundToPixel(x - static_cast<float>(halfWidth(sprite))),
                 roundToPixel(y - static_cast<float>(halfHeight(sprite))), sprite, OP_ALPHA, lifeFrame());
}

// For example, elapsed 250 of a 500 ms lifetime gives frame 500. The long long product keeps
// elapsed x 1000 from overflowing an int.
int Effect::lifeFrame() const
{
    // A lifetime of 0 would divide by zero: such an effect shows its first frame.
    return lifetime > 0 ? static_cast<int>(static_cast<long long>(elapsed) * 1000 / lifetime) : 0;
}

int roundToPixel(float value) { return static_cast<int>(std::lround(value)); }

bool hasPicture(const Sprite* sprite) { return sprite && sprite->nWidth > 0 && sprite->nHeight > 0; }

int halfWidth(const Sprite* sprite) { return sprite ? sprite->nWidth / 2 : 0; }

int halfHeight(const Sprite* sprite) { return sprite ? sprite->nHeight / 2 : 0; }
