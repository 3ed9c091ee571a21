#pragma once
// A player's name becomes part of file names ("data\profiles\" + name +
// ".sav"), so only names made of characters that every file system takes
// are ever used to open or delete a file.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The longest player file is name + "action.map"; file names hold 255 bytes.
constexpr std::size_t PLAYER_NAME_MAX = 255 - std::string_view("action.map").size();

// Letters, digits, space, '-', '_' and the Latin-1 letters 0xC0-0xFF
// (without the signs 0xD7 and 0xF7).
bool isSafePlayerNameChar(unsigned char c);

// Not empty, at most PLAYER_NAME_MAX safe characters, and no space at
// either end (the INI layer drops a leading one when the name is read
// back). Separators, "..", dots and control characters never pass.
bool isSafePlayerName(std::string_view name);

