#include "game/board/play_modes.h"

#include "game/board/game_field.h"

#include <algorithm>

namespace {

constexpr PlayMode kQuest = { "data\\menu\\tutorial.ini", 0, { "magic", "mw", "score", "lifes", "timebar" },
                              "quest.map", nullptr, nullptr };
constexpr PlayMode kPuzzle = { "data\\menu\\tutpuzzle.ini", 3, { "puzzle_plat", "undo", "reset" },
                               nullptr, "DATA\\BACK\\puzzle.jpg", "DATA\\BACK\\puzzle_right.jpg" };
constexpr PlayMode kAction = { "data\\menu\\tutaction.ini", 4, { "score", "timebar", "live_plate" },
                               "action.map", nullptr, nullptr };
constexpr PlayMode kCube = { "data\\menu\\tutcube.ini", 2, { "score", "timebar", "live_plate" },
                             "cube.map", "DATA\\BACK\\quad.jpg", "DATA\\BACK\\quad_right.jpg" };
constexpr PlayMode kUnknown = { "data\\menu\\tutorial.ini", 0, { "score", "timebar", "live_plate" },
                                nullptr, nullptr, nullptr };

// Indexed by mode number; 3 is no mode.
constexpr std::array<const PlayMode*, 5> kModes = { &kQuest, &kPuzzle, &kAction, nullptr, &kCube };
static_assert(MODE_QUEST == 0 && MODE_PUZZLE == 1 && MODE_ACTION == 2 && MODE_CUBE == 4);

}  // namespace

const PlayMode& playMode(int mode)
{
    if (mode < 0 || mode >= static_cast<int>(kModes.size()) || !kModes[static_cast<std::size_t>(mode)])
        return kUnknown;
    return *kModes[static_cast<std::size_t>(mode)];
}

bool playModeShows(int mode, std::string_view widgetName)
{
    const auto& widgets = playMode(mode).widgets;
    return !widgetName.empty() && std::find(widgets.begin(), widgets.end(), widgetName) != widgets.end();
}

bool modeHasBoard(int mode) { return playMode(mode).boardSuffix != nullptr; }
