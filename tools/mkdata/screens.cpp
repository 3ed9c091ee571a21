// Screen pictures: the splash, logo, main menu, quest map and game
// backgrounds, the episode backgrounds and level pictures with their
// shadows, the mode side panels, the sliding panels, dialogs, tips, help
// pages and the quest map's episode buttons and finished markers.
#include "foundation/game_pictures.h"
#include "game/board/episodes.h"
#include "tools/mkdata/gift_art.h"
#include "tools/mkdata/glyph_raster.h"
#include "tools/mkdata/job.h"
#include "tools/mkdata/palette.h"
#include "tools/mkdata/scenes.h"
#include "tools/mkdata/screen_layout.h"
#include "tools/mkdata/strips.h"
#include "tools/mkdata/ui_art.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace mkdata {
namespace {

using namespace palette;

// Places count gifts across the lower part of a w × h picture. Before each coordinate the seed is
// advanced by a multiply-and-add step, and its bits from 16 up, taken modulo 1000, give a
// fraction. x lies in 0 to w - 60 and y in 72 % to 92 % of h, so with w = 800, x stays below 740.
// The same seed always gives the same layout, and the gift colours cycle through 0 to 7.
void scatterGifts(cairo_t* cr, double w, double h, int count, std::uint32_t seed)
{
    for (int i = 0; i < count; ++i) {
        seed = seed * 214013u + 2531011u;
        double x = double((seed >> 16) % 1000) / 1000 * (w - 60);
        seed = seed * 214013u + 2531011u;
        double y = h * 0.72 + double((seed >> 16) % 1000) / 1000 * (h * 0.2);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1.3, 1.3);
        drawGift(cr, i % 8, 0);
        cairo_restore(cr);
    }
}

// The splash and logo pictures both use this drawing, so they come out identical.
void titleScreen(cairo_t* cr)
{
    festiveBackdrop(cr, 800, 600, kWine, kBerry, 11);
    firTree(cr, 110, 560, 300, 14, 3);
    firTree(cr, 690, 560, 330, 16, 5);
    scatterGifts(cr, 800, 600, 9, 77);
    titleText(cr, "Giftfall", 400, 200, 120);
}

void mainMenu(cairo_t* cr)
{
    festiveBackdrop(cr, 800, 600, hex(0x5a1020), hex(0x9a2a2a), 21);
    // A hearth-warm room: a window with snow, a tree and the menu board.
    roundedRect(cr, 40, 60, 200, 260, 100);
    fillWith(cr, verticalShade(60, 320, hex(0x1a2a5a), hex(0x6a8ac0)), true);
    setColour(cr, hex(0x4a2a10));
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    firTree(cr, 140, 560, 330, 18, 9);
    // Gifts go only across the left 300 pixels (x below 240), under the tree and clear of the menu
    // board at x 340.
    scatterGifts(cr, 300, 600, 4, 19);
    titleText(cr, "Giftfall", 560, 70, 64);
    cairo_save(cr);
    cairo_translate(cr, 340, 120);
    parchmentPanel(cr, 440, 460);
    cairo_restore(cr);
}

// The quest map: the six episode areas along a dotted road.
void questMap(cairo_t* cr)
{
    festiveBackdrop(cr, 800, 600, hex(0x3a6a4a), hex(0x9ac890), 31);
    // A near-zero dash with round caps turns the stroke into dots 14 pixels apart. All road
    // segments are stroked together as one path, and the dash is cleared afterwards so the area
    // outlines are solid.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    double dash[] = {0.1, 14};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 7);
    setColour(cr, kCream, 0.9);
    for (int e = 0; e + 1 < kEpisodes; ++e) {
        const EpisodeArea& a = kEpisodeAreas[std::size_t(e)];
        const EpisodeArea& b = kEpisodeAreas[std::size_t(e + 1)];
        // Each segment runs from an area's centre (86, 78 is half of 172 × 156) to the next area's
        // centre, bending down out of the first and into the second from above.
        cairo_move_to(cr, a.x + 86, a.y + 78);
        cairo_curve_to(cr, a.x + 86, a.y + 240, b.x + 86, b.y - 80, b.x + 86, b.y + 78);
    }
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    for (int e = 0; e < kEpisodes; ++e) {
        const EpisodeArea& a = kEpisodeAreas[std::size_t(e)];
        cairo_save(cr);
        cairo_translate(cr, a.x, a.y);
        // A shadow 4 right and 6 down at 35 % opacity comes first, then the area's own rounded
        // shape.
        roundedRect(cr, 4, 6, 168, 150, 22);
        setColour(cr, {0.1, 0.05, 0.02}, 0.35);
        cairo_fill(cr);
        roundedRect(cr, 0, 0, 168, 150, 22);
        cairo_save(cr);
        // The clip confines the scene to the rounded area, and the following restore lifts the
        // clip again.
        cairo_clip_preserve(cr);
        episodeScene(cr, e + 1, 168, 150);
        cairo_restore(cr);
        setColour(cr, kDeepGold);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // Four bytes hold up to three digits plus the terminator.
        char number[4];
        std::snprintf(number, sizeof number, "%d", e + 1);
        titleText(cr, number, 24, 24, 34);
        cairo_restore(cr);
    }
}

