#pragma once
// The game's texts are single bytes of one Windows code page, that of the
// player's language (1250, 1251 or 1252); the desktop gives and takes
// UTF-8, and so do the files that keep players' names. Typed text becomes
// bytes of the current text code page. The one converter between the two,
// for the game and its tools.

#include "platform/messages.h"

#include <cstddef>
#include <deque>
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

// The Unicode character of a byte of a code page; 0 for a byte it leaves
// unassigned.
char32_t codePageCharacter(unsigned char byte, int codePage);

// The byte of a Unicode character in a code page; 0 when it has none.
unsigned char codePageByteOf(char32_t character, int codePage);

// What nextCharacter gives for a byte that starts no well-formed UTF-8
// character.
constexpr char32_t NOT_UTF8 = 0xFFFFFFFF;

// The character of UTF-8 text at `at`, which moves past it; NOT_UTF8 for
// a byte that starts no well-formed character (overlong forms, surrogates
// and codes above U+10FFFF included), which it moves past alone.
char32_t nextCharacter(std::string_view utf8, std::size_t& at);

// Well-formed UTF-8 throughout (ASCII is).
bool isUtf8(std::string_view text);

// The first `count` characters of UTF-8 text, never cut inside one.
std::string_view firstCharacters(std::string_view utf8, std::size_t count);

// UTF-8 text in a code page to be drawn by its fonts. ASCII stays as it
// is; a character the code page lacks, or whose byte `drawn` (a table of
// 256, e.g. a font's glyphs) does not list, is shown as the nearest the
// fonts have: a Latin letter without its marks (u with diaeresis as "u",
// sharp s as "ss", L with stroke as "L"), a Russian letter spelled in
// Latin letters (Zhe as "Zh", the hard and soft signs left out), anything
// else (and a byte that is no UTF-8) as '?'.
std::string codePageTextToShow(std::string_view utf8, int codePage, const bool* drawn = nullptr);

// Typed UTF-8 text as the window delivers it: a character message for
// each character the text code page has (ASCII from 32, the rest as its
// byte there); other characters, control characters among them, are
// dropped.
void pushTypedText(std::string_view utf8, std::deque<Message>& out);

}  // namespace platform
