/*
 * Draws the shared pieces of interface art onto a cairo context: parchment panels, pill buttons, a
 * snowy backdrop, a fir tree, outlined title text and the magic wand. Each routine builds paths in
 * the context's current coordinates and fills or strokes them with the palette colours, leaving
 * the caller to set up translation and size. Snowflakes and ornaments are placed by a small
 * generator seeded by the caller, so the same seed always gives the same picture. Title text uses
 * one display font, loaded through FreeType on the first call and kept for the rest of the run.
 */
#include "tools/mkdata/ui_art.h"

#include "tools/mkdata/glyph_raster.h"
#include "tools/mkdata/palette.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

namespace mkdata {
namespace {

using namespace palette;

// Advances the caller's state and returns its bits 16 to 30 scaled into [0, 1); from state 0 the
// state becomes 2531011, whose top bits give 38, so 38 / 32768 ≈ 0.0012.
double unit(std::uint32_t& state)
{
    state = state * 214013u + 2531011u;
    return ((state >> 16) & 0x7FFF) / 32768.0;
}

}  // namespace

void parchmentPanel(cairo_t* cr, double w, double h, double radius)
{
    // The shadow is offset 4 pixels right and down from the body drawn next, then the 1.5-wide
    // inner rim sits 6 pixels inside the body.
    roundedRect(cr, 6, 6, w - 8, h - 8, radius);
    setColour(cr, {0.15, 0.03, 0.02}, 0.35);
    cairo_fill(cr);
    roundedRect(cr, 2, 2, w - 10, h - 10, radius);
    cairo_pattern_t* p = cairo_pattern_create_radial(w * 0.4, h * 0.3, 10, w * 0.5, h * 0.5, std::max(w, h) * 0.7);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.97, 0.88);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.93, 0.82, 0.62);
    fillWith(cr, p, true);
    setColour(cr, kDeepGold);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    roundedRect(cr, 8, 8, w - 22, h - 22, radius * 0.7);
    setColour(cr, kGold, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Holly corners.
    for (int corner = 0; corner < 4; ++corner) {
        // corner % 2 picks the right side and corner / 2 the bottom, so corner 3 sits at (w - 20,
        // h - 20) and corner 0 at (14, 14).
        double cx = corner % 2 ? w - 20 : 14, cy = corner / 2 ? h - 20 : 14;
        for (int leaf = 0; leaf < 2; ++leaf) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, leaf ? 0.7 : -0.7);
            // Scaling a unit circle by 7 × 3.2 makes each leaf an ellipse; the path stays in
            // device space after cairo_restore, so the fill is not distorted.
            cairo_scale(cr, 7, 3.2);
            cairo_arc(cr, leaf ? 0.8 : -0.8, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            setColour(cr, kPine);
            cairo_fill(cr);
        }
        for (int b = 0; b < 3; ++b) {
            cairo_arc(cr, cx - 2 + b * 2.5, cy + (b == 1 ? -2 : 1), 2.4, 0, 2 * M_PI);
            setColour(cr, hex(0xd81e2a));
            cairo_fill(cr);
        }
    }
}

void pillButton(cairo_t* cr, double w, double h, int state, const Rgb& colour)
{
    // A pressed face drops 1.5 pixels onto its shadow, while the shadow of an unpressed face sits
    // 1.5 lower, so the button looks raised.
    double dy = state == 2 ? 1.5 : 0;
    Rgb c = state == 1 ? colour.scaled(1.2) : (state == 2 ? colour.scaled(0.8) : colour);
    if (state == 1)
        for (int i = 4; i > 0; --i) {
            roundedRect(cr, 4 - i, 4 - i, w - 8 + 2 * i, h - 8 + 2 * i, h / 2);
            setColour(cr, kGold, 0.12);
            cairo_fill(cr);
        }
    roundedRect(cr, 5, 6 + (state == 2 ? 0 : 1.5), w - 10, h - 10, (h - 10) / 2);
    setColour(cr, {0.1, 0.02, 0.02}, 0.4);
    cairo_fill(cr);
    roundedRect(cr, 4, 4 + dy, w - 8, h - 10, (h - 10) / 2);
    fillWith(cr, verticalShade(4 + dy, h - 6 + dy, c.scaled(1.3), c.scaled(0.75)), true);
    setColour(cr, state == 1 ? kCream : kGold);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // A glossy band over the upper 40 % of the face, dimmer when pressed.
    roundedRect(cr, 10, 6 + dy, w - 20, (h - 10) * 0.4, (h - 10) * 0.2);
    setColour(cr, kWhite, state == 2 ? 0.12 : 0.25);
    cairo_fill(cr);
}

void festiveBackdrop(cairo_t* cr, double w, double h, const Rgb& top, const Rgb& bottom, std::uint32_t seed)
{
    cairo_rectangle(cr, 0, 0, w, h);
    fillWith(cr, verticalShade(0, h, top, bottom));
    cairo_pattern_t* v = cairo_pattern_create_radial(w / 2, h * 0.45, std::min(w, h) * 0.2, w / 2, h / 2,
                                                     std::max(w, h) * 0.75);
    cairo_pattern_add_color_stop_rgba(v, 0, 1, 0.9, 0.7, 0.12);
    cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.45);
    cairo_rectangle(cr, 0, 0, w, h);
    fillWith(cr, v);
    std::uint32_t state = seed;
    // One flake per 2500 square pixels: 800 × 600 gives 192 flakes.
    int flakes = int(w * h / 2500);
    for (int i = 0; i < flakes; ++i) {
        // Each flake draws four numbers in the order x, y, radius, alpha; reordering them changes
        // the picture a seed gives. Radii run from 0.8 to 3.2.
        double x = unit(state) * w, y = unit(state) * h, r = 0.8 + unit(state) * 2.4;
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        setColour(cr, kWhite, 0.25 + 0.5 * unit(state));
        cairo_fill(cr);
    }
}

