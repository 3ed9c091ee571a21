// questtune [--seeds N] [--level L | --episode E] [--pace NAME] RUN_FOLDER
// Plays the quest levels of a run folder headless at a player's pace over
// several seeds and prints per level the time limit, the wins, the median
// time used and its share of the limit. The pace is a person's ("person",
// the default) or a newcomer's ("newcomer"), each with its own bar. Exits
// 0 when every level played meets the pace's bar, 1 when one does not, 2
// on wrong arguments or a missing map.

#include "game/board/episodes.h"
#include "tools/common/arguments.h"
#include "tools/questtune/paces.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct Options {
    int seeds = 20;
    int firstLevel = 1, lastLevel = QUEST_LEVELS;
    const NamedPace* pace = findPace("person");
    std::string runFolder;
};

std::string usage()
{
    return "usage: questtune [--seeds N] [--level L | --episode E] [--pace " + paceNames() + "] RUN_FOLDER";
}

int fail(const std::string& message)
{
    std::fprintf(stderr, "questtune: %s\n", message.c_str());
    return 2;
}

// The quest levels of an episode; false for no such episode.
bool episodeLevels(const char* text, Options& options)
{
    int number = 0;
    if (!tools::parseBoundedInt(text, 1, EPISODES, number))
        return false;
    for (int level = QUEST_LEVELS; level >= 1; --level)
        if (episodeOf(level).number == number)
            options.firstLevel = level;
    options.lastLevel = std::min(episodeOf(options.firstLevel).lastLevel, QUEST_LEVELS);
    return true;
}

// One option with its value; false with the reason in problem.
bool parseOption(const std::string& option, const char* value, Options& options, std::string& problem)
{
    if (option == "--seeds") {
        if (!tools::parseBoundedInt(value, 1, 1000, options.seeds))
            return problem = std::string("bad seed count ") + value, false;
    } else if (option == "--level") {
        if (!tools::parseBoundedInt(value, 1, QUEST_LEVELS, options.firstLevel))
            return problem = std::string("bad level ") + value, false;
        options.lastLevel = options.firstLevel;
    } else if (option == "--episode") {
        if (!episodeLevels(value, options))
            return problem = std::string("bad episode ") + value, false;
    } else if (!(options.pace = findPace(value))) {
        return problem = std::string("no pace ") + value + " (" + paceNames() + ")", false;
    }
    return true;
}

// The options; false with the reason in problem.
bool parseArguments(int argc, char** argv, Options& options, std::string& problem)
{
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool option = argument == "--seeds" || argument == "--level" || argument == "--episode" ||
                            argument == "--pace";
        if (option && i + 1 < argc) {
            if (!parseOption(argument, argv[++i], options, problem))
                return false;
        } else if (argument.rfind("--", 0) == 0 || !options.runFolder.empty()) {
            return problem = "unexpected argument " + argument, false;
        } else {
            options.runFolder = argument;
        }
    }
    if (options.runFolder.empty())
        return problem = usage(), false;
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
            runs.push_back(playQuestLevel(levelPath(level), level, static_cast<unsigned>(seed), options.pace->play));
            if (!runs.back().loaded)
                return fail(levelPath(level) + " is missing or damaged");
        }
        const LevelSummary summary = summarise(level, runs);
        passing += summary.passes(options.pace->bar);
        std::printf("%s", tableRow(summary, options.pace->bar).c_str());
        std::fflush(stdout);
    }
    const int played = options.lastLevel - options.firstLevel + 1;
    std::printf("questtune: %d of %d levels meet the bar\n", passing, played);
    return passing == played ? 0 : 1;
}
