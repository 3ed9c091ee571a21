// The level maps: every quest level, the puzzles up to the first missing
// one and the base maps of the other modes decode, have the 14 x 10 grid the border frame
// expects, keep their cells inside the playing area and enable enough
// colours; a quest level also has a time limit and layers to clear.

#include "tools/datacheck/checks.h"

#include "game/board/gift.h"
#include "game/board/level_map.h"
#include "game/board/play_modes.h"
#include "platform/paths.h"

#include <algorithm>

namespace datacheck {
namespace {

constexpr int QUEST_LEVELS = 40;
constexpr int GRID_WIDTH = 14, GRID_HEIGHT = 10;
constexpr int CELL = 48;
// The screen rectangle the board's cells may cover.
constexpr int AREA_LEFT = 228, AREA_TOP = 78, AREA_RIGHT = 612, AREA_BOTTOM = 510;
constexpr int FEWEST_COLOURS = 3;

std::string questName(int level) { return "data\\LEVELS\\QUEST\\level" + std::to_string(level) + ".map"; }
std::string puzzleName(int level) { return "data\\LEVELS\\PUZZLE\\puzzle" + std::to_string(level) + ".map"; }

bool insideArea(const LevelMap& map, int index)
{
    const int x = map.originX + index % map.width * CELL, y = map.originY + index / map.width * CELL;
    return x >= AREA_LEFT && y >= AREA_TOP && x + CELL <= AREA_RIGHT && y + CELL <= AREA_BOTTOM;
}

// The shape of the board; empty when it is sound.
std::string shapeProblem(const LevelMap& map)
{
    if (map.width != GRID_WIDTH || map.height != GRID_HEIGHT)
        return "the grid is " + std::to_string(map.width) + " x " + std::to_string(map.height) + ", not 14 x 10";
    int present = 0;
    for (int i = 0; i < GRID_WIDTH * GRID_HEIGHT; ++i) {
        if (!map.cells[static_cast<std::size_t>(i)].present)
            continue;
        ++present;
        if (!insideArea(map, i))
            return "cell " + std::to_string(i) + " lies outside the playing area";
    }
    return present ? "" : "the board has no cells";
}

int layersOf(const LevelMap& map)
{
    int layers = 0;
    for (const MapCell& cell : map.cells)
        layers += cell.present ? cell.background : 0;
    return layers;
}

void checkLevel(const std::string& name, bool quest, Problems& problems)
{
    std::vector<unsigned char> bytes;
    if (!platform::readWholeFile(name, bytes)) {
        problems.push_back(name + ": missing");
        return;
    }
    LevelMap map;
    std::string problem;
    if (!decodeLevelMap(bytes, map, problem)) {
        problems.push_back(name + ": does not load (" + problem + ")");
        return;
    }
    problem = shapeProblem(map);
    if (!problem.empty())
        problems.push_back(name + ": " + problem);
    // Only quest levels refill with their own colours: puzzles never refill,
    // and the endless modes choose each level's colours themselves.
    if (quest && std::count_if(map.gifts.begin(), map.gifts.begin() + ORDINARY_COLOURS,
                               [](std::uint8_t on) { return on != 0; }) < FEWEST_COLOURS)
        problems.push_back(name + ": fewer than three colours enabled");
    if (quest && map.timeSeconds == 0)
        problems.push_back(name + ": no time limit");
    if (quest && layersOf(map) == 0)
        problems.push_back(name + ": no layers to clear");
}

}  // namespace

Problems checkLevels(int& filesChecked)
{
    Problems problems;
    for (int level = 1; level <= QUEST_LEVELS; ++level, ++filesChecked)
        checkLevel(questName(level), true, problems);
    for (int level = 1; platform::fileExistsOnDisk(puzzleName(level)); ++level, ++filesChecked)
        checkLevel(puzzleName(level), false, problems);
    // The modes that play one map for every level.
    for (const PlayMode& mode : playModes())
        if (mode.levelMap.find('#') == std::string_view::npos) {
            checkLevel(std::string(mode.levelMap), false, problems);
            ++filesChecked;
        }
    return problems;
}

}  // namespace datacheck
