// The board's cell pictures: the cell base, the layers and special cells
// (also as the pieces that fly off when cleared), chains, the selection
// marker and the teleport overlay.
#include "foundation/game_pictures.h"
#include "tools/mkdata/job.h"
#include "tools/mkdata/palette.h"
#include "tools/mkdata/picture_jobs.h"
#include "tools/mkdata/strips.h"

#include <cmath>
#include <optional>

namespace mkdata {
namespace {

// Every picture in this file is drawn on a 48 × 48 canvas, and the fixed coordinates below
// (centres at 24, snowflakes at 14 and 34, the padlock at 17–31) are placed for that size, so
// changing this alone would move the art off-centre.
constexpr int kCell = 48;
using namespace palette;

// The empty board cell is a rounded plate with a diagonal warm gradient, 86% opaque at both stops,
// outlined in deep gold, plus a thinner white rim 2 px further in that gives it a bevel.
void cellBase(cairo_t* cr)
{
    roundedRect(cr, 1.5, 1.5, kCell - 3, kCell - 3, 7);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, kCell, kCell);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.97, 0.9, 0.86);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.96, 0.86, 0.74, 0.86);
    fillWith(cr, p, true);
    cairo_set_line_width(cr, 1.2);
    setColour(cr, kDeepGold, 0.45);
    cairo_stroke(cr);
    roundedRect(cr, 3.5, 3.5, kCell - 7, kCell - 7, 5);
    setColour(cr, kWhite, 0.45);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Only adds to the path, leaving the stroke to the caller. It adds six arms 60° apart, each with
// two twigs that leave the arm at 55% of r, tilted ±0.6 rad and 0.35·r long; for r = 6 the twigs
// start 3.3 px out and are 2.1 px long.
void snowflake(cairo_t* cr, double cx, double cy, double r)
{
    for (int arm = 0; arm < 6; ++arm) {
        double a = arm * M_PI / 3;
        double ex = cx + r * std::cos(a), ey = cy + r * std::sin(a);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, ex, ey);
        for (double side : {-0.6, 0.6}) {
            double mx = cx + r * 0.55 * std::cos(a), my = cy + r * 0.55 * std::sin(a);
            cairo_move_to(cr, mx, my);
            cairo_line_to(cr, mx + r * 0.35 * std::cos(a + side), my + r * 0.35 * std::sin(a + side));
        }
    }
}

// A layer of frosty wrapping: one layer light, two layers deeper and doubled.
void layer(cairo_t* cr, int layers)
{
    // Any count other than 1 takes the deeper blue, but only exactly 2 adds the inner ring below.
    Rgb top = layers == 1 ? hex(0x9fd2ff) : hex(0x5f86e8);
    Rgb bottom = layers == 1 ? hex(0x6aa6ee) : hex(0x3b4fbf);
    roundedRect(cr, 2, 2, kCell - 4, kCell - 4, 7);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, kCell);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, 0.82);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, 0.88);
    fillWith(cr, p, true);
    setColour(cr, bottom.scaled(0.6), 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, kWhite, 0.55);
    // All four flakes go into one path so that the single stroke after them draws them with the
    // same white, width and round caps.
    snowflake(cr, 14, 14, 6);
    snowflake(cr, 34, 33, 6);
    snowflake(cr, 35, 12, 3.5);
    snowflake(cr, 13, 35, 3.5);
    cairo_stroke(cr);
    // The second layer is shown as a white ring inset 6 px inside the outer one.
    if (layers == 2) {
        roundedRect(cr, 6, 6, kCell - 12, kCell - 12, 4);
        setColour(cr, kWhite, 0.5);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // Gloss along the top.
    roundedRect(cr, 5, 4, kCell - 10, 12, 5);
    setColour(cr, kWhite, 0.22);
    cairo_fill(cr);
}

// This is the shared backing of the score and wand cells: a plate shaded top to bottom, outlined
// at 55% of the bottom colour, with a white gloss band across its top 14 px.
void specialPlate(cairo_t* cr, const Rgb& top, const Rgb& bottom)
{
    roundedRect(cr, 2, 2, kCell - 4, kCell - 4, 8);
    fillWith(cr, verticalShade(2, kCell - 2, top, bottom), true);
    setColour(cr, bottom.scaled(0.55));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    roundedRect(cr, 5, 4, kCell - 10, 14, 6);
    setColour(cr, kWhite, 0.25);
    cairo_fill(cr);
}

