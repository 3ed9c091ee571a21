#pragma once
// The game's texts are single bytes of one Windows code page, that of the
// player's language (1250, 1251 or 1252); the desktop gives and takes
// UTF-8. Typed text becomes bytes of the current text code page. The one
// converter between the two, for the game and its tools.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The code page typed text is given in; 1252 until set.
void setTextCodePage(int codePage);
int textCodePage();

// A text of a code page as UTF-8 (unchanged when it cannot be converted).
std::string utf8FromCodePage(const std::string& text, int codePage);

// UTF-8 text in a code page; none when the text is not UTF-8 or one of
// its characters has no byte there.
std::optional<std::string> codePageFromUtf8(std::string_view utf8, int codePage);

// One character, in UTF-8, as a byte of the code page; 0 when the code
// page has none for it.
unsigned char codePageByte(std::string_view utf8Character, int codePage);

// The Unicode character of a byte of a code page; 0 for a byte it leaves
// unassigned.
char32_t codePageCharacter(unsigned char byte, int codePage);

}  // namespace platform
