#pragma once
// The pictures and fonts the game's code loads, named once: the code asks for a
// picture by its value, so a misspelt name fails the build instead of
// drawing nothing. The data generator makes its files under these names and
// the data check expects each, with its frames, its alpha companion and its
// size, from the same tables.

#include <array>
#include <cstddef>
#include <string>

// What a picture's file must be.
struct PictureFile {
    const char* name;
    int frames = 1;          // frames stacked vertically (the height divides by them)
    bool companion = false;  // its alpha in a companion file ("_name.tga")
    int maxSide = 0;         // when not 0, one frame's width and height at most this
};

enum class GamePicture {
    // The board's.
    Field, Cell0, Cell1, CellScore, CellWand, Locked0, Locked1, Select, Teleport, Rainbow,
    // The effects': flying cells, pieces, glows, sparks and confetti.
    FlyingCell0, FlyingCell1, FlyingCellScore, FlyingCellWand, Splash, Chunk0, Chunk1, Chunk2, GlowGreen, GlowBlue, Glow,
    TimeBarFlash, CollectorSlot, CollectorGem,
    Spark0, Spark1, Spark2, Spark3, Spark4, Spark5, Spark6, Spark7,
    KonfetiBig1, KonfetiSmall1, KonfetiBig2, KonfetiSmall2, KonfetiBig4, KonfetiSmall4, KonfetiBig5, KonfetiSmall5,
    KonfetiBig6, KonfetiSmall6,
    // The tutorial's bubbles, by the corner their pointer leaves from.
    Hint, HintRight, HintUp, HintUpRight,
    // The cursors the game draws, the window's icon.
    CustomCursor, MagicWand, Icon,
    // The modes' pictures beside the board.
    PuzzleLeft, PuzzleRight, CubeLeft, CubeRight, QuestRight,
};

// In the order of GamePicture.
inline constexpr std::array<PictureFile, 54> GAME_PICTURES = { {
    { "data\\field.tga" },
    { "data\\cell0.tga" },
    { "data\\cell1.tga" },
    { "data\\cell_score.tga" },
    { "data\\cell_wand.tga" },
    { "data\\locked0.tga" },
    { "data\\locked1.tga" },
    { "data\\select.tga", 11 },
    { "data\\fx\\teleport.tga", 6 },
    { "data\\Gifts\\raduga.tga", 20 },
    // Flying cells are drawn rotated in a 64 × 64 square.
    { "data\\fx\\cell0.tga", 1, false, 64 },
    { "data\\fx\\cell1.tga", 1, false, 64 },
    { "data\\fx\\cell_score.tga", 1, false, 64 },
    { "data\\fx\\cell_wand.tga", 1, false, 64 },
    { "data\\fx\\splash.tga", 8 },
    { "data\\fx\\chunk0.tga" },
    { "data\\fx\\chunk1.tga" },
    { "data\\fx\\chunk2.tga" },
    { "data\\fx\\glow_green.tga", 5 },
    { "data\\fx\\glow_blue.tga", 5 },
    { "data\\fx\\glow.tga" },
    { "data\\timebar_n.jpg", 1, true },
    { "DATA\\fx\\diamond_collector.jpg", 1, true },
    { "DATA\\fx\\diamond_collector_a.jpg", 1, true },
    { "data\\fx\\spark0.tga", 6 },
    { "data\\fx\\spark1.tga", 6 },
    { "data\\fx\\spark2.tga", 6 },
    { "data\\fx\\spark3.tga", 6 },
    { "data\\fx\\spark4.tga", 6 },
    { "data\\fx\\spark5.tga", 6 },
    { "data\\fx\\spark6.tga", 6 },
    { "data\\fx\\spark7.tga", 6 },
    { "data\\fx\\konfeti_big1.tga", 15 },
    { "data\\fx\\konfeti_small1.tga", 15 },
    { "data\\fx\\konfeti_big2.tga", 15 },
    { "data\\fx\\konfeti_small2.tga", 15 },
    { "data\\fx\\konfeti_big4.tga", 15 },
    { "data\\fx\\konfeti_small4.tga", 15 },
    { "data\\fx\\konfeti_big5.tga", 15 },
    { "data\\fx\\konfeti_small5.tga", 15 },
    { "data\\fx\\konfeti_big6.tga", 15 },
    { "data\\fx\\konfeti_small6.tga", 15 },
    { "data\\hint.tga" },
    { "data\\hint_right.tga" },
    { "data\\hint_up.tga" },
    { "data\\hint_up_right.tga" },
    { "data\\custom_cursor.jpg", 1, true },
    { "data\\magic_wand.tga" },
    { "DATA\\icon.tga" },
    { "DATA\\BACK\\puzzle.jpg" },
    { "DATA\\BACK\\puzzle_right.jpg" },
    { "DATA\\BACK\\quad.jpg" },
    { "DATA\\BACK\\quad_right.jpg" },
    { "DATA\\BACK\\adventure_right.jpg" },
} };
static_assert(GAME_PICTURES.size() == static_cast<std::size_t>(GamePicture::QuestRight) + 1);

