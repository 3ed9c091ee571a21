#pragma once
// The single-byte Windows code pages the game's texts are stored in
// (1250 Central European, 1251 Cyrillic, 1252 Western European).

#include <optional>
#include <string>
#include <string_view>

namespace mkdata {

// UTF-8 text in a code page; nullopt when the text is not UTF-8 or one of
// its characters has no byte there.
std::optional<std::string> toCodePage(std::string_view utf8, int codePage);

// The Unicode character of a byte of a code page; 0 for a byte it leaves
// unassigned.
char32_t codePageCharacter(unsigned char byte, int codePage);

}  // namespace mkdata
