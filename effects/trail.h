#pragma once
// The spark trail of a flying cell or a gem: an emitter slot that the
// effect frees when it ends, and only while the slot still holds its own
// emitter.

#include <cstdint>

class EffectSystem;
struct EmitterSettings;

class Trail {
public:
    Trail() = default;
    ~Trail();
    Trail(const Trail&) = delete;
    Trail& operator=(const Trail&) = delete;

    // Starts the emitter; without a free slot there is no trail.
    void start(EffectSystem& system, const EmitterSettings& settings);
    // Moves the emitter to the effect's position, rounded.
    void follow(float x, float y) const;
    // The emitter slot, -1 for none.
    int slot() const { return slot_; }

private:
    bool ownsSlot() const;

    EffectSystem* system_ = nullptr;
    int slot_ = -1;
    std::uint32_t serial_ = 0;
};
