// The letter pictures of word pictures and letter popups: one bold golden
// display style, all letters on one baseline and of one height, so that a
// word set from them top-aligned reads straight. The ASCII letters are
// stored once in upper case (the case-insensitive path layer serves both
// cases); the capitals above ASCII, accented, Polish and Cyrillic, once for
// each code page of the game's languages (letterPictureName).
#include "foundation/languages.h"
#include "platform/code_page_text.h"
#include "tools/mkdata/glyph_style.h"
#include "tools/mkdata/job.h"
#include "tools/mkdata/palette.h"

#include <string>
#include <vector>

namespace mkdata {
namespace {

constexpr int kLetterSize = 35;

// Characters with letter pictures in ASCII. '/', '\\' and '*' cannot be
// file names everywhere; the word texts do not use them.
const std::string& asciiLetters()
{
    static const std::string set = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!?.,:;-+'%&()#";
    return set;
}

// Capitals of Latin-1, Latin Extended-A and Russian: the letters a word
// picture of the game's languages may use above ASCII.
bool capitalLetter(char32_t c)
{
    if (c >= 0xC0 && c <= 0xDE)
        return c != 0xD7;
    if (c >= 0x100 && c <= 0x137)
        return c % 2 == 0;
    if (c >= 0x139 && c <= 0x148)
        return c % 2 == 1;
    if (c >= 0x14A && c <= 0x177)
        return c % 2 == 0;
    if (c >= 0x178 && c <= 0x17E)
        return c == 0x178 || c % 2 == 1;
    return c == 0x401 || (c >= 0x410 && c <= 0x42F);  // the Russian alphabet's
}

// The bytes (as the file names' characters) and characters of one set.
using LetterSet = std::vector<std::pair<unsigned char, char32_t>>;

LetterSet asciiSet()
{
    LetterSet set;
    for (char c : asciiLetters())
        set.emplace_back(static_cast<unsigned char>(c), static_cast<char32_t>(c));
    return set;
}

LetterSet capitalsAboveAscii(int codePage)
{
    LetterSet set;
    for (unsigned byte = 128; byte < 256; ++byte) {
        const char32_t c = platform::codePageCharacter(static_cast<unsigned char>(byte), codePage);
        if (capitalLetter(c))
            set.emplace_back(static_cast<unsigned char>(byte), c);
    }
    return set;
}

// Every letter of the game, measured together so that all sets share one
// height and baseline.
void makeLetters(const LetterSet& wanted, int codePage, FileSet& out)
{
    using namespace palette;
    const GlyphStyle style{hex(0xfff4c0), hex(0xf0a028), hex(0x7a1010), 3.0, 0.6, 2};
    GlyphRaster raster(kComfortaaBold, kLetterSize);
    int pad = stylePadding(style);
    LetterSet all = asciiSet();
    for (int page : gameCodePages())
        for (const auto& letter : capitalsAboveAscii(page))
            all.push_back(letter);
    int above = 0, below = 0;
    for (const auto& [byte, c] : all) {
        GlyphBitmap g;
        if (!raster.render(c, g))
            continue;
        above = std::max(above, g.top);
        below = std::max(below, g.height - g.top);
    }
    const int height = above + below + 2 * pad;
    const int baseline = pad + above;
    for (const auto& [byte, c] : wanted) {
        GlyphBitmap g;
        if (!raster.render(c, g))
            continue;
        int width = std::max(g.advance, g.left + g.width) + 2 * pad;
        Image letter(width, height);
        drawStyledGlyph(letter, g, pad, baseline, 0, height, style);
        addPicture(out, letterPictureName(byte, codePage), letter);
    }
}

}  // namespace

void addLetterJobs(JobList& jobs)
{
    jobs.push_back({"data\\letters", [](FileSet& out) { makeLetters(asciiSet(), kEnglishCodePage, out); },
                    {kComfortaaBold}});
    for (int codePage : gameCodePages())
        jobs.push_back({"data\\letters\\cp" + std::to_string(codePage),
                        [codePage](FileSet& out) { makeLetters(capitalsAboveAscii(codePage), codePage, out); },
                        {kComfortaaBold}});
}

}  // namespace mkdata
