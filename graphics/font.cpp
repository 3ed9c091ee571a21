/*
 * Loads a bitmap font as a sprite registered by name, places its glyphs from a metric file beside
 * the image, and measures and draws text one byte at a time. LoadFont first gives every code a
 * default cell (x 0, y the code times the image height, the full image width), then readMetrics
 * sets the line height and replaces the entries it lists. A line height left at 0 makes TextWidth,
 * DrawString and DrawStringMask do nothing. Each character moves the pen by before + width +
 * after, or by half a line height for codes up to 32.
 */
#include "graphics/font.h"

#include "foundation/gerr.h"
#include "graphics/graph.h"
#include "graphics/image_file.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr int kEntryNumbers = 6;

// Replaces what follows the last dot with fh when that dot comes after the last backslash, else
// appends .fh: fonts\big.bmp gives fonts\big.fh, and dir.x\big gives dir.x\big.fh.
std::string metricName(const char* name)
{
    std::string text = name;
    const std::size_t slash = text.rfind('\\');
    const std::size_t dot = text.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        return text.substr(0, dot + 1) + "fh";
    return text + ".fh";
}

// Glyphs only ever draw from inside the image; a font without a usable
// metric file has size 0 and draws nothing.
void readMetrics(Font& font)
{
    FileBlock block;
    if (fileLoad(metricName(font.szName).c_str(), block) != 0)
        return;
    // The first number is not used; the second is the line height, the third the number of
    // entries, and each entry is six numbers: code, x, y, before, width, after.
    const std::vector<long> numbers =
        parseMetricNumbers(std::string_view(reinterpret_cast<const char*>(block.data()), block.size()));
    if (numbers.size() < 3 || numbers[1] <= 0 || numbers[1] > 32767) {
        GERR_REPORT_FILE("font metrics damaged (no line height)", metricName(font.szName).c_str());
        return;
    }
    font.nLineHeight = static_cast<std::int16_t>(numbers[1]);
    // The image holds as many bands as whole line heights fit in its height, at least one: height
    // 60 with line height 20 gives 3.
    font.nFrames = font.nHeight / font.nLineHeight > 0 ? font.nHeight / font.nLineHeight : 1;
    const long count = numbers[2];
    for (long i = 0; i < count; ++i) {
        const std::size_t first = 3 + static_cast<std::size_t>(i) * kEntryNumbers;
        // A list cut short keeps the entries read before the cut.
        if (first + kEntryNumbers > numbers.size())
            break;
        const long* e = &numbers[first];
        // Codes outside 0 to 255 are skipped; a code listed twice keeps its last entry.
        if (e[0] < 0 || e[0] > 255)
            continue;
        const int code = static_cast<int>(e[0]);
        font.glyphPos[code][0] = static_cast<std::int16_t>(e[1]);
        font.glyphPos[code][1] = static_cast<std::int16_t>(e[2]);
        for (int k = 0; k < 3; ++k)
            font.glyphSpacing[code][k] = static_cast<std::int8_t>(e[3 + k]);
        font.glyphListed[code] = true;
    }
}

int advance(const Font& font, unsigned char code)
{
    // Codes 0 to 32 ignore their spacing entries; WORD_SPACE, code 160, uses its own.
    if (code <= 32)
        return font.nSpaceAdvance;
    const std::int8_t* s = font.glyphSpacing[code];
    return s[0] + s[1] + s[2];
}

int bandFor(int bands, int style)
{
    // Two bands: styles 0 and 1 use the first, any higher style the second; three bands: styles 0
    // and 1 the first, 2 the second, 3 the third; otherwise the style is the band.
    if (bands == 2)
        return style > 1 ? 1 : 0;
    if (bands == 3)
        return style >= 1 ? style - 1 : 0;
    return style;
}

}  // namespace

std::string textAsRead(std::string_view text)
{
    std::string read(text);
    std::replace(read.begin(), read.end(), WORD_SPACE, ' ');
    return read;
}

