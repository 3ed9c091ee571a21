/*
 * Draws contact sheets of the generated data into PNG files. Pictures are read back from the data
 * folder under the current directory; where a matching underscore-prefixed .tga companion exists,
 * its alpha replaces theirs. They are then converted to premultiplied cairo surfaces and painted,
 * scaled, onto a checkered canvas with name labels. writePreviews makes a board mock-up, a strip
 * sheet, three picture sheets split by size and name, and one font sheet per game code page. It
 * reads only what the jobs have written, so it must run after them with the run folder as the
 * current directory, as main does.
 */
#include "tools/mkdata/preview.h"

#include "foundation/game_pictures.h"
#include "foundation/languages.h"
#include "platform/code_page_text.h"
#include "platform/paths.h"
#include "tools/common/font_metrics.h"
#include "tools/common/image_files.h"
#include "tools/mkdata/border_tiles.h"
#include "tools/mkdata/canvas.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace mkdata {
namespace fs = std::filesystem;
namespace {

struct Loaded {
    std::string name;  // relative path in the run folder
    Image image;
};

// Returns false and leaves out untouched when the file cannot be read or decoded. For
// "data/menu/x.jpg" the companion looked for is "data/menu/_x.tga", and its alpha is used only
// when its pixel count matches the picture's.
bool load(const std::string& name, Image& out)
{
    std::vector<std::uint8_t> bytes;
    DecodedPicture picture;
    if (!platform::readWholeFile(name, bytes) || !decodePicture(name, bytes, picture))
        return false;
    out = picture.image;
    // A companion's alpha, as the sprite loader applies it.
    std::string companion = name;
    std::size_t slash = companion.find_last_of("/\\");
    companion.insert(slash == std::string::npos ? 0 : slash + 1, "_");
    companion = companion.substr(0, companion.find_last_of('.')) + ".tga";
    DecodedPicture mask;
    if (platform::readWholeFile(companion, bytes) && decodeTga(bytes, mask) &&
        mask.image.pixels.size() == out.pixels.size()) {
        std::vector<std::uint8_t> alpha = companionAlpha(mask);
        for (std::size_t i = 0; i < alpha.size(); ++i)
            out.pixels[i] = (out.pixels[i] & 0x00FFFFFF) | (std::uint32_t(alpha[i]) << 24);
    }
    return true;
}

// Cairo's ARGB32 format wants colour premultiplied by alpha. A pixel with alpha 128 and red 200 is
// stored with red 200 * 128 / 255 = 100. The caller owns the returned surface.
cairo_surface_t* surfaceOf(const Image& image)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            std::uint32_t p = image.at(x, y);
            unsigned a = alphaOf(p);
            row[x] = argb(a, redOf(p) * a / 255, greenOf(p) * a / 255, blueOf(p) * a / 255);
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

// Save and restore keep the translation and scale from leaking into later drawing. The surface is
// destroyed once it is painted, after the restore has dropped it as the source.
void paintImage(cairo_t* cr, const Image& image, double x, double y, double scale = 1.0)
{
    cairo_surface_t* s = surfaceOf(image);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

void label(cairo_t* cr, const std::string& text, double x, double y)
{
    cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 10);
    cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

// x and y step by 16, so (x + y) / 16 is the sum of the two square indices, and its parity
// alternates the two greys like a chessboard.
void checker(cairo_t* cr, int w, int h)
{
    for (int y = 0; y < h; y += 16)
        for (int x = 0; x < w; x += 16) {
            double v = ((x + y) / 16) % 2 ? 0.32 : 0.26;
            cairo_set_source_rgb(cr, v, v * 0.9, v * 0.95);
            cairo_rectangle(cr, x, y, 16, 16);
            cairo_fill(cr);
        }
}

void save(Canvas& canvas, const fs::path& file)
{
    cairo_surface_write_to_png(cairo_get_target(canvas.cr()), file.string().c_str());
}

// Paths are relative to the current directory, which is why the run folder must be current. A
// missing folder sets error and gives an empty list instead of throwing. Names that start with an
// underscore are companions and are left out.
std::vector<std::string> picturesIn(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        std::string ext = entry.path().extension().string();
        std::string file = entry.path().filename().string();
        if ((ext == ".tga" || ext == ".jpg") && file[0] != '_')
            names.push_back(entry.path().lexically_relative(".").string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Strips (every picture taller than wide whose height is a multiple of its
// width or of a known frame count) with their frames side by side.
void stripSheet(const fs::path& file)
{
    // A picture is kept when it is taller than wide and its height is an exact multiple of its
    // width. Fonts and letters are left out, since they have their own sheet.
    std::vector<Loaded> strips;
    for (const std::string& name : picturesIn("data")) {
        Loaded l{name, {}};
        if (load(name, l.image) && l.image.height > l.image.width && l.image.height % l.image.width == 0 &&
            name.find("fonts") == std::string::npos && name.find("letters") == std::string::npos)
            strips.push_back(std::move(l));
    }
    // Each strip gets a row as tall as its frames, capped at 96, plus 18 for the label.
    int rowHeight = 0;
    for (const Loaded& l : strips)
        rowHeight += std::min(l.image.width, 96) + 18;
    Canvas canvas(1400, rowHeight + 10);
    checker(canvas.cr(), 1400, rowHeight + 10);
    int y = 4;
    for (const Loaded& l : strips) {
        int side = l.image.width, frames = l.image.height / side;
        // Frames wider than 96 are shrunk to 96, so a 128-wide strip is drawn at 0.75.
        double scale = side > 96 ? 96.0 / side : 1.0;
        label(canvas.cr(), l.name + "  (" + std::to_string(frames) + " frames)", 6, y + 10);
        for (int f = 0; f < frames; ++f) {
            Image frame(side, side);
            // Frames are stacked vertically in a strip side pixels wide, so frame f starts f *
            // side * side pixels in.
            std::copy_n(l.image.pixels.begin() + std::ptrdiff_t(f) * side * side, side * side,
                        frame.pixels.begin());
            paintImage(canvas.cr(), frame, 6 + f * (side * scale + 4), y + 14, scale);
        }
        y += int(side * scale) + 18;
    }
    save(canvas, file);
}

enum class Sheet { Screens, Controls, Others };

// Anything 500 or more in either dimension counts as a screen, whatever its name. Otherwise, menu,
// cursor, wand, hint or icon in the path makes it a control.
Sheet sheetOf(const std::string& name, const Image& image)
{
    if (image.width >= 500 || image.height >= 500)
        return Sheet::Screens;
    bool control = name.find("menu") != std::string::npos || name.find("cursor") != std::string::npos ||
                   name.find("wand") != std::string::npos || name.find("hint") != std::string::npos ||
                   name.find("icon") != std::string::npos;
    return control ? Sheet::Controls : Sheet::Others;
}

// Every other picture scaled to fit a cell: screens (big pictures), the
// controls in all their states, and the rest, on one sheet each.
void pictureSheet(const fs::path& file, Sheet sheet)
{
    std::vector<Loaded> pictures;
    for (const std::string& name : picturesIn("data")) {
        Loaded l{name, {}};
        // This test is the exact complement of the strip test, so no picture lands on both the
        // strip sheet and a picture sheet.
        if (load(name, l.image) && !(l.image.height > l.image.width && l.image.height % l.image.width == 0) &&
            name.find("fonts") == std::string::npos && name.find("letters") == std::string::npos &&
            sheetOf(name, l.image) == sheet)
            pictures.push_back(std::move(l));
    }
    const bool screens = sheet == Sheet::Screens;
    const int kCellW = screens ? 420 : 200, kCellH = screens ? 340 : 170, kColumns = screens ? 4 : 7;
    // Rows round up, so 15 pictures in 7 columns need 3 rows.
    int rows = int(pictures.size() + kColumns - 1) / kColumns;
    Canvas canvas(kCellW * kColumns, kCellH * rows);
    checker(canvas.cr(), kCellW * kColumns, kCellH * rows);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Image& im = pictures[i].image;
        // Pictures are only shrunk, never enlarged. An 800 × 600 screen in a 420 × 340 cell gets
        // min(1, 410 / 800, 316 / 600) = 0.5125, which leaves room under it for the label.
        double scale = std::min({1.0, (kCellW - 10.0) / im.width, (kCellH - 24.0) / im.height});
        int x = int(i % kColumns) * kCellW, y = int(i / kColumns) * kCellH;
        paintImage(canvas.cr(), im, x + 5, y + 4, scale);
        label(canvas.cr(), pictures[i].name + " " + std::to_string(im.width) + "x" + std::to_string(im.height),
              x + 4, y + kCellH - 6);
    }
    save(canvas, file);
}

// A board with holes, corners and single cells framed by the tiles, with
// cells and gifts on it.
void boardSheet(const fs::path& file)
{
    std::array<Image, kBorderTiles> tiles;
    for (int i = 0; i < kBorderTiles; ++i)
        load(groupPictureName(PictureGroup::BorderTile, i), tiles[std::size_t(i)]);
    // One string per board row, with '#' for a present cell; each row is read for kBoardColumns
    // characters.
    const char* shape[kBoardRows] = {"..####....#...", ".######..###..", "########.###..", "###..###.....#",
                                     "###..####..#..", "##########....", ".########..##.", "...####...###.",
                                     "#...##.#..###.", "##..........#."};
    std::array<bool, kBoardColumns * kBoardRows> present {};
    for (int r = 0; r < kBoardRows; ++r)
        for (int c = 0; c < kBoardColumns; ++c)
            present[std::size_t(r * kBoardColumns + c)] = shape[r][c] == '#';
    constexpr int kOrigin = 60;
    // Cells are 48 pixels square, with a kOrigin margin around the board for the frame tiles.
    Image board(kOrigin * 2 + 48 * kBoardColumns, kOrigin * 2 + 48 * kBoardRows);
    Image back;
    // Without episode 1's background, the board is filled with a flat dark red.
    if (load(groupPictureName(PictureGroup::EpisodeBack, 1), back))
        compositeOver(board, back, 0, 0);
    else
        std::fill(board.pixels.begin(), board.pixels.end(), argb(255, 90, 20, 40));
    drawBorderFrame(board, present, kOrigin, kOrigin, tiles);
    Image field, layer, gift;
    load(pictureName(GamePicture::Field), field);
    for (int i = 0; i < kBoardColumns * kBoardRows; ++i) {
        if (!present[std::size_t(i)])
            continue;
        int x = kOrigin + (i % kBoardColumns) * 48, y = kOrigin + (i / kBoardColumns) * 48;
        compositeOver(board, field, x, y);
        // Four of every five cells get a cell layer chosen by i % 4: cell 7 gets the picture three
        // after Cell0, and cell 10 gets none.
        if (i % 5 != 0 && load(pictureName(pictureAfter(GamePicture::Cell0, i % 4)), layer))
            compositeOver(board, layer, x, y);
        // Gift picture (i * 7) % 9 varies the gifts across the board, so cell 2 gets gift 5. When
        // the load fails, the gift draw is skipped.
        if (load(groupPictureName(PictureGroup::Gift, (i * 7) % 9), gift)) {
            // Cuts the picture down to a height of 48 and its first 48 * 48 pixels, so only one
            // cell's worth is drawn.
            gift.height = 48;
            gift.pixels.resize(48 * 48);
            compositeOver(board, gift, x, y);
        }
    }
    Canvas canvas(board.width, board.height);
    paintImage(canvas.cr(), board, 0, 0);
    save(canvas, file);
}

// A sample text of each code page, in UTF-8.
const char* codePageSample(int codePage)
{
    // Code pages 1250 and 1251 have their own samples; any other code page gets the default one.
    switch (codePage) {
    case 1250: return "Zagadki 1-5! Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 "
                      "ja\xC5\xBA\xC5\x84 \xC5\x81\xC3\x93" "D\xC5\xB9 \xC5\x9A\xC4\x84 ?&%";
    case 1251: return "\xD0\x9A\xD0\xB2\xD0\xB5\xD1\x81\xD1\x82 1-5! \xD0\xA1\xD1\x8A\xD0\xB5\xD1\x88\xD1"
                      "\x8C \xD0\xB6\xD0\xB5 \xD1\x91\xD0\xB6 \xD0\xAF\xD0\x81\xD0\x96\xD0\xA9 ?&%";
    default: return "Giftfall! Quest 1-5, Score 12 340 \xC3\x84\xC3\x96\xC3\x9C\xC3\xA9\xC3\xA8\xC3\xA7\xC3\xB1"
                    "\xC3\x9F \xC5\x92\xE2\x82\xAC \xC2\xA9 ?&%";
    }
}

// Each font of a code page with its sample in every band, and the letter
// pictures of the code page.
void fontSheet(const fs::path& file, int codePage)
{
    // The sample is converted to the code page's bytes, because the glyph table is indexed by
    // those bytes. If the conversion fails, the sample is a single ?.
    const std::string sample = platform::codePageFromUtf8(codePageSample(codePage), codePage).value_or("?");
    Canvas canvas(1400, 900);
    checker(canvas.cr(), 1400, 900);
    int y = 8;
    for (const FontFile& font : GAME_FONTS) {
        const std::string name = fontFileName(font.name, codePage);
        Image sheet;
        FontMetrics metrics;
        std::vector<std::uint8_t> text;
        // The metrics sit beside the font picture with the last three characters of its name
        // replaced, so for "x.tga" the file "x.fh" is read.
        std::string fh = name.substr(0, name.size() - 3) + "fh";
        // A font is skipped when its picture or metrics are missing or unreadable, or when its
        // line height is not positive; a positive line height is needed for the band division
        // below.
        if (!load(name, sheet) || !platform::readWholeFile(fh, text) ||
            !parseFontMetrics(std::string(text.begin(), text.end()), metrics) || metrics.lineHeight <= 0)
            continue;
        label(canvas.cr(), name.c_str(), 6, y + 10);
        y += 14;
        // The sheet holds the glyph set once per band, each band lineHeight lower, and the sample
        // is drawn once from each band.
        int bands = sheet.height / metrics.lineHeight;
        for (int band = 0; band < bands; ++band) {
            int x = 10;
            for (unsigned char code : sample) {
                // Spaces, control bytes and glyphs the font lacks advance by half a line height.
                if (code <= 32 || !metrics.glyphs[code].present) {
                    x += metrics.lineHeight / 2;
                    continue;
                }
                const Glyph& g = metrics.glyphs[code];
                Image glyph(g.width, metrics.lineHeight);
                for (int gy = 0; gy < metrics.lineHeight; ++gy)
                    for (int gx = 0; gx < g.width; ++gx)
                        glyph.at(gx, gy) = sheet.at(g.x + gx, g.y + gy + band * metrics.lineHeight);
                paintImage(canvas.cr(), glyph, x + g.before, y);
                x += g.before + g.width + g.after;
            }
            y += metrics.lineHeight + 4;
        }
    }
    int x = 10;
    y += 10;
    std::vector<std::string> letters;
    // Letters outside any /cp folder are shown on every code page's sheet. Letters inside one are
    // shown only on their own code page's sheet.
    for (const std::string& name : picturesIn("data/letters"))
        if (name.find("/cp") == std::string::npos || name.find("/cp" + std::to_string(codePage) + "/") != std::string::npos)
            letters.push_back(name);
    for (const std::string& name : letters) {
        Image letter;
        if (!load(name, letter))
            continue;
        // Wraps to a new row before the 1400-wide canvas edge, moving 70 pixels down.
        if (x + letter.width > 1390)
            x = 10, y += 70;
        paintImage(canvas.cr(), letter, x, y);
        x += letter.width + 2;
    }
    save(canvas, file);
}

}  // namespace

void writePreviews(const fs::path& folder)
{
    fs::create_directories(folder);
    boardSheet(folder / "board.png");
    stripSheet(folder / "strips.png");
    pictureSheet(folder / "pictures.png", Sheet::Others);
    pictureSheet(folder / "controls.png", Sheet::Controls);
    pictureSheet(folder / "screens.png", Sheet::Screens);
    // The English code page's fonts go to fonts.png and any other code page's to fonts_cpN.png,
    // for example fonts_cp1250.png.
    for (int codePage : gameCodePages())
        fontSheet(folder / ("fonts" + std::string(codePage == kEnglishCodePage ? "" : "_cp" + std::to_string(codePage)) +
                            ".png"),
                  codePage);
    std::printf("mkdata: contact sheets in %s\n", folder.string().c_str());
}

}  // namespace mkdata
