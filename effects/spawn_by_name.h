#pragma once
// Starts a catalogue effect by its name, for scripts and debug input:
// "scorepopup" (arg: points), "flyingcell" (arg: picture 0..3, arg2: column
// offset), "spark", "giftburst" (arg: colour), "chunks" (arg: locks left),
// "sparkle", "starburst", "glow" (arg: variant), "timebarflash", "gem"
// (arg: size), "confetti". Names compare without regard to case; false for
// an unknown name.

#include <string_view>

class EffectSystem;

bool spawnByName(EffectSystem& system, std::string_view name, int x, int y, int arg, int arg2);
