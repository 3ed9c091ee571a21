/*
 * Moves a particle on each update by a damped velocity with scaled gravity and optional speed
 * clamps, then adds a random sideways jitter. A bounded particle ignores its lifetime and ends
 * once it is outside the screen area, which is checked before it moves. Other particles end
 * through the base lifetime.
 */
#include "effects/particle.h"

#include "foundation/game_random.h"
#include "graphics/sprite.h"

namespace {

constexpr float kGravityScale = 0.05f;

float limited(float value, float minimum, float maximum)
{
    if (minimum != 0.0f && value < minimum)
        value = minimum;
    if (maximum != 0.0f && value > maximum)
        value = maximum;
    return value;
}

bool outsideArea(float x, float y)
{
    return x > PARTICLE_AREA_RIGHT || x < PARTICLE_AREA_LEFT || y < PARTICLE_AREA_TOP || y > PARTICLE_AREA_BOTTOM;
}

}  // namespace

bool Particle::Update(int ms)
{
    if (bBounded) {
        if (outsideArea(x, y)) {
            bDone = 1;
            return true;
        }
        elapsed += ms;
    } else if (Effect::Update(ms)) {
        return true;
    }
    vx *= dampX;
    // Gravity is scaled by 0.05 and added before damping. For example, gravity 0.018 over 16 ms
    // adds 0.0144 px/ms, and then dampY applies.
    vy = (vy + static_cast<float>(ms) * gravity * kGravityScale) * dampY;
    vx = limited(vx, minVx, maxVx);
    vy = limited(vy, minVy, maxVy);
    x += static_cast<float>(ms) * vx;
    y += static_cast<float>(ms) * vy;
    // A sideways jitter of up to a pixel on every update.
    x += static_cast<float>(gameRandom.nextSigned()) / 32767.0f;
    return false;
}

void Particle::Draw(Sprite* target)
{
    if (!target || !hasPicture(sprite))
        return;
    // Unlike the base effect, a particle is drawn from its top-left corner. Additive particles use
    // OP_ADD.
    target->Draw(roundToPixel(x), roundToPixel(y), sprite, bAdditive ? OP_ADD : OP_ALPHA, lifeFrame());
}
