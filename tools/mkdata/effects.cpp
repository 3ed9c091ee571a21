// Effect pictures: sparks, the splash, chunks, glows, gems, confetti, the
// gem collector and the time bar flash. Pictures drawn additively keep
// colour already weighted by alpha, so that their clear parts add nothing.
#include "foundation/game_pictures.h"
#include "tools/mkdata/job.h"
#include "tools/mkdata/palette.h"
#include "tools/mkdata/picture_jobs.h"
#include "tools/mkdata/strips.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace mkdata {
namespace {

using namespace palette;

// One colour per spark strip, indexed by the strip's offset after Spark0, so the eight entries
// match the eight strips made in addEffectJobs.
const std::array<Rgb, 8> kSparkColours = {hex(0xffd860), hex(0xff6050), hex(0x70f070), hex(0x70b0ff),
                                          hex(0xd080ff), hex(0xffa040), hex(0x60f0f0), hex(0xffffff)};

void spark(cairo_t* cr, const Rgb& c, double phase)
{
    // The spark shrinks as phase grows: at phase 0.5, s is 0.6, so the star's outer radius is 6.6
    // pixels.
    double s = 1 - phase * 0.8;
    glow(cr, 12, 12, 11 * s, c, 0.9);
    // The star also turns with phase; its fill is the colour scaled up by 1.5 so the core stands
    // out from the glow, with a white dot in the middle.
    star(cr, 12, 12, 11 * s, 1.6 * s, 4, phase * 1.2);
    setColour(cr, c.scaled(1.5));
    cairo_fill(cr);
    cairo_arc(cr, 12, 12, 2.2 * s, 0, 2 * M_PI);
    setColour(cr, kWhite);
    cairo_fill(cr);
}

void splash(cairo_t* cr, double phase)
{
    // The ring grows from radius 6 to 32 while fade drops to 0; at phase 1 it touches the edges of
    // the 64-pixel picture and is drawn with zero alpha.
    double r = 6 + phase * 26, fade = 1 - phase;
    cairo_arc(cr, 32, 32, r, 0, 2 * M_PI);
    setColour(cr, kCream, 0.8 * fade);
    cairo_set_line_width(cr, 3 * fade + 1);
    cairo_stroke(cr);
    glow(cr, 32, 32, r * 0.8, kGold, 0.6 * fade);
    for (int i = 0; i < 8; ++i) {
        // Eight droplets 45 degrees apart, turned by 0.3 radians, sit 2 pixels outside the ring
        // and shrink to radius 0.5 as it fades.
        double a = i * M_PI / 4 + 0.3;
        cairo_arc(cr, 32 + (r + 2) * std::cos(a), 32 + (r + 2) * std::sin(a), 2.5 * fade + 0.5, 0, 2 * M_PI);
        setColour(cr, kWhite, fade);
        cairo_fill(cr);
    }
}

void chunk(cairo_t* cr, int kind)
{
    // Kinds 0 and 1 are glowing four-point stars that differ only in glow colour and a 0.4 radian
    // turn; any other kind is the paper scrap.
    if (kind < 2) {
        glow(cr, 8, 8, 8, kind ? hex(0xfff0c0) : kGold, 0.9);
        star(cr, 8, 8, 7, 2, 4, kind * 0.4);
        setColour(cr, kWhite, 0.9);
        cairo_fill(cr);
        return;
    }
    // A scrap of wrapping paper with a ribbon stripe.
    cairo_move_to(cr, 2, 4);
    cairo_line_to(cr, 13, 2);
    cairo_line_to(cr, 14, 12);
    cairo_line_to(cr, 4, 14);
    cairo_close_path(cr);
    fillWith(cr, verticalShade(2, 14, hex(0xff6a60), hex(0xb81e28)), true);
    setColour(cr, hex(0x5a0a10));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, 7, 3);
    cairo_line_to(cr, 9, 13.5);
    setColour(cr, kGold);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
}

void ringGlow(cairo_t* cr, const Rgb& c, double phase)
{
    // At phase 0.5 the pulse is sin(π/2 + 0.3), about 0.96, giving a glow radius near 45.
    double pulse = std::sin(phase * M_PI + 0.3);
    glow(cr, 48, 48, 30 + 16 * pulse, c, 0.85);
    // Eight thin wedges, each 0.12 radians wide and reaching radius 46, rotate with phase;
    // together they form one path that the radial pattern then fills, fading to clear at its rim.
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4 + phase;
        cairo_move_to(cr, 48, 48);
        cairo_line_to(cr, 48 + 46 * std::cos(a - 0.06), 48 + 46 * std::sin(a - 0.06));
        cairo_line_to(cr, 48 + 46 * std::cos(a + 0.06), 48 + 46 * std::sin(a + 0.06));
        cairo_close_path(cr);
    }
    cairo_pattern_t* p = cairo_pattern_create_radial(48, 48, 0, 48, 48, 46);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.7 * pulse);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    fillWith(cr, p);
}