void firTree(cairo_t* cr, double cx, double baseY, double height, int ornaments, std::uint32_t seed)
{
    double w = height * 0.62;
    cairo_rectangle(cr, cx - w * 0.07, baseY - height * 0.1, w * 0.14, height * 0.1);
    setColour(cr, hex(0x6a3a18));
    cairo_fill(cr);
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers overlap downwards: tier 0 spans from the top to 0.42 of the height above the base,
        // tier 1 from 0.75 to 0.27, tier 2 from 0.5 to 0.12, just over the trunk, and they widen
        // from 0.3 to 0.5 of w per side.
        double top = baseY - height * (1.0 - tier * 0.25), bottom = baseY - height * (0.42 - tier * 0.15);
        double half = w * (0.3 + tier * 0.1);
        cairo_move_to(cr, cx, top);
        cairo_line_to(cr, cx + half, bottom);
        cairo_curve_to(cr, cx + half * 0.3, bottom + 6, cx - half * 0.3, bottom + 6, cx - half, bottom);
        cairo_close_path(cr);
        fillWith(cr, verticalShade(top, bottom, hex(0x3c9a50), hex(0x16582c)), true);
        setColour(cr, hex(0x0c3018));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    std::uint32_t state = seed;
    for (int i = 0; i < ornaments; ++i) {
        // fy runs from 0.2 to 0.9 down the tree, and the spread grows with it, so lower ornaments
        // hang wider to follow the tiers.
        double fy = 0.2 + 0.7 * unit(state);
        double y = baseY - height * (1.0 - fy * 0.85);
        double spread = w * 0.45 * fy * 0.9;
        double x = cx + (unit(state) * 2 - 1) * spread;
        cairo_arc(cr, x, y, height * 0.028 + 1.5, 0, 2 * M_PI);
        // Colours cycle through the eight gift colours by index.
        setColour(cr, kGifts[std::size_t(i % 8)].scaled(1.1));
        cairo_fill_preserve(cr);
        setColour(cr, kWhite, 0.4);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // The star is added only when ornaments are hung, so a bare tree stays plain.
    if (ornaments > 0) {
        star(cr, cx, baseY - height * 0.98, height * 0.07, height * 0.03, 5);
        setColour(cr, kGold);
        cairo_fill(cr);
    }
}

void titleText(cairo_t* cr, const char* text, double x, double y, double size)
{
    // The display font, opened once for the whole run.
    struct DisplayFont {
        FT_Library library = nullptr;
        FT_Face face = nullptr;
        cairo_font_face_t* font = nullptr;
        DisplayFont()
        {
            // If FreeType or the font file fails, font stays null and every later call draws
            // nothing.
            if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, kLobster, 0, &face) != 0)
                return;
            font = cairo_ft_font_face_create_for_ft_face(face, 0);
            // cairo may keep the face past our last use; it closes it.
            static const cairo_user_data_key_t key {};
            cairo_font_face_set_user_data(font, &key, face, [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });
        }
        ~DisplayFont()
        {
            if (font)
                cairo_font_face_destroy(font);
        }
    };
    // A function-local static, so the font is opened on the first call and destroyed at program
    // exit.
    static DisplayFont display;
    if (!display.font)
        return;
    cairo_set_font_face(cr, display.font);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    // Centres the ink box rather than the pen position: with width 100 and x bearing 2 at x = 200
    // the pen starts at 148.
    double left = x - ext.width / 2 - ext.x_bearing, base = y - ext.height / 2 - ext.y_bearing;
    cairo_move_to(cr, left + size * 0.05, base + size * 0.06);
    cairo_text_path(cr, text);
    setColour(cr, {0.15, 0.02, 0.02}, 0.5);
    cairo_fill(cr);
    cairo_move_to(cr, left, base);
    cairo_text_path(cr, text);
    setColour(cr, hex(0x7a1010));
    cairo_set_line_width(cr, size * 0.09);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The path is kept so the gradient fill covers the inner half of the stroke, leaving only the
    // outer half as the dark rim.
    cairo_stroke_preserve(cr);
    fillWith(cr, verticalShade(base - size * 0.7, base, hex(0xfff6c0), hex(0xf0a020)));
}

void magicWand(cairo_t* cr)
{
    // The dark 6-wide stroke is the outline; the two 3.5-wide strokes on top colour the shaft
    // purple up to (30, 30) and the tip cream beyond.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 16, 16);
    cairo_line_to(cr, 40, 40);
    setColour(cr, hex(0x2a0a40));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    for (int part = 0; part < 2; ++part) {
        cairo_move_to(cr, part ? 30 : 16, part ? 30 : 16);
        cairo_line_to(cr, part ? 40 : 30, part ? 40 : 30);
        setColour(cr, part ? kCream : hex(0x9a4bd6));
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
    }
    glow(cr, 13, 13, 13, hex(0xfff0a0), 0.7);
    star(cr, 13, 13, 11, 4.5, 5, 0.2);
    fillWith(cr, verticalShade(2, 24, hex(0xfff6c0), hex(0xf0a020)), true);
    setColour(cr, hex(0x7a4008));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        // Sparkles sit 17 pixels from the star at 0.5, 1.2 and 1.9 radians, lifted 4 pixels.
        double a = 0.5 + i * 0.7;
        star(cr, 13 + 17 * std::cos(a), 13 + 17 * std::sin(a) - 4, 2.5, 0.7, 4);
        setColour(cr, kWhite);
        cairo_fill(cr);
    }
}

}  // namespace mkdata
