/*
 * Runs datacheck on a copy of the build's run data in which ten maps are damaged or removed, one
 * damage per file, and expects exit code 1 with a report for each. SetUp makes the copy in the
 * test's TempFolder; change loads a map with readLevelMap, lets a lambda edit it and writes it
 * back, so most damaged maps still load and fail only one check.
 */
#include "game/board/level_map.h"
#include "support/build_folders.h"
#include "support/temp_folder.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;

// A copy of the build's run data in which each case damages its own map.
class DatacheckLevels : public ::testing::Test {
protected:
    void SetUp() override
    {
        run = folder.path() + "/run";
        // fs::copy with the recursive option creates run/data itself but not its parent, so run is
        // made first.
        fs::create_directories(run);
        fs::copy(std::string(build_folders::runFolder) + "/data", run + "/data", fs::copy_options::recursive);
    }

    // Rewrites a map of the copy (a path under data/levels without ".map").
    void change(const std::string& name, const std::function<void(LevelMap&)>& edit) const
    {
        const std::string path = run + "/data/levels/" + name + ".map";
        LevelMap map;
        // A failed ASSERT here returns from change alone, not from the test.
        ASSERT_TRUE(readLevelMap(path, map)) << name;
        edit(map);
        ASSERT_TRUE(writeLevelMap(path, map)) << name;
    }

    TempFolder folder;
    std::string run;
};

TEST_F(DatacheckLevels, ReportsEachKindOfDamagedLevel)
{
    struct Damage {
        const char* what;
        std::function<void()> apply;
        const char* report;
    };
    const Damage damages[] = {
        {"a missing quest level", [&] { fs::remove(run + "/data/levels/quest/level7.map"); },
         "data\\LEVELS\\QUEST\\level7.map: missing"},
        {"a damaged map", [&] { std::ofstream(run + "/data/levels/quest/level9.map") << "GEM"; },
         "level9.map: does not load"},
        {"a narrow grid",
         [&] {
             change("quest/level2", [](LevelMap& m) {
                 // Seven columns of ten rows need 7 x 10 = 70 cells, so the cells match the new
                 // width and only the width itself is wrong.
                 m.width = 7;
                 m.cells.resize(70);
             });
         },
         "level2.map: the grid is 7 x 10, not 14 x 10"},
        {"a board off the playing area", [&] { change("quest/level3", [](LevelMap& m) { m.originX = 100; }); },
         "level3.map: cell 0 lies outside the playing area"},
        {"a board without cells",
         [&] { change("quest/level4", [](LevelMap& m) { m.cells.assign(140, MapCell {}); }); },
         "level4.map: the board has no cells"},
        {"a quest level without time", [&] { change("quest/level5", [](LevelMap& m) { m.timeSeconds = 0; }); },
         "level5.map: no time limit"},
        {"a quest level without layers",
         [&] {
             change("quest/level6", [](LevelMap& m) {
                 for (MapCell& cell : m.cells)
                     cell.background = 0;
             });
         },
         "level6.map: no layers to clear"},
        {"two colours",
         [&] { change("quest/level12", [](LevelMap& m) { m.gifts = {1, 1, 0, 0, 0, 0, 0, 0, 1, 0}; }); },
         "level12.map: fewer than three colours enabled"},
        {"a missing base map", [&] { fs::remove(run + "/data/levels/baseaction.map"); },
         "data\\levels\\baseaction.map: missing"},
        {"a puzzle off the area",
         [&] {
             // The copy need not have a puzzle folder; level8 is copied in as puzzle1 and then
             // pushed off the area like level3.
             fs::create_directories(run + "/data/levels/puzzle");
             fs::copy_file(run + "/data/levels/quest/level8.map", run + "/data/levels/puzzle/puzzle1.map",
                           fs::copy_options::overwrite_existing);
             change("puzzle/puzzle1", [](LevelMap& m) { m.originX = 100; });
         },
         "data\\LEVELS\\PUZZLE\\puzzle1.map: cell 0 lies outside the playing area"},
    };
    // Every damage lands before the one run, which works because each touches a different file.
    for (const Damage& d : damages)
        d.apply();
    const ToolRun result = runTool("datacheck", run);
    // The exact code 1 is checked, not only failure.
    EXPECT_EQ(result.code, 1);
    for (const Damage& d : damages)
        EXPECT_NE(result.out.find(d.report), std::string::npos) << d.what << "\n" << result.out;
}

}  // namespace
