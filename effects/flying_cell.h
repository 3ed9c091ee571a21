#pragma once
// A cell piece (a layer, a score cell or a wand cell) thrown off the board:
// it spins, drifts away from the middle column and falls out below the
// screen. x, y is the centre of the picture.

#include "effects/effect.h"
#include "effects/trail.h"

class EffectSystem;

class FlyingCell : public Effect {
public:
    bool Update(int ms) override;
    void Draw(Sprite* target) override;

    Trail trail;  // sparks behind score and wand cells
    float angle = 0.0f;  // radians
    float spin = 0.0f;   // radians per ms
};
