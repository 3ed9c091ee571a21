#pragma once
// A particle: a picture with a velocity, damping, gravity and optional
// speed limits. Its x, y is the picture's top-left corner.

#include "effects/effect.h"

class Particle : public Effect {
public:
    bool Update(int ms) override;
    void Draw(Sprite* target) override;

    int bAdditive = 0;  // drawn added to the background instead of blended
    float dampX = 1.0f, dampY = 1.0f;  // applied to vx and vy on every update
    float gravity = 0.01f;
    // Velocity limits; 0 is no limit.
    float maxVx = 0.0f, minVx = 0.0f, maxVy = 0.0f, minVy = 0.0f;
};

// The screen area a bounded particle lives in.
constexpr float PARTICLE_AREA_LEFT = -30.0f, PARTICLE_AREA_RIGHT = 830.0f;
constexpr float PARTICLE_AREA_TOP = -30.0f, PARTICLE_AREA_BOTTOM = 630.0f;
