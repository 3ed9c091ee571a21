/*
 * The curve is piecewise linear: it rises to 1.15 at u = 0.8 and settles at 1 from u = 1.
 */
#include "game/board/grow_scale.h"

float growScale(float u)
{
    if (u <= 0.0f)
        return 0.0f;
    if (u <= 0.8f)
        return 1.4375f * u;
    if (u <= 1.0f)
        return 1.75f - 0.75f * u;
    return 1.0f;
}
