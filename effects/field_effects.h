#pragma once
// The effects the board and the scorer start, behind a narrow interface:
// the game gives the board its effect system, headless runs give it
// NoFieldEffects (every member does nothing) or a trace. The spawns are the
// rows of field_effect_list.h.

#include "effects/field_effect_list.h"

class FieldEffects {
public:
    virtual ~FieldEffects() = default;
// The defaults name their parameters, which they do not use.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define GIFTFALL_DECLARE_SPAWN(Name, spawnName, parameters, arguments) virtual void Spawn##Name parameters {}
    GIFTFALL_FIELD_EFFECTS(GIFTFALL_DECLARE_SPAWN)
#undef GIFTFALL_DECLARE_SPAWN
#pragma GCC diagnostic pop
    // The "flycell" sound of the effects module, for layers flying off.
    virtual void playFlycell() {}
    // Counts the points of the gems still on their way to the collector
    // now, without their show: a game saved as the player leaves keeps them.
    virtual void creditGemsInFlight() {}
    // Nothing is flying, bursting or popping up any more.
    virtual bool settled() const { return true; }
};

class NoFieldEffects final : public FieldEffects {};
