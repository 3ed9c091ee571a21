#pragma once
// Starts a catalogue effect by its name, for scripts and debug input: the
// spawn names of field_effect_list.h, whose parameters take x, y, arg, arg2
// and 0 in that order, and the menus' "spark" and "confetti". Names compare
// without regard to case; false for an unknown name.

#include <string_view>

class EffectSystem;

bool spawnByName(EffectSystem& system, std::string_view name, int x, int y, int arg, int arg2);
