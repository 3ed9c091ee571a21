/*
 * Turns a single stored picture into a vertical strip of frames, changing the sprite in place only
 * when it is still one picture tall enough to split.
 */
#include "graphics/sprite_strip.h"

#include "graphics/sprite.h"

#include <cstdint>

void makeStrip(Sprite* sprite, int frames, int period)
{
    if (!sprite || frames <= 1 || period <= 0 || sprite->nStored != 1 || frames > sprite->nHeight ||
        sprite->nWidth <= 0)
        return;
    sprite->nFrames = period;
    sprite->nStored = static_cast<std::int16_t>(frames);
    sprite->nHeight = static_cast<std::int16_t>(sprite->nHeight / frames);
}
