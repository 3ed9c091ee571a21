#pragma once
// Random offsets of the effects, drawn from the shared gameRandom (the
// order of the draws is part of what a seed reproduces).

#include "foundation/game_random.h"

// Up to +-range: range x r / 32768 truncated toward zero, -range..range-1.
inline int intOffset(int range) { return range * gameRandom.nextSigned() / 32768; }

// Up to +-range: range x r / 32767 in float.
inline float floatOffset(float range) { return range * static_cast<float>(gameRandom.nextSigned()) / 32767.0f; }

// 0 to 1: u / 32767 of an unsigned draw.
inline float unitDraw() { return static_cast<float>(gameRandom.nextUnsigned()) / 32767.0f; }

// One of count choices: count x u / 32768.
inline int choiceDraw(int count) { return count * gameRandom.nextUnsigned() / 32768; }
