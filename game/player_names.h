#pragma once
// A player's name is kept as UTF-8 and shown in the code page of the
// language in use. The files named after it ("data\profiles\" + its file
// name + ".sav") take it as it is when it is made of characters that every
// file system takes, and otherwise with each other character written as
// '%' and two hex digits, so that no name can reach outside the folder or
// another player's files.
//
// Earlier builds kept a name as the bytes of the code page it was typed
// in and named its files from those bytes. Such a name (bytes that are no
// UTF-8) is read in the code page of the language the game started in
// (game.ini's, else the desktop's: the language it was typed in unless
// that changed since), and its files keep their names: a file name is made
// from the name's bytes in the first of Windows-1252, 1250 and 1251 that
// holds the whole name, and the three give every character they share the
// same byte. So the files are found whichever of them the name was read
// in, and a name typed now names the same files as when typed before.

#include <cstddef>
#include <string>
#include <string_view>

// The longest player file is its file name + "action.map"; file names hold
// 255 bytes.
constexpr std::size_t PLAYER_FILE_NAME_MAX = 255 - std::string_view("action.map").size();

// A character a name may hold: printable ASCII, and from U+00A0 up every
// character the code page of one of the game's languages has (their fonts
// show them).
bool isPlayerNameCharacter(char32_t c);

// UTF-8, not empty, only such characters, no space at either end and no
// '=' first (the INI layer drops them when the name is read back), and a
// file name of at most PLAYER_FILE_NAME_MAX bytes.
bool isValidPlayerName(std::string_view name);

// The name's part of its files' names: its bytes in the first of the code
// pages 1252, 1250 and 1251 that holds it, as codePageFileName spells
// them; a name none of them holds whole, its UTF-8 with every byte above
// ASCII as "%XX".
std::string playerFileName(std::string_view name);

// The file name of a name's bytes in a code page: letters, digits, space,
// '-', '_' and the letters from 0xC0 (but the signs 0xD7 and 0xF7) kept,
// every other byte as "%XX".
std::string codePageFileName(std::string_view bytes);

// The code page a name an earlier build wrote is read in: that of the
// language the game started in; 1252 until set.
void setEarlierNameCodePage(int codePage);

// A name in an earlier build's bytes as UTF-8, read in that code page
// (bytes it cannot read stay as they are).
std::string nameFromEarlierBytes(std::string_view bytes);

// A name as a file holds it, as UTF-8: UTF-8 as it is, other bytes read
// as an earlier build's (and `earlier`, when given, set).
std::string nameFromFile(std::string_view stored, bool* earlier = nullptr);

// The name in the code page of the language in use, for its fonts; a
// character they lack as codePageTextToShow shows it.
std::string shownName(std::string_view name);
