/*
 * Spawns particles into the owning system's list on a countdown. Each particle gets the settings'
 * base values plus random offsets drawn at each spawn. The emitter keeps only the picture pointer,
 * which the system loads and caches.
 */
#include "effects/emitter.h"

#include "effects/effect_system.h"
#include "effects/particle.h"
#include "effects/random_offsets.h"

#include <memory>

Emitter::Emitter(EffectSystem& owner, const EmitterSettings& settings, Sprite* sprite, std::uint32_t serial)
    : x(settings.x), y(settings.y), owner_(owner), settings_(settings), sprite_(sprite), serial_(serial)
{
}

void Emitter::update(int ms)
{
    // The countdown starts at 0, so the first update spawns at once, and at most one particle
    // comes per update. For example, a 40 ms period with 16 ms updates counts 40, 24, 8, -8 and
    // spawns again on the fourth update.
    if (countdown_ <= 0) {
        spawnParticle();
        countdown_ = settings_.periodBase + intOffset(settings_.periodRange);
    }
    countdown_ -= ms;
}

void Emitter::spawnParticle()
{
    auto p = std::make_unique<Particle>();
    int px = x, py = y;
    // With no spread, no offsets are drawn, which leaves the random sequence untouched.
    if (settings_.spreadX != 0 || settings_.spreadY != 0) {
        px = x + intOffset(settings_.spreadX);
        py = y + intOffset(settings_.spreadY);
    }
    p->x = static_cast<float>(px);
    p->y = static_cast<float>(py);
    p->vx = settings_.vx0 + floatOffset(settings_.vxRange);
    p->vy = settings_.vy0 + floatOffset(settings_.vyRange);
    p->gravity = settings_.gravity;
    p->dampX = settings_.dampX;
    p->dampY = settings_.dampY;
    p->lifetime = settings_.lifetimeBase + intOffset(settings_.lifetimeRange);
    p->bAdditive = settings_.bAdditive;
    p->bBounded = settings_.bBounded;
    p->sprite = sprite_;
    // The particle is linked in at the head of the owner's list.
    owner_.Add(std::move(p));
}
