// The mouse cursors (the game's own pointer with its hot spot at (19, 19),
// the magic wand with its hot spot at (13, 13), the window cursor file) and
// the window icon.
#include "foundation/game_pictures.h"
#include "tools/mkdata/game_icon.h"
#include "tools/mkdata/job.h"
#include "tools/mkdata/palette.h"
#include "tools/mkdata/strips.h"
#include "tools/mkdata/ui_art.h"

#include <cmath>

namespace mkdata {
namespace {

using namespace palette;

// An arrow pointing up-left with its tip at (tx, ty), scaled.
void pointer(cairo_t* cr, double tx, double ty, double scale)
{
    cairo_save(cr);
    cairo_translate(cr, tx, ty);
    cairo_scale(cr, scale, scale);
    auto path = [&]() {
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0, 17);
        cairo_line_to(cr, 4.5, 13);
        cairo_line_to(cr, 8, 20);
        cairo_line_to(cr, 11, 18.5);
        cairo_line_to(cr, 7.5, 12);
        cairo_line_to(cr, 13, 12);
        cairo_close_path(cr);
    };
    cairo_translate(cr, 1.2, 1.5);
    path();
    setColour(cr, {0.1, 0.02, 0.02}, 0.4);
    cairo_fill(cr);
    cairo_translate(cr, -1.2, -1.5);
    path();
    fillWith(cr, verticalShade(0, 20, hex(0xfff4c8), kGold), true);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, hex(0x6a1010));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void customCursor(cairo_t* cr)
{
    glow(cr, 19, 19, 8, kWhite, 0.6);
    star(cr, 19, 19, 7, 1.5, 4, 0.4);
    setColour(cr, kWhite, 0.9);
    cairo_fill(cr);
    pointer(cr, 19, 19, 1.0);
}

}  // namespace

void addCursorJobs(JobList& jobs)
{
    jobs.push_back({"cursors", [](FileSet& out) {
                        addPictureWithCompanion(out, pictureName(GamePicture::CustomCursor), makePicture(40, 40, customCursor));
                        addPicture(out, pictureName(GamePicture::MagicWand), makePicture(48, 48, magicWand));
                        out.add(GAME_CURSOR_FILE,
                                encodeCursor(makePicture(32, 32, [](cairo_t* cr) { pointer(cr, 1, 1, 1.25); }), 1, 1));
                        addPicture(out, pictureName(GamePicture::Icon),
                                   makePicture(64, 64, [](cairo_t* cr) { drawGameIcon(cr, 64); }));
                    }, {}});
}

}  // namespace mkdata
