#include "game/player_names.h"

#include "foundation/current_language.h"
#include "foundation/languages.h"
#include "graphics/font.h"
#include "menu/ui_fonts.h"
#include "platform/code_page_text.h"

#include <algorithm>
#include <optional>

namespace {

// The code pages whose bytes name the files, in the order they are tried.
// Earlier builds named the files from the bytes of these; a language of
// another code page must not change the order.
constexpr int kFileNameCodePages[] = { 1252, 1250, 1251 };

int earlierCodePage = kEnglishCodePage;

// Characters that every file system takes in a name, and that never form
// "." or "..": letters, digits, space, '-', '_' and the letters 0xC0-0xFF
// of the code pages (without the signs 0xD7 and 0xF7 of Windows-1252).
bool keptInFileName(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    if (c == ' ' || c == '-' || c == '_')
        return true;
    return c >= 0xC0 && c != 0xD7 && c != 0xF7;
}

void spellOut(unsigned char c, std::string& file)
{
    constexpr char kHex[] = "0123456789ABCDEF";
    file.push_back('%');
    file.push_back(kHex[c >> 4]);
    file.push_back(kHex[c & 0xF]);
}

}  // namespace

bool isPlayerNameCharacter(char32_t c)
{
    if (c < 0xA0)
        return c >= 0x20 && c < 0x7F;
    for (const int codePage : gameCodePages())
        if (platform::codePageByteOf(c, codePage) != 0)
            return true;
    return false;
}

bool isValidPlayerName(std::string_view name)
{
    if (name.empty() || name.front() == ' ' || name.front() == '=' || name.back() == ' ')
        return false;
    for (std::size_t at = 0; at < name.size();)
        if (!isPlayerNameCharacter(platform::nextCharacter(name, at)))
            return false;
    return playerFileName(name).size() <= PLAYER_FILE_NAME_MAX;
}

std::string codePageFileName(std::string_view bytes)
{
    std::string file;
    file.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (keptInFileName(c))
            file.push_back(ch);
        else
            spellOut(c, file);
    }
    return file;
}

std::string playerFileName(std::string_view name)
{
    if (std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return codePageFileName(name);
    for (const int codePage : kFileNameCodePages)
        if (const std::optional<std::string> bytes = platform::codePageFromUtf8(name, codePage))
            return codePageFileName(*bytes);
    // Characters of several code pages: every lead byte of UTF-8 from 0xC2
    // is spelled out, which codePageFileName never does but for 0xD7 (its
    // characters are in none of the code pages), so the two never meet.
    std::string file;
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80 && keptInFileName(c))
            file.push_back(ch);
        else
            spellOut(c, file);
    }
    return file;
}

void setEarlierNameCodePage(int codePage) { earlierCodePage = codePage; }

std::string nameFromEarlierBytes(std::string_view bytes)
{
    return platform::utf8FromCodePage(std::string(bytes), earlierCodePage);
}

std::string nameFromFile(std::string_view stored, bool* earlier)
{
    if (platform::isUtf8(stored))
        return std::string(stored);
    if (earlier)
        *earlier = true;
    return nameFromEarlierBytes(stored);
}

std::string shownName(std::string_view name)
{
    const bool* drawn = StaticFont ? StaticFont->glyphListed : nullptr;
    return platform::codePageTextToShow(name, currentLanguage().codePage, drawn);
}
