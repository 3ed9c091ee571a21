#include "game/board/play_modes.h"

#include "game/board/game_field.h"

#include <algorithm>

namespace {

constexpr PlayMode kQuest = { "data\\LEVELS\\QUEST\\level#.map", "data\\menu\\tutorial.ini", 0,
                              { "magic", "mw", "score", "lifes", "timebar" }, "quest.map", nullptr, nullptr,
                              QUEST_FIELDS };
constexpr PlayMode kPuzzle = { "data\\LEVELS\\PUZZLE\\puzzle#.map", "data\\menu\\tutpuzzle.ini", 3,
                               { "puzzle_plat", "undo", "reset" }, nullptr, "DATA\\BACK\\puzzle.jpg",
                               "DATA\\BACK\\puzzle_right.jpg", QUEST_FIELDS };
constexpr PlayMode kAction = { "data\\levels\\baseaction.map", "data\\menu\\tutaction.ini", 4,
                               { "score", "timebar", "live_plate" }, "action.map", nullptr, nullptr, ACTION_FIELDS };
constexpr PlayMode kCube = { "data\\levels\\basecube.map", "data\\menu\\tutcube.ini", 2,
                             { "score", "timebar", "live_plate" }, "cube.map", "DATA\\BACK\\quad.jpg",
                             "DATA\\BACK\\quad_right.jpg", CUBE_FIELDS };
constexpr PlayMode kUnknown = { "data\\levels\\baseaction.map", "data\\menu\\tutorial.ini", 0,
                                { "score", "timebar", "live_plate" }, nullptr, nullptr, nullptr, QUEST_FIELDS };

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

std::string levelMapName(int mode, int level)
{
    std::string name(playMode(mode).levelMap);
    if (const std::size_t number = name.find('#'); number != std::string::npos)
        name.replace(number, 1, std::to_string(level));
    return name;
}
