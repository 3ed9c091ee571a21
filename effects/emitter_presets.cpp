/*
 * Starts one confetti emitter per confetti picture. AddEmitter gives -1 once the slots run out,
 * and that result is ignored.
 */
#include "effects/emitter_presets.h"

#include "effects/effect_system.h"

void startConfetti(EffectSystem& system)
{
    for (int i = 0; i < CONFETTI_PICTURES; ++i)
        system.AddEmitter(confettiSettings(pictureAfter(GamePicture::KonfetiBig1, i)));
}
