/*
 * Converts between single-byte Windows code pages and UTF-8 through iconv, naming each code page
 * "CP" plus its number. A per-code-page table of each byte's Unicode character is built on first
 * use and kept for the rest of the run. A strict UTF-8 decoder drives the rest. Characters a code
 * page or font lacks are spelled in plain Latin letters. The typed-text path reads the shared
 * current code page set by setTextCodePage.
 */
#include "platform/code_page_text.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>

namespace platform {
namespace {

int currentCodePage = 1252;

// For example, 1251 gives "CP1251".
std::string iconvName(int codePage) { return "CP" + std::to_string(codePage); }

// One conversion with iconv; none when it stops on any character or the
// conversion is not known.
std::optional<std::string> convert(std::string_view text, const std::string& from, const std::string& to)
{
    iconv_t cd = iconv_open(to.c_str(), from.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    // The handle is closed on every return path.
    std::unique_ptr<void, int (*)(iconv_t)> closer(cd, iconv_close);
    // The output has four bytes per input byte, which is what UTF-32 needs for one code page byte.
    // Conversion from UTF-8 to a code page only shrinks.
    std::string in(text), out(text.size() * 4 + 4, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    std::size_t inLeft = in.size(), outLeft = out.size();
    // A character with no counterpart, or a malformed input, makes the whole conversion fail
    // rather than be cut short.
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
        return std::nullopt;
    // This trims the buffer to the bytes actually written.
    out.resize(out.size() - outLeft);
    return out;
}

// The Unicode character of each byte of a code page (0 where it has
// none), made once per code page.
const std::array<char32_t, 256>& characterTable(int codePage)
{
    static std::map<int, std::array<char32_t, 256>> tables;
    // try_emplace inserts a zeroed table only on the first request for a code page. Later calls
    // reuse it without calling iconv.
    auto [entry, made] = tables.try_emplace(codePage);
    if (made)
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            const std::optional<std::string> wide = convert(std::string_view(&c, 1), iconvName(codePage), "UTF-32LE");
            char32_t code = 0;
            // A byte the code page leaves unassigned fails to convert, so its entry stays 0.
            if (wide && wide->size() == 4)
                std::memcpy(&code, wide->data(), 4);
            entry->second[static_cast<std::size_t>(b)] = code;
        }
    return entry->second;
}

// The Latin letters without their marks, for U+00C0 to U+00FF and U+0100
// to U+017F; '?' where the letter is two (kTwoLetters) or no letter.
constexpr std::string_view kLatin1Letters = "AAAAAA?CEEEEIIIIDNOOOOO?OUUUUY??aaaaaa?ceeeeiiiidnooooo?ouuuuy?y";
constexpr std::string_view kLatinExtendedLetters = "AaAaAaCcCcCcCcDd"
                                                   "DdEeEeEeEeEeGgGg"
                                                   "GgGgHhHhIiIiIiIi"
                                                   "Ii??JjKkkLlLlLlL"
                                                   "lLlNnNnNnnNnOoOo"
                                                   "Oo??RrRrRrSsSsSs"
                                                   "SsTtTtTtUuUuUuUu"
                                                   "UuUuWwYyYZzZzZzs";
// The assertion checks that each table covers its whole range, so indexing by c − 0xC0 or c −
// 0x100 stays in bounds.
static_assert(kLatin1Letters.size() == 0x40 && kLatinExtendedLetters.size() == 0x80);

struct Spelling {
    char32_t character;
    std::string_view letters;
};
// These are checked before the other tables and override them. For example, 0xDF gives "ss". The
// Russian Yo letters lie outside the Russian range.
constexpr Spelling kTwoLetters[] = {
    { 0xC6, "AE" },  { 0xDE, "Th" },  { 0xDF, "ss" }, { 0xE6, "ae" }, { 0xFE, "th" }, { 0x132, "IJ" },
    { 0x133, "ij" }, { 0x152, "OE" }, { 0x153, "oe" }, { 0x192, "f" }, { 0x401, "Yo" }, { 0x451, "yo" },
};

// The Russian capitals U+0410 to U+042F in Latin letters; the small
// letters follow 32 codes later.
constexpr std::string_view kRussianLetters[32] = {
    "A", "B", "V", "G", "D", "E", "Zh", "Z", "I", "Y", "K", "L", "M",  "N", "O", "P",
    "R", "S", "T", "U", "F", "Kh", "Ts", "Ch", "Sh", "Shch", "", "Y", "", "E", "Yu", "Ya",
};

// The Latin letters nearest a character, "?" when there are none.
std::string nearestLetters(char32_t c)
{
    const auto spelled = std::find_if(std::begin(kTwoLetters), std::end(kTwoLetters),
                                      [c](const Spelling& s) { return s.character == c; });
    if (spelled != std::end(kTwoLetters))
        return std::string(spelled->letters);
    if (c >= 0xC0 && c < 0x100)
        return std::string(1, kLatin1Letters[c - 0xC0]);
    if (c >= 0x100 && c < 0x180)
        return std::string(1, kLatinExtendedLetters[c - 0x100]);
    if (c >= 0x410 && c < 0x430)
        return std::string(kRussianLetters[c - 0x410]);
    // A small letter is its capital lowered. For example, 0x436 takes index 6, "Zh", and gives
    // "zh". An empty entry drops the letter altogether.
    if (c >= 0x430 && c < 0x450) {
        std::string letters(kRussianLetters[c - 0x430]);
        for (char& letter : letters)
            letter = static_cast<char>(letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter);
        return letters;
    }
    return "?";
}

}  // namespace

void setTextCodePage(int codePage) { currentCodePage = codePage; }

int textCodePage() { return currentCodePage; }

std::string utf8FromCodePage(const std::string& text, int codePage)
{
    // On failure, the input bytes come back unchanged.
    return convert(text, iconvName(codePage), "UTF-8").value_or(text);
}

std::optional<std::string> codePageFromUtf8(std::string_view utf8, int codePage)
{
    return convert(utf8, "UTF-8", iconvName(codePage));
}

char32_t codePageCharacter(unsigned char byte, int codePage) { return characterTable(codePage)[byte]; }

unsigned char codePageByteOf(char32_t character, int codePage)
{
    // Characters below 0x80 are returned as their own byte without looking at the table.
    if (character < 0x80)
        return static_cast<unsigned char>(character);
    const std::array<char32_t, 256>& table = characterTable(codePage);
    // Only the upper half is searched, so a found character always has a byte of 0x80 or more.
    const auto found = std::find(table.begin() + 0x80, table.end(), character);
    return found == table.end() ? 0 : static_cast<unsigned char>(found - table.begin());
}

char32_t nextCharacter(std::string_view utf8, std::size_t& at)
{
    const auto byteAt = [utf8](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    // at must be below utf8.size().
    const unsigned char lead = byteAt(at);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    // The sequence's length, the lead's bits and the least character of
    // that length (a smaller one is an overlong form).
    std::size_t length = 4;
    char32_t character = lead & 0x07u;
    char32_t least = 0x10000;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        character = lead & 0x1Fu;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        character = lead & 0x0Fu;
        least = 0x800;
    } else if (lead < 0xF0 || lead > 0xF4) {
        ++at;
        return NOT_UTF8;
    }
    // A sequence cut off by the end of the text counts as malformed.
    if (utf8.size() - at < length) {
        ++at;
        return NOT_UTF8;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byteAt(at + i);
        if ((next & 0xC0u) != 0x80u) {
            ++at;
            return NOT_UTF8;
        }
        character = (character << 6) | (next & 0x3Fu);
    }
    // E0 80 80 decodes to 0, below 0x800, so it is overlong. ED A0 80 gives 0xD800, a surrogate.
    // F4 90 80 80 gives 0x110000. Each is rejected after one byte, so decoding resumes at the next
    // byte.
    if (character < least || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) {
        ++at;
        return NOT_UTF8;
    }
    at += length;
    return character;
}

bool isUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();)
        if (nextCharacter(text, at) == NOT_UTF8)
            return false;
    return true;
}

