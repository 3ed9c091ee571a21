// Control pictures under "data\menu\": buttons in three states, arrow
// buttons, check boxes in four, the slider's knob and track halves, the
// edit field, the loading bar, the time bar and the tutorial bubble.
#include "foundation/game_pictures.h"
#include "tools/mkdata/gift_art.h"
#include "tools/mkdata/job.h"
#include "tools/mkdata/palette.h"
#include "tools/mkdata/strips.h"
#include "tools/mkdata/ui_art.h"

#include <cmath>
#include <string>

namespace mkdata {
namespace {

using namespace palette;

// The table is indexed by state: 0 plain, 1 "_a", 2 "_p". Any states count passed to stateJob must
// stay at or below these three entries.
const char* const kStateSuffix[3] = {"", "_a", "_p"};

// Builds one job per stem, which writes stem + suffix + ".tga" for each state and hands the state
// to draw. For example, "data\\menu\\button" yields button.tga, button_a.tga and button_p.tga.
void stateJob(JobList& jobs, const std::string& stem, int w, int h, std::function<void(cairo_t*, int)> draw,
              int states = 3)
{
    jobs.push_back({stem, [=](FileSet& out) {
                        for (int s = 0; s < states; ++s)
                            addPicture(out, stem + kStateSuffix[s] + ".tga",
                                       makePicture(w, h, [&](cairo_t* cr) { draw(cr, s); }));
                    }, {}});
}

// The triangle's tip is at +7 on the rotated x axis, so angle 0 points right. Pressed (state 2)
// lowers it by 1.5 px, and highlighted (state 1) fills it white instead of cream.
void arrow(cairo_t* cr, int state, double angle)
{
    pillButton(cr, 44, 44, state, kButtonRed);
    cairo_save(cr);
    cairo_translate(cr, 22, 19 + (state == 2 ? 1.5 : 0));
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 7, 0);
    cairo_line_to(cr, -5, -8);
    cairo_line_to(cr, -5, 8);
    cairo_close_path(cr);
    // The path survives cairo_restore, so the fill and outline below still use the rotated
    // triangle.
    cairo_restore(cr);
    setColour(cr, state == 1 ? kWhite : kCream);
    cairo_fill_preserve(cr);
    setColour(cr, kWine);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// States: 0 unchecked, 1 highlighted, 2 checked, 3 disabled.
void checkBox(cairo_t* cr, int state)
{
    // A translucent dark square, offset 1 px right and 2 px down from the face, is drawn first to
    // act as its drop shadow.
    roundedRect(cr, 3, 4, 28, 28, 6);
    setColour(cr, {0.1, 0.02, 0.02}, 0.35);
    cairo_fill(cr);
    roundedRect(cr, 2, 2, 28, 28, 6);
    // Disabled greys both the face and the border; highlighted widens the gold border to 3 px.
    Rgb face = state == 3 ? hex(0xb8aca0) : kCream;
    fillWith(cr, verticalShade(2, 30, face, face.scaled(0.8)), true);
    setColour(cr, state == 3 ? hex(0x807060) : (state == 1 ? kGold : kDeepGold));
    cairo_set_line_width(cr, state == 1 ? 3 : 2);
    cairo_stroke(cr);
    if (state == 2) {
        cairo_move_to(cr, 8, 16);
        cairo_line_to(cr, 14, 23);
        cairo_line_to(cr, 26, 6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setColour(cr, hex(0x1e7a3a));
        cairo_set_line_width(cr, 4.5);
        cairo_stroke(cr);
    }
}

// The wand control: the wand on a cream tile; armed (state 2) the tile is
// lit deep purple with a golden glow, and with no wand left (state 3) it is
// greyed.
void wandBox(cairo_t* cr, int state)
{
    // This uses the same shadow-then-face layout as checkBox, but on a 40 px tile inside a 46 px
    // canvas.
    roundedRect(cr, 3, 4, 40, 40, 8);
    setColour(cr, {0.1, 0.02, 0.02}, 0.35);
    cairo_fill(cr);
    roundedRect(cr, 2, 2, 40, 40, 8);
    const Rgb face = state == 2 ? hex(0x5a1e8a) : state == 3 ? hex(0xb8aca0) : kCream;
    // Armed brightens the top of the purple shade by 1.3 and the border is 3 px in every state
    // except plain state 0.
    fillWith(cr, verticalShade(2, 42, face.scaled(state == 2 ? 1.3 : 1.0), face.scaled(0.8)), true);
    setColour(cr, state == 3 ? hex(0x807060) : state == 2 ? hex(0xffd040) : state == 1 ? kGold : kDeepGold);
    cairo_set_line_width(cr, state == 0 ? 2 : 3);
    cairo_stroke(cr);
    if (state == 2)
        glow(cr, 22, 22, 20, hex(0xffe070), 0.55);
    // The wand art is scaled to 90% and nudged 1 px to sit inside the tile's border.
    cairo_save(cr);
    cairo_translate(cr, 1, 1);
    cairo_scale(cr, 0.9, 0.9);
    magicWand(cr);
    cairo_restore(cr);
    // With no wand left, a 60% veil of the grey face colour is laid over the wand itself, not just
    // the tile.
    if (state == 3) {
        roundedRect(cr, 2, 2, 40, 40, 8);
        setColour(cr, hex(0xb8aca0), 0.6);
        cairo_fill(cr);
    }
}

void knob(cairo_t* cr, int state)
{
    // The knob follows the same pattern as the boxes: a dark circle offset 1,2 as a shadow, then a
    // face whose colour depends on the state, with a red star on it.
    cairo_arc(cr, 15, 16, 12, 0, 2 * M_PI);
    setColour(cr, {0.1, 0.02, 0.02}, 0.35);
    cairo_fill(cr);
    cairo_arc(cr, 14, 14, 12, 0, 2 * M_PI);
    Rgb c = state == 1 ? hex(0xffe080) : (state == 2 ? hex(0xe0a030) : kGold);
    fillWith(cr, verticalShade(2, 26, c.scaled(1.3), c.scaled(0.7)), true);
    setColour(cr, hex(0x6a3808));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    star(cr, 14, 14, 6, 2.6, 5);
    setColour(cr, hex(0xc02028));
    cairo_fill(cr);
}

// A rounded track: filled in a warm gradient, or empty and sunken.
void track(cairo_t* cr, double w, double h, bool filled, const Rgb& fill)
{
    // A corner radius of half the inner height makes the ends full semicircles. The gloss band
    // covers 40% of the inner height and is drawn only on the filled half.
    roundedRect(cr, 1, 1, w - 2, h - 2, (h - 2) / 2);
    if (filled)
        fillWith(cr, verticalShade(1, h - 1, fill.scaled(1.35), fill.scaled(0.75)), true);
    else
        fillWith(cr, verticalShade(1, h - 1, hex(0x2a0810), hex(0x5a1a28)), true);
    setColour(cr, kDeepGold);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    if (filled) {
        roundedRect(cr, 4, 2.5, w - 8, (h - 4) * 0.4, (h - 4) * 0.2);
        setColour(cr, kWhite, 0.3);
        cairo_fill(cr);
    }
}

// A light field, so that the panels' dark text reads on it.
void editField(cairo_t* cr)
{
    // The 257 × 31 rectangle starts at 1.5, so its 2 px outline ends at 259.5 and stays inside the
    // 260 × 34 canvas.
    roundedRect(cr, 1.5, 1.5, 257, 31, 8);
    fillWith(cr, verticalShade(0, 34, hex(0xfff1dc), kWhite), true);
    setColour(cr, hex(0x8a3a1a));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The bubble's picture with its tail at the right or the left, up or down.
const char* bubbleName(bool tailRight, bool tailUp)
{
    // Maps the two flags to the four bubble pictures, so the drawing loop and the file names
    // agree.
    return pictureName(tailUp ? (tailRight ? GamePicture::HintUpRight : GamePicture::HintUp)
                              : (tailRight ? GamePicture::HintRight : GamePicture::Hint));
}

// The tutorial bubble: a parchment cloud whose tail points down at
// (58, 140), or at (242, 140) with the tail on the right; with the tail up
// the cloud lies beneath it and the tail points at (58, 4) or (242, 4).
void bubble(cairo_t* cr, bool tailRight, bool tailUp)
{
    const double tail = tailRight ? 242 : 58;
    // With the tail down, the cloud spans 4 to 114, and the tail's base at 110 lies inside it with
    // the tip at 140. With the tail up, the cloud spans 34 to 144 and the tip is at 4. A left tail
    // has its base from 40 to 80 and a right one from 220 to 260.
    const double cloudTop = tailUp ? 34 : 4, base = tailUp ? 34 : 110, tip = tailUp ? 4 : 140;
    auto shape = [&]() {
        roundedRect(cr, 4, cloudTop, 292, 110, 20);
        // The tail leans toward the cloud's nearer end.
        cairo_move_to(cr, tail - (tailRight ? 22 : 18), base);
        cairo_line_to(cr, tail, tip);
        cairo_line_to(cr, tail + (tailRight ? 18 : 22), base);
        cairo_close_path(cr);
    };
    cairo_save(cr);
    // The shadow is the same shape shifted by 3,3, filled translucent dark before the shape
    // itself.
    cairo_translate(cr, 3, 3);
    shape();
    setColour(cr, {0.15, 0.03, 0.02}, 0.3);
    cairo_fill(cr);
    cairo_restore(cr);
    shape();
    // The winding rule fills the overlap of the cloud and the tail as one area instead of leaving
    // it empty.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fillWith(cr, verticalShade(4, 140, hex(0xfffaee), hex(0xf2dfb8)), true);
    setColour(cr, kDeepGold);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// Each track job writes two pictures of the same size: "_left" filled in the given colour and
// "_right" empty and sunken.
void trackJob(JobList& jobs, const std::string& stem, int w, int h, const Rgb& fill)
{
    jobs.push_back({stem, [=](FileSet& out) {
                        addPicture(out, stem + "_left.tga", makePicture(w, h, [&](cairo_t* cr) { track(cr, w, h, true, fill); }));
                        addPicture(out, stem + "_right.tga", makePicture(w, h, [&](cairo_t* cr) { track(cr, w, h, false, fill); }));
                    }, {}});
}

}  // namespace

void addControlJobs(JobList& jobs)
{
    stateJob(jobs, "data\\menu\\button", 200, 50, [](cairo_t* cr, int s) { pillButton(cr, 200, 50, s, kButtonRed); });
    stateJob(jobs, "data\\menu\\button_small", 130, 42, [](cairo_t* cr, int s) { pillButton(cr, 130, 42, s, kButtonRed); });
    stateJob(jobs, "data\\menu\\button_green", 200, 50, [](cairo_t* cr, int s) { pillButton(cr, 200, 50, s, kButtonGreen); });
    const char* arrows[4] = {"left", "right", "up", "down"};
    // Because y grows downward, up is −π/2 and down is +π/2.
    const double angles[4] = {M_PI, 0, -M_PI / 2, M_PI / 2};
    for (int i = 0; i < 4; ++i) {
        double a = angles[i];
        stateJob(jobs, std::string("data\\menu\\arrow_") + arrows[i], 44, 44, [a](cairo_t* cr, int s) { arrow(cr, s, a); });
    }
    // The check box and the wand have a fourth, disabled "_d" state, so they list their names
    // inline rather than going through stateJob's three-suffix table.
    jobs.push_back({"data\\menu\\checkbox", [](FileSet& out) {
                        const char* names[4] = {"checkbox", "checkbox_a", "checkbox_p", "checkbox_d"};
                        for (int s = 0; s < 4; ++s)
                            addPicture(out, std::string("data\\menu\\") + names[s] + ".tga",
                                       makePicture(34, 34, [s](cairo_t* cr) { checkBox(cr, s); }));
                    }, {}});
    jobs.push_back({"data\\menu\\wand", [](FileSet& out) {
                        const char* names[4] = {"wand", "wand_a", "wand_p", "wand_d"};
                        for (int s = 0; s < 4; ++s)
                            addPicture(out, std::string("data\\menu\\") + names[s] + ".tga",
                                       makePicture(46, 46, [s](cairo_t* cr) { wandBox(cr, s); }));
                    }, {}});
    stateJob(jobs, "data\\menu\\slider_knob", 30, 30, knob);
    trackJob(jobs, "data\\menu\\slider", 220, 16, kGold);
    trackJob(jobs, "data\\menu\\progress", 400, 26, hex(0x40c060));
    trackJob(jobs, "data\\menu\\timebar", 296, 22, hex(0xf0a030));
    jobs.push_back({"data\\menu\\edit.tga", [](FileSet& out) {
                        addPicture(out, "data\\menu\\edit.tga", makePicture(260, 34, editField));
                    }, {}});
    // This one job, named after the plain hint picture, writes all four bubble variants.
    jobs.push_back({pictureName(GamePicture::Hint), [](FileSet& out) {
                        for (const bool right : { false, true })
                            for (const bool up : { false, true })
                                addPicture(out, bubbleName(right, up),
                                           makePicture(300, 144, [=](cairo_t* cr) { bubble(cr, right, up); }));
                    }, {}});
}

}  // namespace mkdata