constexpr const PictureFile& pictureFile(GamePicture picture)
{
    return GAME_PICTURES[static_cast<std::size_t>(picture)];
}
constexpr const char* pictureName(GamePicture picture) { return pictureFile(picture).name; }
// The picture `steps` places after `first` in the table (the sparks, the
// confetti, the flying cells in their order).
constexpr GamePicture pictureAfter(GamePicture first, int steps)
{
    return static_cast<GamePicture>(static_cast<int>(first) + steps);
}

// The fonts: pictures of glyphs in bands (the menu's normal, lit and
// pressed), each with its alpha companion and its metrics; one set for
// each code page (fontFileName).
enum class GameFont { Menu, Static, Dark, Help, Combo };

struct FontFile {
    const char* name;
    int bands = 1;
};

// In the order of GameFont.
inline constexpr std::array<FontFile, 5> GAME_FONTS = { {
    { "fontmenu.tga", 3 },
    { "fontStatic.tga" },
    { "font_dark.tga" },
    { "font_help.tga" },
    { "combo.jpg" },
} };
static_assert(GAME_FONTS.size() == static_cast<std::size_t>(GameFont::Combo) + 1);

constexpr const FontFile& fontFile(GameFont font) { return GAME_FONTS[static_cast<std::size_t>(font)]; }

// The window's cursor file.
inline constexpr const char* GAME_CURSOR_FILE = "DATA\\game.cur";

// Pictures numbered in their names: one pattern, and the numbers the game
// asks for.
enum class PictureGroup {
    Gift,          // the gifts of colours 0 to 8
    HintedGift,    // the same colours, as the hint plays them
    BorderTile,    // the board's border, 0 to 19
    SmallDiamond,  // gems of kinds 1 to 4
    BigDiamond,
    EpisodeBack,    // each episode's background, 1 to 6
    EpisodeShadow,  // the shadow of each episode's level pictures
    LevelPicture,   // the picture of each level of an episode (two numbers)
};

struct PictureGroupFiles {
    const char* pattern;  // printf pattern of the number (two for LevelPicture)
    int first = 0;        // numbers first to first + count - 1
    int count = 1;
    PictureFile look {};  // frames, companion and size of each (its name unused)
};

// In the order of PictureGroup. The level pictures' second number runs
// over an episode's levels from 0.
inline constexpr std::array<PictureGroupFiles, 8> PICTURE_GROUPS = { {
    { "data\\gifts\\NONE\\active%d.tga", 0, 9, { nullptr, 20 } },
    { "data\\gifts\\HELP\\help%d.tga", 0, 9, { nullptr, 15 } },
    { "data\\tiles\\%02d.tga", 0, 20 },
    { "data\\fx\\diamond_small%d.tga", 1, 4, { nullptr, 15 } },
    { "data\\fx\\diamond_big%d.tga", 1, 4, { nullptr, 15 } },
    { "data\\BACK\\back%d.jpg", 1, 6 },
    { "data\\BACK\\%1$d\\gift%1$dshadow.tga", 1, 6 },
    { "data\\BACK\\%d\\gift0%d.jpg", 1, 6, { nullptr, 1, true } },
} };

constexpr const PictureGroupFiles& pictureGroup(PictureGroup group)
{
    return PICTURE_GROUPS[static_cast<std::size_t>(group)];
}
// The name of a group's picture numbered `number` (and `second` for the
// level pictures).
std::string groupPictureName(PictureGroup group, int number, int second = 0);
