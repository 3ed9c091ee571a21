/*
 * Enables a generated level's gift colours and, in the cube mode, its two bonus settings, and
 * gives the goal bar's length. The mode's colour kind sets how many colours are used, a row of
 * COLOUR_ORDER sets which ones, and the field's setters write over the map's settings.
 */
#include "game/board/generated_levels.h"

#include "game/board/game_field.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::array<int, 8>, 5> COLOUR_ORDER = {{
    {2, 4, 3, 0, 1, 6, 7, 5},
    {1, 2, 4, 7, 3, 0, 5, 6},
    {6, 3, 2, 4, 0, 7, 1, 5},
    {5, 3, 0, 1, 6, 2, 7, 4},
    {4, 3, 1, 2, 0, 7, 6, 5},
}};

// Levels 1–2 get 2 colours and 3–9 get 3; after that it is level / 10 + 3, so level 25 gets 5,
// capped at 8 from level 50.
int cubeColours(int level)
{
    if (level <= 2)
        return 2;
    if (level <= 9)
        return 3;
    return std::min(level / 10 + 3, 8);
}

}  // namespace

// Level 1 gives 900 and level 10 gives 1440.
int goalFor(int level) { return 60 * level + 840; }

void setGeneratedLevel(GameField& field, int level)
{
    const LevelColours kind = field.mode().colours;
    if (kind == LevelColours::FromMap)
        return;
    // Other modes: level 1 gives 5 colours and level 16 reaches 8.
    const int colours = kind == LevelColours::Cube ? cubeColours(level) : std::min((level - 1) / 5 + 5, 8);
    const auto& order = COLOUR_ORDER[static_cast<std::size_t>((level - 1) % 5)];
    // Every ordinary colour is switched off first, so only the first `colours` entries of the row
    // are on.
    for (int c = 0; c < ORDINARY_COLOURS; ++c)
        field.setGiftSetting(c, 0);
    for (int n = 0; n < colours; ++n)
        field.setGiftSetting(order[static_cast<std::size_t>(n)], 1);
    if (kind == LevelColours::Cube) {
        field.setBonusSetting(0, level < 13 ? 0 : 30);
        field.setBonusSetting(1, level < 6 ? 0 : 50);
    }
}
