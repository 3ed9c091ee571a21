#pragma once
// A diamond that jumps off the board toward the middle column, bounces
// three times on the floor above the time bar and then pays its points.
// x, y is the centre.

#include "effects/effect.h"
#include "effects/trail.h"

class EffectSystem;
struct SoundGroup;

constexpr int GEM_BOUNCES = 3;

class CollectGem : public Effect {
public:
    explicit CollectGem(EffectSystem& system) : system_(system) {}
    bool Update(int ms) override;
    void Draw(Sprite* target) override;

    int bouncesLeft = GEM_BOUNCES;
    Trail trail;
    int kind = 0;  // 0 small, 1 big
    Sprite* glow = nullptr;

    // Points of a collected gem: 250 small, 1000 big.
    int points() const { return 750 * kind + 250; }

private:
    bool bounce(float ms);
    void collect();

    EffectSystem& system_;
};
