// questtune [--seeds N] [--level L] RUN_FOLDER
// Plays the quest levels of a run folder headless at a person's pace over
// several seeds and prints per level the time limit, the wins, the median
// time used and its share of the limit. Exits 0 when every level played
// meets the bar, 1 when one does not, 2 on wrong arguments or a missing map.

#include "tools/common/arguments.h"
#include "tools/questtune/level_table.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr const char* USAGE = "usage: questtune [--seeds N] [--level L] RUN_FOLDER";
constexpr int QUEST_LEVELS = 40;

struct Options {
    int seeds = 20;
    int firstLevel = 1, lastLevel = QUEST_LEVELS;
    std::string runFolder;
};

int fail(const std::string& message)
{
    std::fprintf(stderr, "questtune: %s\n", message.c_str());
    return 2;
}

// The options; false with the reason in problem.
bool parseArguments(int argc, char** argv, Options& options, std::string& problem)
{
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--seeds" && hasValue) {
            if (!tools::parseBoundedInt(argv[++i], 1, 1000, options.seeds))
                return problem = std::string("bad seed count ") + argv[i], false;
        } else if (argument == "--level" && hasValue) {
            if (!tools::parseBoundedInt(argv[++i], 1, QUEST_LEVELS, options.firstLevel))
                return problem = std::string("bad level ") + argv[i], false;
            options.lastLevel = options.firstLevel;
        } else if (argument.rfind("--", 0) == 0 || !options.runFolder.empty()) {
            return problem = "unexpected argument " + argument, false;
        } else {
            options.runFolder = argument;
        }
    }
    if (options.runFolder.empty())
        return problem = USAGE, false;
    return true;
}

std::string levelPath(int level) { return "data\\LEVELS\\QUEST\\level" + std::to_string(level) + ".map"; }

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    std::string problem;
    if (!parseArguments(argc, argv, options, problem))
        return fail(problem);
    std::error_code error;
    std::filesystem::current_path(options.runFolder, error);
    if (error)
        return fail("no run folder " + options.runFolder);
    std::printf("%s", tableHeader().c_str());
    int passing = 0;
    for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
        std::vector<QuestResult> runs;
        for (int seed = 1; seed <= options.seeds; ++seed) {
            runs.push_back(playQuestLevel(levelPath(level), level, static_cast<unsigned>(seed), QuestPace {}));
            if (!runs.back().loaded)
                return fail(levelPath(level) + " is missing or damaged");
        }
        const LevelSummary summary = summarise(level, runs);
        passing += summary.passes();
        std::printf("%s", tableRow(summary).c_str());
        std::fflush(stdout);
    }
    const int played = options.lastLevel - options.firstLevel + 1;
    std::printf("questtune: %d of %d levels meet the bar\n", passing, played);
    return passing == played ? 0 : 1;
}
