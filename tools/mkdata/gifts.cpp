// The gift strips: 20 idle frames per colour (a bounce with a sweeping
// gloss), the rainbow gift, and the 15-frame hint strips (two hops in a
// pulsing golden ring).
#include "tools/mkdata/gift_art.h"
#include "foundation/game_pictures.h"
#include "tools/mkdata/job.h"
#include "tools/mkdata/palette.h"
#include "tools/mkdata/strips.h"

#include <cmath>

namespace mkdata {
namespace {

constexpr int kSide = 48;

// Squash and stretch about the bottom centre.
void bounce(cairo_t* cr, double lift, double squash)
{
    cairo_translate(cr, 24, 44 - lift);
    cairo_scale(cr, 1 + squash, 1 - squash);
    cairo_translate(cr, -24, -44);
}

void idleFrame(cairo_t* cr, int colour, double phase)
{
    double s = std::sin(phase * 2 * M_PI);
    bounce(cr, 1.5 * std::max(0.0, s), -0.04 * s);
    drawGift(cr, colour, phase);
}

// Two high hops inside a pulsing ring of solid gold and white: the board
// draws gifts keyed, without soft edges, so the hint is drawn bold to be
// seen from across the board.
void hintFrame(cairo_t* cr, int colour, double phase)
{
    const double beat = std::fabs(std::sin(phase * 2 * M_PI));
    cairo_save(cr);
    cairo_set_line_width(cr, 3 + 3 * beat);
    setColour(cr, palette::kGold);
    cairo_arc(cr, 24, 24, 21, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.5);
    setColour(cr, palette::kWhite);
    cairo_arc(cr, 24, 24, 22.5 - 1.5 * beat, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_restore(cr);
    bounce(cr, 9 * beat, beat < 0.15 ? 0.08 : -0.05 * beat);
    cairo_translate(cr, 24, 24);
    cairo_scale(cr, 0.8, 0.8);
    cairo_translate(cr, -24, -24);
    drawGift(cr, colour, 0);
}

}  // namespace

void addGiftJobs(JobList& jobs)
{
    for (int colour = 0; colour < kGiftColours; ++colour) {
        const std::string idle = groupPictureName(PictureGroup::Gift, colour);
        jobs.push_back({idle, [=](FileSet& out) {
                            const int frames = pictureGroup(PictureGroup::Gift).look.frames;
                            addPicture(out, idle, makeStrip(kSide, kSide, frames, [=](cairo_t* cr, double phase) {
                                           idleFrame(cr, colour, phase);
                                       }));
                        }, {}});
        const std::string hint = groupPictureName(PictureGroup::HintedGift, colour);
        jobs.push_back({hint, [=](FileSet& out) {
                            const int frames = pictureGroup(PictureGroup::HintedGift).look.frames;
                            addPicture(out, hint, makeStrip(kSide, kSide, frames, [=](cairo_t* cr, double phase) {
                                           hintFrame(cr, colour, phase);
                                       }));
                        }, {}});
    }
    jobs.push_back({pictureName(GamePicture::Rainbow), [](FileSet& out) {
                        addPicture(out, pictureName(GamePicture::Rainbow),
                                   makeStrip(kSide, kSide, pictureFile(GamePicture::Rainbow).frames,
                                             [](cairo_t* cr, double phase) {
                                       double s = std::sin(phase * 2 * M_PI);
                                       bounce(cr, 1.5 * std::max(0.0, s), -0.03 * s);
                                       drawRainbowGift(cr, phase);
                                   }));
                    }, {}});
}

}  // namespace mkdata
