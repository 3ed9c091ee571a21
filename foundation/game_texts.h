#pragma once
// The game's own texts: section [game] of "data\language.ini", the current
// language's copy when it has one (the path layer's overlay).

#include <string>

inline constexpr const char* GAME_TEXTS_FILE = "data\\language.ini";

// The text of a key; empty when the file lacks it.
std::string gameText(const char* key);
