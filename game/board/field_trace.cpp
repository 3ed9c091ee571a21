/*
 * Turns sounds and effect spawns into text lines for the sink, with birth sounds cut to one per
 * frame until newFrame runs.
 */
#include "game/board/field_trace.h"

void TraceMedia::playSound(GameSound sound, int, int, int, int) { sink_("sound " + std::string(soundName(sound))); }

void TraceMedia::playBirth()
{
    if (birthThisFrame_)
        return;
    birthThisFrame_ = true;
    sink_("sound birth");
}

void TraceEffects::report(const char* name, std::initializer_list<int> arguments)
{
    std::string line = "effect ";
    line.append(name);
    for (int value : arguments)
        line.append(" ").append(std::to_string(value));
    sink_(line);
}