void gameBase(cairo_t* cr)
{
    festiveBackdrop(cr, 800, 600, hex(0x4a0c1e), hex(0x7a1a2a), 41);
    // A darker floor strip runs along the bottom 80 pixels, and a panel 164 wide sits at the right
    // edge from x 630.
    cairo_rectangle(cr, 0, 520, 800, 80);
    fillWith(cr, verticalShade(520, 600, hex(0x5a1a10), hex(0x2a0808)));
    cairo_save(cr);
    cairo_translate(cr, 630, 10);
    parchmentPanel(cr, 164, 500, 14);
    cairo_restore(cr);
}

void sidePanel(cairo_t* cr, const Rgb& accent)
{
    // Fills a 150 × 570 picture, with a faint accent-coloured disc near the bottom behind a small
    // tree.
    parchmentPanel(cr, 150, 570, 14);
    cairo_arc(cr, 75, 480, 40, 0, 2 * M_PI);
    setColour(cr, accent, 0.25);
    cairo_fill(cr);
    firTree(cr, 75, 540, 110, 7, 13);
}

// A mode's background: its colours with a lattice of faint stars and a
// garland along the top.
void modeBackground(cairo_t* cr, const Rgb& top, const Rgb& bottom, std::uint32_t seed)
{
    festiveBackdrop(cr, 620, 570, top, bottom, seed);
    // Draws 13 × 12 stars 48 apart, each at 7 % white, with odd rows shifted 24 to stagger them.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 13; ++x) {
            star(cr, 24 + x * 48 + (y % 2) * 24, 24 + y * 48, 7, 3, 5, 0.3 * (x + y));
            setColour(cr, kWhite, 0.07);
            cairo_fill(cr);
        }
    // Eight downward scallops 78 wide span 624 pixels, just past the 620-wide picture. A bauble in
    // gift colours 0 to 7 hangs at the middle of each.
    cairo_move_to(cr, 0, 8);
    for (int i = 0; i < 8; ++i)
        cairo_curve_to(cr, i * 78 + 20, 40, i * 78 + 58, 40, (i + 1) * 78, 8);
    setColour(cr, kPine);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        cairo_arc(cr, i * 78 + 39, 31, 6, 0, 2 * M_PI);
        setColour(cr, kGifts[std::size_t(i)]);
        cairo_fill(cr);
    }
}