std::string_view firstCharacters(std::string_view utf8, std::size_t count)
{
    std::size_t at = 0;
    // A malformed byte counts as one character here.
    for (std::size_t n = 0; n < count && at < utf8.size(); ++n)
        nextCharacter(utf8, at);
    return utf8.substr(0, at);
}

std::string codePageTextToShow(std::string_view utf8, int codePage, const bool* drawn)
{
    std::string shown;
    shown.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t character = nextCharacter(utf8, at);
        if (character < 0x80) {
            shown.push_back(static_cast<char>(character));
            continue;
        }
        // A malformed byte has no code page byte, so nearestLetters gives "?".
        const unsigned char byte = character == NOT_UTF8 ? 0 : codePageByteOf(character, codePage);
        // When drawn is null, every byte the code page has is kept.
        if (byte != 0 && (!drawn || drawn[byte]))
            shown.push_back(static_cast<char>(byte));
        else
            shown += nearestLetters(character);
    }
    return shown;
}

void pushTypedText(std::string_view utf8, std::deque<Message>& out)
{
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t character = nextCharacter(utf8, at);
        if (character < 0x80) {
            // Control characters and DEL are dropped, so typing never adds them as text.
            if (character >= 32 && character != 0x7F)
                out.push_back({ MSG_CHAR, character, 1 });
        } else if (const unsigned char byte = character == NOT_UTF8 ? 0 : codePageByteOf(character, currentCodePage);
                   byte >= 0x80) {
            out.push_back({ MSG_CHAR, byte, 1 });
        }
    }
}

}  // namespace platform
