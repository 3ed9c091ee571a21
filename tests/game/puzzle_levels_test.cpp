// Every puzzle level in content/levels/puzzle: it fits the playing area and
// its stored solution, made for exactly this map, clears the board when
// fieldsim's session plays it.
#include "foundation/ini.h"
#include "game/board/level_map.h"
#include "support/build_folders.h"
#include "support/temp_folder.h"
#include "tools/fieldsim/session.h"
#include "tools/puzzlesolve/solution_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path CONTENT = build_folders::content;
const fs::path PUZZLES = CONTENT / "levels" / "puzzle";

// Reads a whole file in binary mode, so line ends stay as stored; a file that cannot be opened
// gives an empty string.
std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

fs::path puzzleFile(int number, const char* extension)
{
    // For example, puzzleFile(3, ".txt") gives PUZZLES/"puzzle3.txt".
    return PUZZLES / ("puzzle" + std::to_string(number) + extension);
}

// The present cells lie inside x 228..612, y 78..510.
void expectInsidePlayingArea(const LevelMap& map)
{
    for (int i = 0; i < map.width * map.height; ++i) {
        if (!map.cells[static_cast<std::size_t>(i)].present)
            continue;
        // Cells are 48 units square and stored row by row: with width 14, cell 15 lies one column
        // right of the origin and one row down, at originX + 48, originY + 48.
        const int x = map.originX + i % map.width * 48, y = map.originY + i / map.width * 48;
        // The whole cell must fit, not only its corner: x + 48 <= 612 keeps its right edge inside.
        EXPECT_TRUE(x >= 228 && x + 48 <= 612 && y >= 78 && y + 48 <= 510) << "cell " << i;
    }
}

void expectSolutionWins(const fs::path& source)
{
    LevelMap map;
    std::string problem;
    ASSERT_TRUE(parseLevelText(readText(source), map, problem)) << problem;
    EXPECT_EQ(map.width, 14);
    EXPECT_EQ(map.height, 10);
    expectInsidePlayingArea(map);
    const std::vector<unsigned char> bytes = encodeLevelMap(map);
    fs::path solution = source;
    solution.replace_extension(".solution");
    const std::string script = readText(solution);
    // A script made for an edited map fails here, before any play, because its fingerprint no
    // longer matches the encoded bytes.
    ASSERT_EQ(scriptFingerprint(script), mapFingerprint(bytes)) << "the solution was made for another map";

    TempFolder folder;
    folder.writeBytes("puzzle.map", bytes);
    folder.write("data/common.ini", readText(CONTENT / "data" / "common.ini"));
    iniRelease();
    SimOptions options;
    options.mapPath = "puzzle.map";
    options.mode = MODE_PUZZLE;
    options.start = true;
    SimSession session(options);
    ASSERT_TRUE(session.begin());
    std::istringstream lines(script);
    // Each script line is one command. The first that does not return SIM_OK stops the test,
    // showing that line and the session's problem text.
    for (std::string line; std::getline(lines, line);)
        ASSERT_EQ(session.run(line, problem), SIM_OK) << line << ": " << problem;
    EXPECT_TRUE(session.game().won);
    // Winning alone does not pass: no gifts may remain on the field.
    EXPECT_TRUE(session.game().field.giftList().empty());
    EXPECT_FALSE(session.game().endedWithoutMove());
}

TEST(PuzzleLevels, EveryStoredSolutionClearsItsPuzzle)
{
    // Without this assertion, a missing folder or an empty one would pass with no level checked.
    ASSERT_TRUE(fs::exists(puzzleFile(1, ".txt")));
    // The loop stops at the first missing number, so levels after a gap are not played.
    for (int n = 1; fs::exists(puzzleFile(n, ".txt")); ++n) {
        SCOPED_TRACE("puzzle" + std::to_string(n));
        expectSolutionWins(puzzleFile(n, ".txt"));
    }
}

TEST(PuzzleLevels, EverySourceHasASolutionAndNoneIsLeftOver)
{
    for (const auto& entry : fs::directory_iterator(PUZZLES)) {
        fs::path partner = entry.path();
        // Any file that is not .txt counts as a solution and needs a .txt beside it, so a stray
        // file of another kind also fails.
        partner.replace_extension(entry.path().extension() == ".txt" ? ".solution" : ".txt");
        EXPECT_TRUE(fs::exists(partner)) << entry.path();
    }
}

}  // namespace
