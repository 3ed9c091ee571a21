#include "effects/emitter_presets.h"

#include "effects/effect_system.h"

void startConfetti(EffectSystem& system)
{
    for (const char* picture : CONFETTI_PICTURES)
        system.AddEmitter(confettiSettings(picture));
}
