// The five bitmap fonts, made for each code page of the game's languages:
// every code from 33 to 255 that the code page assigns, side by side in one
// row per band, with the metric file beside the image and the alpha in its
// companion. A character the typeface lacks (Cyrillic, in Quicksand and
// Lobster) is drawn from Comfortaa Bold, which has them all.
#include "foundation/game_pictures.h"
#include "foundation/languages.h"
#include "menu/button_widget.h"
#include "platform/code_page_text.h"
#include "tools/common/font_metrics.h"
#include "tools/mkdata/glyph_style.h"
#include "tools/mkdata/job.h"
#include "tools/mkdata/palette.h"

#include <string>
#include <utility>
#include <vector>

namespace mkdata {
namespace {

using namespace palette;

struct FontRecipe {
    GameFont font;  // its image; the metric file and companion follow from it
    const char* fontFile;
    int pixelSize;
    std::vector<GlyphStyle> bands;
    // The game draws this font's captions so much below the middle of
    // their buttons: the line gets room beneath so that the capitals still
    // sit in the middle.
    int captionDrop = 0;
};

// Blank rows below and above the ink that put the capitals' middle
// captionDrop above the line's: {below, above}.
std::pair<int, int> captionRoom(int lineHeight, int baseline, int capitalHeight, int captionDrop)
{
    if (captionDrop == 0)
        return {0, 0};
    const int lack = 2 * baseline - capitalHeight + 2 * captionDrop - lineHeight;
    return lack >= 0 ? std::pair(lack, 0) : std::pair(0, -lack);
}

// Cyrillic letters beyond the Russian alphabet (Ukrainian, Serbian,
// Macedonian); no language of the game needs them, and with them the
// combo font would be wider than a picture may be.
bool otherCyrillic(char32_t c)
{
    return (c >= 0x400 && c < 0x410 && c != 0x401) || (c >= 0x450 && c < 0x460 && c != 0x451) || c == 0x490 ||
           c == 0x491;
}

bool shownCode(unsigned code, int codePage)
{
    const char32_t c = platform::codePageCharacter(static_cast<unsigned char>(code), codePage);
    return code > 32 && code != 127 && c >= 32 && !otherCyrillic(c);
}

// A code's glyph from the typeface, else from the fallback.
bool renderCode(const GlyphRaster& raster, const GlyphRaster& fallback, unsigned code, int codePage, GlyphBitmap& out)
{
    const char32_t character = platform::codePageCharacter(static_cast<unsigned char>(code), codePage);
    return raster.render(character, out) || fallback.render(character, out);
}

std::string metricName(const std::string& image)
{
    return image.substr(0, image.find_last_of('.')) + ".fh";
}

void makeFont(const FontRecipe& recipe, int codePage, FileSet& out)
{
    GlyphRaster raster(recipe.fontFile, recipe.pixelSize);
    GlyphRaster fallback(kComfortaaBold, recipe.pixelSize);
    int pad = 0;
    for (const GlyphStyle& s : recipe.bands)
        pad = std::max(pad, stylePadding(s));
    // The line is as tall as the glyphs' ink reaches (accented capitals
    // included), plus the padding of the look.
    std::vector<std::pair<unsigned, GlyphBitmap>> glyphs;
    int above = 0, below = 0, capitalHeight = 0;
    for (unsigned code = 33; code < 256; ++code) {
        GlyphBitmap g;
        if (!shownCode(code, codePage) || !renderCode(raster, fallback, code, codePage, g))
            continue;
        above = std::max(above, g.top);
        below = std::max(below, g.height - g.top);
        if (code == 'H')
            capitalHeight = g.top;
        glyphs.emplace_back(code, std::move(g));
    }
    const auto [roomBelow, roomAbove] =
        captionRoom(above + below + 2 * pad, pad + above, capitalHeight, recipe.captionDrop);
    const int lineHeight = above + below + 2 * pad + roomBelow + roomAbove;
    const int baseline = pad + above + roomAbove;

    FontMetrics metrics;
    metrics.lineHeight = lineHeight;
    int x = 0;
    for (const auto& [code, g] : glyphs) {
        // The cell spans the glyph's ink and its padding; the blanks before
        // and after make up the pen advance.
        int width = std::max(1, g.width + 2 * pad);
        metrics.glyphs[code] = {true, x, 0, g.left - pad, width, g.advance - (g.left - pad) - width};
        x += width + 1;
    }
    Image sheet(x, lineHeight * int(recipe.bands.size()));
    for (std::size_t band = 0; band < recipe.bands.size(); ++band) {
        int top = int(band) * lineHeight;
        for (const auto& [code, g] : glyphs) {
            const Glyph& entry = metrics.glyphs[code];
            drawStyledGlyph(sheet, g, entry.x - entry.before, top + baseline, top, lineHeight, recipe.bands[band]);
        }
    }
    // Glyph edges keep their colour where the alpha is partial; fully clear
    // pixels take the outline colour so that filtering shows no dark fringe.
    const Rgb& o = recipe.bands[0].outline;
    for (std::uint32_t& p : sheet.pixels)
        if (alphaOf(p) == 0)
            p = argb(0, unsigned(o.r * 255), unsigned(o.g * 255), unsigned(o.b * 255));
    const std::string name = fontFileName(fontFile(recipe.font).name, codePage);
    addPictureWithCompanion(out, name, sheet);
    std::string fh = formatFontMetrics(metrics);
    out.add(metricName(name), Bytes(fh.begin(), fh.end()));
}

std::vector<FontRecipe> recipes()
{
    // Menu bands: normal cream, highlighted bright gold, pressed deep amber.
    const GlyphStyle menuNormal{kWhite, kCream.scaled(0.92), hex(0x5a1414), 2.2, 0.55, 2};
    const GlyphStyle menuLit{hex(0xfff8b0), hex(0xffb020), hex(0xa02008), 2.2, 0.55, 2};
    const GlyphStyle menuPressed{hex(0xf0a040), hex(0xb05a10), hex(0x2a0808), 2.2, 0.3, 1};
    // Static texts stand on the cream panels: dark brown with a cream rim.
    const GlyphStyle panelText{hex(0x6a2412), hex(0x3c1208), hex(0xfff2d8), 1.0, 0, 0};
    const GlyphStyle dark{hex(0x5a2210), hex(0x3a1408), kCream, 0, 0, 0};
    const GlyphStyle help{hex(0x4a2010), hex(0x2e1208), kCream, 0, 0, 0};
    const GlyphStyle combo{hex(0xfff6b0), hex(0xf0a020), hex(0x8a1010), 3, 0.6, 3};
    return {
        {GameFont::Menu, kComfortaaBold, 22, {menuNormal, menuLit, menuPressed}, BUTTON_CAPTION_DROP},
        {GameFont::Static, kQuicksandBold, 17, {panelText}},
        {GameFont::Dark, kQuicksandBold, 18, {dark}},
        {GameFont::Help, kQuicksandBold, 14, {help}},
        {GameFont::Combo, kLobster, 40, {combo}},
    };
}

}  // namespace

void addFontJobs(JobList& jobs)
{
    for (int codePage : gameCodePages())
        for (const FontRecipe& recipe : recipes())
            jobs.push_back({fontFileName(fontFile(recipe.font).name, codePage),
                            [recipe, codePage](FileSet& out) { makeFont(recipe, codePage, out); },
                            {recipe.fontFile, kComfortaaBold}});
}

}  // namespace mkdata