void scoreCell(cairo_t* cr)
{
    specialPlate(cr, hex(0xffe08a), hex(0xd08a1c));
    // The coin is centred at (24, 25) with radius 14, so the shade's span of 11 to 39 runs exactly
    // over its height.
    cairo_arc(cr, 24, 25, 14, 0, 2 * M_PI);
    fillWith(cr, verticalShade(11, 39, hex(0xfff2b0), hex(0xe0a020)), true);
    setColour(cr, hex(0x8a5208));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    star(cr, 24, 25.5, 10, 4.2, 5);
    setColour(cr, hex(0xc0392b));
    // The fill keeps the star's path so that the dark outline strokes the same shape.
    cairo_fill_preserve(cr);
    setColour(cr, hex(0x6e1a10));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void wandCell(cairo_t* cr)
{
    specialPlate(cr, hex(0xd9a6ff), hex(0x6b2aa8));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 5);
    setColour(cr, hex(0x3a1060));
    // The shaft is drawn twice along one line, first 5 px dark and then 3 px cream, which leaves a
    // 1 px dark edge on each side.
    cairo_move_to(cr, 13, 37);
    cairo_line_to(cr, 29, 21);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 3);
    setColour(cr, kCream);
    cairo_move_to(cr, 13, 37);
    cairo_line_to(cr, 29, 21);
    cairo_stroke(cr);
    // The star sits just past the shaft's upper end at (29, 21), and the glow over it is centred
    // on the same point.
    star(cr, 31, 18, 10, 4.2, 5, 0.2);
    setColour(cr, kGold);
    cairo_fill_preserve(cr);
    setColour(cr, kDeepGold.scaled(0.7));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    glow(cr, 31, 18, 14, kWhite, 0.35);
}

