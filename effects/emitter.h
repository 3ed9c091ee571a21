#pragma once
// An emitter drops a new particle every few milliseconds at a point that
// can be moved: the spark trails of flying cells and gems, and confetti.

#include <cstdint>

class EffectSystem;
class Sprite;

// What an emitter spawns, in the order the effect system takes it.
struct EmitterSettings {
    int x = 0, y = 0;
    int spreadX = 0, spreadY = 0;  // the spawn point varies by up to these
    float vx0 = 0.0f, vy0 = 0.0f;
    float vxRange = 0.0f, vyRange = 0.0f;
    float dampX = 1.0f, dampY = 1.0f;
    float gravity = 0.0f;
    int lifetimeBase = 0, lifetimeRange = 0;  // ms
    int periodBase = 0, periodRange = 0;      // ms between particles
    const char* image = nullptr;
    int frames = 1;  // the image is made a strip of this many pictures
    int bAdditive = 0, bBounded = 0;
};

class Emitter {
public:
    Emitter(EffectSystem& owner, const EmitterSettings& settings, Sprite* sprite, std::uint32_t serial);

    // Spawns a particle when the countdown has run out, then counts down.
    void update(int ms);
    void moveTo(int newX, int newY)
    {
        x = newX;
        y = newY;
    }
    std::uint32_t serial() const { return serial_; }

    int x, y;

private:
    void spawnParticle();

    EffectSystem& owner_;
    EmitterSettings settings_;
    int countdown_ = 0;
    Sprite* sprite_;
    std::uint32_t serial_;  // tells apart emitters that took the same slot
};