void Font::LoadFont()
{
    // Comes first because the defaults below use the image's nWidth and nHeight.
    spriteLoad(this);
    // Zeroed before reading, so a missing or damaged metric file leaves the font at size 0.
    nLineHeight = 0;
    nSpaceAdvance = 0;
    std::memset(glyphListed, 0, sizeof glyphListed);
    for (int i = 0; i < 256; ++i) {
        glyphPos[i][0] = 0;
        glyphPos[i][1] = static_cast<std::int16_t>(i * nHeight);
        glyphSpacing[i][0] = 0;
        glyphSpacing[i][1] = static_cast<std::int8_t>(nWidth);
        glyphSpacing[i][2] = 0;
    }
    readMetrics(*this);
    // Set after readMetrics because it is half the line height read there, and 0 when that failed.
    nSpaceAdvance = static_cast<std::int16_t>(nLineHeight / 2);
}

Font* graphLoadFont(const char* name)
{
    if (!name || !*name)
        return nullptr;
    // A sprite of that name that is not a Font is not returned; a new font is made instead.
    if (auto* found = dynamic_cast<Font*>(graphFindSprite(name)))
        return found;
    auto made = std::make_unique<Font>();
    std::strncpy(made->szName, name, sizeof made->szName - 1);
    std::strncpy(made->szMaskName, spriteCompanionName(made->szName).c_str(), sizeof made->szMaskName - 1);
    // graphRegister takes the unique_ptr, so the font is loaded only after the registry holds it.
    Font* font = static_cast<Font*>(graphRegister(std::move(made)));
    font->LoadFont();
    return font;
}

void graphDeleteFont(Font* font) { graphDeleteSprite(font); }

int TextWidth(const Font* font, const char* text, int maxLength)
{
    if (!font || !text || font->nLineHeight == 0)
        return 0;
    int width = 0;
    // Stops at maxLength characters or at the terminating zero, whichever comes first.
    for (int i = 0; i < maxLength && text[i]; ++i)
        width += advance(*font, static_cast<unsigned char>(text[i]));
    return width;
}

void DrawString(Sprite* dest, Font* font, int x, int y, const char* text, int style, int hAlign, int vAlign)
{
    if (!dest || !font || !text || font->nLineHeight == 0)
        return;
    // Style 3 draws one pixel lower.
    if (style == 3)
        ++y;
    // Bands lie one line height apart, so the chosen band's top is added to each glyph's y.
    const int bandOffset = bandFor(font->nFrames, style) * font->nLineHeight;
    if (hAlign == 0)
        x -= TextWidth(font, text, 0x0FFFFFFF) / 2;
    else if (hAlign > 0)
        x -= TextWidth(font, text, 0x0FFFFFFF);
    if (vAlign == 0)
        y -= font->nLineHeight / 2;
    else if (vAlign > 0)
        y -= font->nLineHeight;
    for (; *text; ++text) {
        const unsigned char code = static_cast<unsigned char>(*text);
        // Unlisted codes above 32 draw nothing but still advance, by the default 0 + nWidth + 0.
        if (code > 32 && font->glyphListed[code]) {
            const std::int8_t* s = font->glyphSpacing[code];
            dest->DrawPart(x + s[0], y, s[1], font->nLineHeight, font, font->glyphPos[code][0],
                           font->glyphPos[code][1] + bandOffset, OP_TEXT, 0);
        }
        x += advance(*font, code);
    }
}

void DrawStringMask(Sprite* dest, Font* font, int x, int y, const char* text)
{
    if (!dest || !font || !text || font->nLineHeight == 0)
        return;
    for (; *text; ++text) {
        const unsigned char code = static_cast<unsigned char>(*text);
        // Unlike DrawString, this always reads the first band, places glyphs one pixel further
        // left and applies no alignment.
        if (code > 32 && font->glyphListed[code]) {
            const std::int8_t* s = font->glyphSpacing[code];
            dest->CopyPartWithAlpha(x + s[0] - 1, y, font, font->glyphPos[code][0], font->glyphPos[code][1], s[1],
                                    font->nLineHeight);
        }
        x += advance(*font, code);
    }
}
