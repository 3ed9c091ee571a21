#pragma once
// Media and effects that report every sound and effect spawn as one line
// of text ("sound NAME", "effect NAME ARGS..."), for the field simulator
// and the tests.

#include "effects/field_effects.h"
#include "game/board/field_media.h"

#include <functional>
#include <initializer_list>
#include <string>

using TraceSink = std::function<void(const std::string&)>;

class TraceMedia final : public FieldMedia {
public:
    explicit TraceMedia(TraceSink sink) : sink_(std::move(sink)) {}
    Sprite* loadPicture(const char*, int, int) override { return nullptr; }
    void playSound(GameSound sound, int, int, int, int) override;
    // Every growing gift asks for the birth sound each frame; it is
    // reported once per frame.
    void playBirth() override;
    void newFrame() { birthThisFrame_ = false; }

private:
    TraceSink sink_;
    bool birthThisFrame_ = false;
};

class TraceEffects final : public FieldEffects {
public:
    explicit TraceEffects(TraceSink sink) : sink_(std::move(sink)) {}
#define GIFTFALL_TRACE_SPAWN(Name, spawnName, parameters, arguments) \
    void Spawn##Name parameters override { report("Spawn" #Name, { GIFTFALL_EFFECT_ARGUMENTS arguments }); }
    GIFTFALL_FIELD_EFFECTS(GIFTFALL_TRACE_SPAWN)
#undef GIFTFALL_TRACE_SPAWN
    void playFlycell() override { sink_("sound flycell"); }

private:
    void report(const char* name, std::initializer_list<int> arguments);
    TraceSink sink_;
};
