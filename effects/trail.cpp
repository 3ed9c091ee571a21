/*
 * Ties one emitter slot to its owner: start records the slot and the emitter's serial, and follow
 * and the destructor act on the slot only while the emitter there still has that serial.
 */
#include "effects/trail.h"

#include "effects/effect.h"
#include "effects/effect_system.h"

void Trail::start(EffectSystem& system, const EmitterSettings& settings)
{
    system_ = &system;
    slot_ = system.AddEmitter(settings);
    if (const Emitter* emitter = system.emitterAt(slot_))
        serial_ = emitter->serial();
}

Trail::~Trail()
{
    if (ownsSlot())
        system_->RemoveEmitter(slot_);
}

void Trail::follow(float x, float y) const
{
    if (ownsSlot())
        system_->MoveEmitter(slot_, roundToPixel(x), roundToPixel(y));
}

bool Trail::ownsSlot() const
{
    const Emitter* emitter = system_ ? system_->emitterAt(slot_) : nullptr;
    return emitter && emitter->serial() == serial_;
}