// A cut gem turning about its upright axis.
void gem(cairo_t* cr, double size, const Rgb& c, double phase)
{
    // One strip cycle is one full turn. The width factor runs from 1 face-on down to 0.65 edge-on;
    // for size 24 the half-width goes from about 10.1 to 6.6.
    double turn = phase * 2 * M_PI;
    // The outline narrows as the gem turns edge-on.
    double cx = size / 2, cy = size / 2, w = size * 0.42 * (0.65 + 0.35 * std::abs(std::cos(turn))), h = size * 0.44;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Outline: a crown on top, a point below.
    double top = cy - h * 0.55, girdle = cy - h * 0.1, bottom = cy + h;
    cairo_move_to(cr, cx - w * 0.6, top);
    cairo_line_to(cr, cx + w * 0.6, top);
    cairo_line_to(cr, cx + w, girdle);
    cairo_line_to(cr, cx, bottom);
    cairo_line_to(cr, cx - w, girdle);
    cairo_close_path(cr);
    setColour(cr, c.scaled(0.55));
    // fill_preserve keeps the outline as the clip path, so the facets cannot spill past the
    // silhouette; restore then drops the clip, and the outline is traced again for the rim.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // Facets whose shade follows the turn.
    for (int i = 0; i < 6; ++i) {
        double a0 = turn + i * M_PI / 3, a1 = a0 + M_PI / 3;
        double x0 = cx + w * std::sin(a0), x1 = cx + w * std::sin(a1);
        // A facet whose mean direction points away (the two cosines sum below zero) lies on the
        // far side and is skipped.
        if (std::cos(a0) + std::cos(a1) < 0)
            continue;
        // Shading is brightest for a facet whose mean angle is -0.8 radians, and light ranges from
        // 0.1 to 1.3 times the colour.
        double light = 0.7 + 0.6 * std::cos((a0 + a1) / 2 + 0.8);
        cairo_move_to(cr, x0, top);
        cairo_line_to(cr, x1, top);
        cairo_line_to(cr, x1, girdle);
        cairo_line_to(cr, cx, bottom);
        cairo_line_to(cr, x0, girdle);
        cairo_close_path(cr);
        setColour(cr, c.scaled(light));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_move_to(cr, cx - w * 0.6, top);
    cairo_line_to(cr, cx + w * 0.6, top);
    cairo_line_to(cr, cx + w, girdle);
    cairo_line_to(cr, cx, bottom);
    cairo_line_to(cr, cx - w, girdle);
    cairo_close_path(cr);
    setColour(cr, c.scaled(0.35));
    // The rim is at least 1 pixel wide and thickens with size: a 40-pixel gem gets about 1.67.
    cairo_set_line_width(cr, std::max(1.0, size / 24));
    cairo_stroke(cr);
    double glint = 0.5 + 0.5 * std::sin(turn * 2);
    star(cr, cx - w * 0.3, top + h * 0.15, size * 0.14 * glint + 0.5, size * 0.03, 4);
    setColour(cr, kWhite, 0.9);
    cairo_fill(cr);
}

const std::array<Rgb, 4> kGemColours = {hex(0xff4058), hex(0x40e070), hex(0x4090ff), hex(0xffd030)};

// A piece of confetti tumbling: it flips (squashes) and turns.
void confetti(cairo_t* cr, double size, const Rgb& c, bool round, double phase)
{
    double flip = std::cos(phase * 2 * M_PI);
    cairo_translate(cr, size / 2, size / 2);
    cairo_rotate(cr, phase * M_PI);
    // The vertical squash follows the absolute cosine of the flip but never drops below 0.12, so
    // an edge-on piece stays a visible sliver; the back face (flip not above 0) is drawn darker.
    cairo_scale(cr, 1, std::max(0.12, std::abs(flip)));
    if (round) {
        star(cr, 0, 0, size * 0.45, size * 0.22, 5);
    } else {
        cairo_rectangle(cr, -size * 0.42, -size * 0.28, size * 0.84, size * 0.56);
    }
    setColour(cr, flip > 0 ? c : c.scaled(0.7));
    cairo_fill_preserve(cr);
    setColour(cr, c.scaled(0.45));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

void collectorSlot(cairo_t* cr)
{
    // The shaded disc of radius 19 is centred in the 44-pixel picture, leaving a 3-pixel margin
    // that the 2.5-pixel outer stroke fits inside.
    cairo_arc(cr, 22, 22, 19, 0, 2 * M_PI);
    fillWith(cr, verticalShade(3, 41, hex(0x3a0a18), hex(0x70203a)), true);
    setColour(cr, kGold);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_arc(cr, 22, 22, 15, 0, 2 * M_PI);
    setColour(cr, kDeepGold, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void timeBarFlash(cairo_t* cr)
{
    // The flash covers the 296 × 22 picture less a 1-pixel margin, with fully round ends because
    // the radius of 10 is half the bar's height of 20.
    roundedRect(cr, 1, 1, 294, 20, 10);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 22);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.9, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.8, 0.3, 0.9);
    fillWith(cr, p);
}

}  // namespace

void addEffectJobs(JobList& jobs)
{
    for (int i = 0; i < 8; ++i)
        addStripJob(jobs, pictureAfter(GamePicture::Spark0, i), 24, true,
              [i](cairo_t* cr, double phase) { spark(cr, kSparkColours[std::size_t(i)], phase); });
    addStripJob(jobs, GamePicture::Splash, 64, true, splash);
    addPictureJob(jobs, GamePicture::Chunk0, 16, true, [](cairo_t* cr) { chunk(cr, 0); });
    addPictureJob(jobs, GamePicture::Chunk1, 16, true, [](cairo_t* cr) { chunk(cr, 1); });
    addPictureJob(jobs, GamePicture::Chunk2, 16, false, [](cairo_t* cr) { chunk(cr, 2); });
    addStripJob(jobs, GamePicture::GlowGreen, 96, true, [](cairo_t* cr, double p) { ringGlow(cr, hex(0x60ff80), p); });
    addStripJob(jobs, GamePicture::GlowBlue, 96, true, [](cairo_t* cr, double p) { ringGlow(cr, hex(0x60a0ff), p); });
    addPictureJob(jobs, GamePicture::Glow, 64, true, [](cairo_t* cr) { glow(cr, 32, 32, 31, hex(0xfff0b0), 0.8); });
    // Gem colours 1 to 4 each get a small 24-pixel and a big 40-pixel strip, each with the frame
    // count of its picture group's look.
    for (int i = 1; i <= 4; ++i) {
        Rgb c = kGemColours[std::size_t(i - 1)];
        for (const auto& gems : { std::pair { PictureGroup::SmallDiamond, 24 }, std::pair { PictureGroup::BigDiamond, 40 } }) {
            const int side = gems.second;
            addStripJob(jobs, groupPictureName(gems.first, i), pictureGroup(gems.first).look.frames, side, false,
                        [c, side](cairo_t* cr, double p) { gem(cr, side, c, p); });
        }
    }
    // The confetti's colours, in the order of its pictures (big and small).
    const std::array<Rgb, 5> confettiColours = { hex(0xf03040), hex(0xf8c830), hex(0x40c050), hex(0x4080f0),
                                                 hex(0xf070b0) };
    for (int i = 0; i < 5; ++i) {
        const Rgb colour = confettiColours[std::size_t(i)];
        // Each confetti family steps two pictures per colour, so colour i uses the picture 2i
        // after KonfetiBig1 or KonfetiSmall1.
        addStripJob(jobs, pictureAfter(GamePicture::KonfetiBig1, 2 * i), 16, false,
              [colour](cairo_t* cr, double p) { confetti(cr, 16, colour, false, p); });
        addStripJob(jobs, pictureAfter(GamePicture::KonfetiSmall1, 2 * i), 10, false,
              [colour](cairo_t* cr, double p) { confetti(cr, 10, colour, true, p); });
    }
    jobs.push_back({pictureName(GamePicture::CollectorSlot), [](FileSet& out) {
                        addPictureWithCompanion(out, pictureName(GamePicture::CollectorSlot),
                                                makePicture(44, 44, collectorSlot));
                        addPictureWithCompanion(out, pictureName(GamePicture::CollectorGem),
                                                makePicture(12, 20, [](cairo_t* cr) {
                                                    // The gem is drawn at 24 units and scaled to 12 × 20
                                                    // (24 × 0.5, 24 × 0.833), so it stands taller than
                                                    // it is wide; phase 0.1 fixes a single turned pose.
                                                    cairo_scale(cr, 0.5, 0.833);
                                                    gem(cr, 24, hex(0xff4058), 0.1);
                                                }));
                    }, {}});
    jobs.push_back({pictureName(GamePicture::TimeBarFlash), [](FileSet& out) {
                        addPictureWithCompanion(out, pictureName(GamePicture::TimeBarFlash),
                                                makePicture(296, 22, timeBarFlash));
                    }, {}});
}

}  // namespace mkdata
