#include "support/run_data_copy.h"
#include "support/temp_folder.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

// A short soak: a new player plays each mode for three simulated minutes
// (at ten frames a second) through level ends, leaving for the main menu
// and continuing; the board keeps its rules every frame, each continued
// game is where it was left and no screen is a dead end.
TEST(Soak, EveryModeThroughLevelEndsSavesAndRestarts)
{
    TempFolder folder;
    linkRunData(folder);
    const ToolRun run = runTool("soak", "--fps 10 3");
    EXPECT_EQ(run.code, 0) << run.all();
    for (const char* mode : { "quest", "puzzle", "action", "cube" }) {
        const std::regex figures(std::string("soak ") + mode +
                                 R"(: [0-9.]+ simulated minutes, [1-9][0-9]* level ends \([0-9]+ won\), [1-9][0-9]* moves, )"
                                 R"([1-9][0-9]* saves, [1-9][0-9]* restarts, [0-9]+ game overs, 0 invariant failures, )"
                                 R"(0 resume mismatches, 0 dead ends\n)");
        EXPECT_TRUE(std::regex_search(run.out, figures)) << mode << "\n" << run.out;
    }
}
