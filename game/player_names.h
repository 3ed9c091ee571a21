#pragma once
// A player's name is shown and kept as it was typed. The files named after
// it ("data\profiles\" + its file name + ".sav") take it as it is when it
// is made of characters that every file system takes, and otherwise with
// each other character written as '%' and two hex digits, so that no name
// can reach outside the folder or another player's files.

#include <cstddef>
#include <string>
#include <string_view>

// The longest player file is its file name + "action.map"; file names hold
// 255 bytes.
constexpr std::size_t PLAYER_FILE_NAME_MAX = 255 - std::string_view("action.map").size();

// A character the fonts can show: printable ASCII and Latin-1.
bool isPlayerNameChar(unsigned char c);

// Not empty, only such characters, no space at either end and no '=' first
// (the INI layer drops them when the name is read back), and a file name
// of at most PLAYER_FILE_NAME_MAX bytes.
bool isValidPlayerName(std::string_view name);

// The name's part of its files' names: letters, digits, space, '-', '_'
// and the Latin-1 letters kept, every other character as "%XX".
std::string playerFileName(std::string_view name);