// One chain of links along a line through the cell.
void chain(cairo_t* cr, double angle)
{
    // Save and restore bracket the move to the centre and the rotation, so lock's padlock, drawn
    // after chain returns, is back in plain cell coordinates.
    cairo_save(cr);
    cairo_translate(cr, 24, 24);
    cairo_rotate(cr, angle);
    // Seven links 9 px apart run along the rotated axis, out to about ±33 px, which is beyond the
    // cell's half-width; cairo clips them at the canvas. Even i, including −2, gives a wide 12 × 8
    // link and odd i gives a narrow 11 × 4 one, so the links alternate.
    for (int i = -3; i <= 3; ++i) {
        double x = i * 9.0;
        bool flat = i % 2 == 0;
        double w = flat ? 12 : 11, h = flat ? 8 : 4;
        // Pass 0 strokes a 4 px dark grey outline. Pass 1 then applies a silver gradient over the
        // link's height and strokes 2 px on top of it, so the grey shows as a rim.
        for (int pass = 0; pass < 2; ++pass) {
            roundedRect(cr, x - w / 2, -h / 2, w, h, h / 2);
            cairo_set_line_width(cr, pass == 0 ? 4 : 2);
            if (pass == 0)
                setColour(cr, hex(0x3c3f48));
            else
                fillWith(cr, verticalShade(-h / 2, h / 2, hex(0xf2f4fa), hex(0x8a909e)), true);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

void lock(cairo_t* cr, int chains)
{
    // In cairo's downward y, +45° runs from top-left to bottom-right. The second chain crosses it
    // at the centre, where the padlock covers the join.
    chain(cr, M_PI / 4);
    if (chains == 2)
        chain(cr, -M_PI / 4);
    // The padlock where the chains meet.
    roundedRect(cr, 17, 22, 14, 12, 2.5);
    fillWith(cr, verticalShade(22, 34, hex(0xffd866), hex(0xb87618)), true);
    setColour(cr, hex(0x5a3206));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The half-arc from π to 2π lies above its centre, which forms the shackle on the body's top
    // edge; the dot below it is the keyhole.
    cairo_arc(cr, 24, 22, 4.5, M_PI, 2 * M_PI);
    cairo_set_line_width(cr, 2.2);
    setColour(cr, hex(0x5a3206));
    cairo_stroke(cr);
    cairo_arc(cr, 24, 27, 1.6, 0, 2 * M_PI);
    setColour(cr, hex(0x5a3206));
    cairo_fill(cr);
}

void selection(cairo_t* cr, double phase)
{
    // The pulse runs from 0 to 1 once per cycle. It narrows the inset from 2.5 to 1, so the frame
    // swells outward, and raises the halo's alpha from 0.35 to 0.6. At phase 0.25 the pulse is 1,
    // the inset 1 and the alpha 0.6.
    double pulse = 0.5 + 0.5 * std::sin(phase * 2 * M_PI);
    double inset = 2.5 - pulse * 1.5;
    roundedRect(cr, inset, inset, kCell - 2 * inset, kCell - 2 * inset, 8);
    setColour(cr, kGold, 0.35 + 0.25 * pulse);
    cairo_set_line_width(cr, 5);
    // The path is preserved so the 2 px cream line lies along the middle of the 5 px gold halo.
    cairo_stroke_preserve(cr);
    setColour(cr, kCream);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A sparkle travelling round the frame.
    double t = phase * 4;
    // The integer part picks the side clockwise (top, right, bottom, left) and the fraction gives
    // the position along it. At phase 0.3, t is 1.2, so the sparkle is 20% of the way down the
    // right side.
    int side = int(t);
    double f = t - side;
    double pts[4][2] = {{inset + f * (kCell - 2 * inset), inset},
                        {kCell - inset, inset + f * (kCell - 2 * inset)},
                        {kCell - inset - f * (kCell - 2 * inset), kCell - inset},
                        {inset, kCell - inset - f * (kCell - 2 * inset)}};
    for (int k = 0; k < 2; ++k) {
        // Adding 2 puts the second sparkle on the opposite side. The modulo keeps the index in
        // range even at phase 1, where side is 4 and the sparkle sits at the top-left corner.
        const double* p = pts[(side + 2 * k) % 4];
        glow(cr, p[0], p[1], 7, kWhite, 0.9);
        star(cr, p[0], p[1], 5, 1.4, 4, phase * M_PI);
        setColour(cr, kWhite);
        cairo_fill(cr);
    }
}

// Drawn additively: bright swirls.
void teleport(cairo_t* cr, double phase)
{
    for (int i = 0; i < 10; ++i) {
        // Ten glows spaced 36° apart make one full turn per cycle. Their radius swings between 13
        // and 19, and they alternate between cyan and violet.
        double a = phase * 2 * M_PI + i * 2 * M_PI / 10;
        double r = 16 + 3 * std::sin(a * 2 + phase * 6.28);
        double x = 24 + r * std::cos(a), y = 24 + r * std::sin(a);
        Rgb c = i % 2 ? hex(0x7fd4ff) : hex(0xd28cff);
        glow(cr, x, y, 6, c, 0.9);
    }
    cairo_arc(cr, 24, 24, 19, 0, 2 * M_PI);
    setColour(cr, hex(0x3060c0), 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// A cell's picture, and its flying copy when it has one.
void cellPicture(JobList& jobs, GamePicture file, void (*draw)(cairo_t*), std::optional<GamePicture> flying = {})
{
    // The lambda captures file, draw and flying by value, so it does not depend on this function's
    // parameters once it returns. The flying copy is made from the same rendered image through
    // keepOffBlack, so the cell is drawn only once.
    jobs.push_back({pictureName(file), [=](FileSet& out) {
                        Image image = makePicture(kCell, kCell, draw);
                        addPicture(out, pictureName(file), image);
                        if (flying)
                            addPicture(out, pictureName(*flying), keepOffBlack(image));
                    }, {}});
}

}  // namespace

// Only the two layers and the two special cells get flying copies; the empty cell and the locks do
// not. Layer counts 1 and 2 map to Cell0 and Cell1. The selection strip is added with false and
// the teleport strip with true.
void addBoardJobs(JobList& jobs)
{
    cellPicture(jobs, GamePicture::Field, cellBase);
    cellPicture(jobs, GamePicture::Cell0, [](cairo_t* cr) { layer(cr, 1); }, GamePicture::FlyingCell0);
    cellPicture(jobs, GamePicture::Cell1, [](cairo_t* cr) { layer(cr, 2); }, GamePicture::FlyingCell1);
    cellPicture(jobs, GamePicture::CellScore, scoreCell, GamePicture::FlyingCellScore);
    cellPicture(jobs, GamePicture::CellWand, wandCell, GamePicture::FlyingCellWand);
    cellPicture(jobs, GamePicture::Locked0, [](cairo_t* cr) { lock(cr, 1); });
    cellPicture(jobs, GamePicture::Locked1, [](cairo_t* cr) { lock(cr, 2); });
    addStripJob(jobs, GamePicture::Select, kCell, false, selection);
    addStripJob(jobs, GamePicture::Teleport, kCell, true, teleport);
}

}  // namespace mkdata