// A level picture: an arched window on the level's scene, with more of the
// tree decorated at every level.
void levelPicture(cairo_t* cr, int episode, int level, bool shadowOnly)
{
    // The window path has straight sides from y 276 up to 92 and a half circle of radius 88
    // centred at x 92, so its top reaches y 4. dx and dy shift the whole shape.
    auto arch = [&](double dx, double dy) {
        cairo_move_to(cr, 4 + dx, 276 + dy);
        cairo_line_to(cr, 4 + dx, 92 + dy);
        cairo_arc(cr, 92 + dx, 92 + dy, 88, M_PI, 2 * M_PI);
        cairo_line_to(cr, 180 + dx, 276 + dy);
        cairo_close_path(cr);
    };
    // The shadow is the same arch moved 6 right and 8 down, filled at half opacity with nothing
    // drawn inside it.
    if (shadowOnly) {
        arch(6, 8);
        setColour(cr, {0.08, 0.02, 0.02}, 0.5);
        cairo_fill(cr);
        return;
    }
    arch(0, 0);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    episodeScene(cr, episode, 184, 280);
    firTree(cr, 92, 262, 170, 3 + level * 3, std::uint32_t(episode * 100 + 1));
    // Draws level + 1 gifts, four to a row, each further row 10 pixels higher. Level 5 gives gifts
    // 0 to 3 at y 236 and gifts 4 and 5 at y 226. Colours start at the episode number and cycle
    // through eight.
    for (int g = 0; g <= level; ++g) {
        cairo_save(cr);
        cairo_translate(cr, 8 + (g % 4) * 40, 236 - (g / 4) * 10);
        cairo_scale(cr, 0.8, 0.8);
        drawGift(cr, (g + episode) % 8, 0);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    setColour(cr, kDeepGold);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

// State -1 draws only a full gold outline 3 wide. State 0 adds the caption band and dims the
// outline to 60 %. State 1 adds a faint gold fill with a cream outline 5 wide, and state 2 a
// stronger gold fill with a gold outline 3 wide.
void episodeButton(cairo_t* cr, int state)
{
    // A soft dark band under the caption, so that it reads on a snowy scene.
    if (state >= 0) {
        roundedRect(cr, 16, 58, 140, 40, 14);
        setColour(cr, hex(0x1a0a10), 0.3);
        cairo_fill(cr);
    }
    roundedRect(cr, 2, 2, 168, 152, 22);
    if (state > 0) {
        setColour(cr, kGold, state == 1 ? 0.18 : 0.3);
        cairo_fill_preserve(cr);
    }
    setColour(cr, state == 1 ? kCream : kGold, state == 0 ? 0.6 : 1.0);
    cairo_set_line_width(cr, state == 1 ? 5 : 3);
    cairo_stroke(cr);
}

// A red wax seal with a gold star, in the lower right of the area.
void finishedMarker(cairo_t* cr, int state)
{
    // State 0 maps to -1, so marker state 0 has no caption band and a full-opacity gold outline.
    episodeButton(cr, state == 0 ? -1 : state);
    cairo_arc(cr, 138, 122, 26, 0, 2 * M_PI);
    fillWith(cr, verticalShade(96, 148, hex(0xe84040), hex(0x8a1018)), true);
    setColour(cr, hex(0x5a0a10));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    star(cr, 138, 123, 16, 7, 5);
    setColour(cr, kGold);
    cairo_fill(cr);
}

// A locked episode: its scene veiled, a gold padlock in the middle.
void lockedEpisode(cairo_t* cr, int state)
{
    roundedRect(cr, 2, 2, 168, 152, 22);
    // State 1 lightens the veil and gives a full gold outline 5 wide. Any other state gets the
    // darker veil and a 60 % outline 3 wide.
    setColour(cr, hex(0x1a0a10), state == 1 ? 0.5 : 0.62);
    cairo_fill_preserve(cr);
    setColour(cr, kGold, state == 1 ? 1.0 : 0.6);
    cairo_set_line_width(cr, state == 1 ? 5 : 3);
    cairo_stroke(cr);
    // The shackle is a half circle above the body. The keyhole is a circle joined to a tapering
    // slot, filled as one path.
    cairo_arc(cr, 86, 66, 16, M_PI, 2 * M_PI);
    cairo_set_line_width(cr, 7);
    setColour(cr, hex(0xc8c0b0));
    cairo_stroke(cr);
    roundedRect(cr, 60, 64, 52, 42, 7);
    fillWith(cr, verticalShade(64, 106, hex(0xffe070), hex(0xc07a10)), true);
    setColour(cr, hex(0x6a3a08));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_arc(cr, 86, 80, 5, 0, 2 * M_PI);
    cairo_move_to(cr, 83, 82);
    cairo_line_to(cr, 89, 82);
    cairo_line_to(cr, 88, 95);
    cairo_line_to(cr, 84, 95);
    cairo_close_path(cr);
    setColour(cr, hex(0x4a2606));
    cairo_fill(cr);
}

// With companion set, the picture goes through addPictureWithCompanion instead of addPicture. The
// lambda copies the name, size, drawing and flag, so the job can run after this call returns.
void add(JobList& jobs, const std::string& name, int w, int h, std::function<void(cairo_t*)> draw,
         bool companion = false)
{
    jobs.push_back({name, [=](FileSet& out) {
                        Image image = makePicture(w, h, draw);
                        if (companion)
                            addPictureWithCompanion(out, name, image);
                        else
                            addPicture(out, name, image);
                    }, {kLobster}});
}

}  // namespace

void addScreenJobs(JobList& jobs)
{
    // The logo screen sets its subtitle, a text of the player's language.
    add(jobs, "data\\menu\\splash.jpg", 800, 600, titleScreen);
    add(jobs, "data\\menu\\logo.jpg", 800, 600, titleScreen);
    add(jobs, "data\\menu\\mainmenu.jpg", 800, 600, mainMenu);
    add(jobs, "data\\menu\\questmap.jpg", 800, 600, questMap);
    add(jobs, "data\\menu\\game.jpg", 800, 600, gameBase);
    // The win screens: the tree beneath the banner that holds the message,
    // and a plate for the prompt at the bottom, so that the dark text reads.
    add(jobs, "data\\menu\\win.jpg", 800, 600, [](cairo_t* cr) {
        festiveBackdrop(cr, 800, 600, kNight, hex(0x5a3a8a), 51);
        firTree(cr, 400, 580, 320, 30, 17);
        scatterGifts(cr, 800, 600, 12, 5);
        cairo_save(cr);
        cairo_translate(cr, 310, 541);
        parchmentPanel(cr, 180, 38, 12);
        cairo_restore(cr);
    });
    add(jobs, "data\\menu\\panel.tga", 340, 520, [](cairo_t* cr) { parchmentPanel(cr, 340, 520); });
    add(jobs, "data\\menu\\dialog.tga", 440, 280, [](cairo_t* cr) { parchmentPanel(cr, 440, 280); });
    add(jobs, "data\\menu\\tip.tga", 480, 320, [](cairo_t* cr) { parchmentPanel(cr, 480, 320); });
    add(jobs, "data\\menu\\help_page.tga", 480, 420, [](cairo_t* cr) { parchmentPanel(cr, 480, 420); });
    add(jobs, "data\\menu\\plate.tga", 150, 44, [](cairo_t* cr) { parchmentPanel(cr, 150, 44, 12); });
    add(jobs, "data\\menu\\banner.tga", 520, 210, [](cairo_t* cr) { parchmentPanel(cr, 520, 210, 30); });
    // One job makes all nine area pictures: the button, the finished marker and the locked
    // episode, each in three states. The suffixes "", "_a" and "_p" stand for states 0, 1 and 2.
    jobs.push_back({"data\\menu\\episode", [](FileSet& out) {
                        const char* suffix[3] = {"", "_a", "_p"};
                        for (int s = 0; s < 3; ++s) {
                            addPicture(out, std::string("data\\menu\\episode") + suffix[s] + ".tga",
                                       makePicture(172, 156, [s](cairo_t* cr) { episodeButton(cr, s); }));
                            addPicture(out, std::string("data\\menu\\episode_done") + suffix[s] + ".tga",
                                       makePicture(172, 156, [s](cairo_t* cr) { finishedMarker(cr, s); }));
                            addPicture(out, std::string("data\\menu\\episode_locked") + suffix[s] + ".tga",
                                       makePicture(172, 156, [s](cairo_t* cr) { lockedEpisode(cr, s); }));
                        }
                    }, {}});
    for (int e = 1; e <= kEpisodes; ++e) {
        // Episode backgrounds are 620 × 570, the same size the mode backgrounds use.
        add(jobs, groupPictureName(PictureGroup::EpisodeBack, e), 620, 570,
            [e](cairo_t* cr) { episodeScene(cr, e, 620, 570); });
        // One job per episode adds a picture with its companion for each of the episode's levels.
        // It also adds one shadow, made from the arch alone and blurred by 4.
        jobs.push_back({"data\\BACK\\" + std::to_string(e) + "\\level pictures", [e](FileSet& out) {
                            for (int l = 0; l < episodeLevels(episodeNumbered(e)); ++l)
                                addPictureWithCompanion(out, groupPictureName(PictureGroup::LevelPicture, e, l),
                                                        makePicture(192, 290, [=](cairo_t* cr) {
                                                            levelPicture(cr, e, l, false);
                                                        }));
                            Image shadow = makePicture(192, 290, [=](cairo_t* cr) { levelPicture(cr, e, 0, true); });
                            addPicture(out, groupPictureName(PictureGroup::EpisodeShadow, e), blurred(shadow, 4));
                        }, {}});
    }
    // Each mode pairs a 620 × 570 background with a 150 × 570 side panel in the same colours. The
    // quest gets only its side panel here.
    add(jobs, pictureName(GamePicture::PuzzleLeft), 620, 570, [](cairo_t* cr) { modeBackground(cr, kNight, hex(0x4a5aa0), 61); });
    add(jobs, pictureName(GamePicture::CubeLeft), 620, 570, [](cairo_t* cr) { modeBackground(cr, hex(0x12402a), hex(0x3a8a5a), 71); });
    add(jobs, pictureName(GamePicture::PuzzleRight), 150, 570, [](cairo_t* cr) {
        festiveBackdrop(cr, 150, 570, kNight, hex(0x4a5aa0), 62);
        sidePanel(cr, hex(0x4a5aa0));
    });
    add(jobs, pictureName(GamePicture::CubeRight), 150, 570, [](cairo_t* cr) {
        festiveBackdrop(cr, 150, 570, hex(0x12402a), hex(0x3a8a5a), 72);
        sidePanel(cr, hex(0x3a8a5a));
    });
    add(jobs, pictureName(GamePicture::QuestRight), 150, 570, [](cairo_t* cr) {
        festiveBackdrop(cr, 150, 570, kWine, kBerry, 82);
        sidePanel(cr, kBerry);
    });
}

}  // namespace mkdata
