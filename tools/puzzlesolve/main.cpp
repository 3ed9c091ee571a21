// puzzlesolve [--max-depth D] [--write SCRIPT] MAP
// Proves a puzzle level solvable: searches every move with the game's own
// rules for a shortest way to clear the board, prints it with the
// branching of the search, and can store it as a fieldsim script.
// Run in the run folder: the board's tuning comes from "data\common.ini".
// Exit codes: 0 solved, 1 no solution within the depth, 2 bad arguments
// or map.

#include "platform/paths.h"
#include "tools/common/arguments.h"
#include "game/board/puzzle_search.h"
#include "tools/puzzlesolve/solution_script.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr const char* USAGE = "usage: puzzlesolve [--max-depth D] [--write SCRIPT] MAP";
constexpr int DEFAULT_DEPTH = 16;

struct Options {
    int maxDepth = DEFAULT_DEPTH;
    std::string script;
    std::string map;
};

int fail(const std::string& message)
{
    std::fprintf(stderr, "puzzlesolve: %s\n", message.c_str());
    return 2;
}

bool parseArguments(int argc, char** argv, Options& options, std::string& problem)
{
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--max-depth" && hasValue) {
            if (!tools::parseBoundedInt(argv[++i], 1, 1000, options.maxDepth))
                return problem = std::string("bad depth ") + argv[i], false;
        } else if (argument == "--write" && hasValue) {
            options.script = argv[++i];
        } else if (argument.rfind("--", 0) == 0 || !options.map.empty()) {
            return problem = "unexpected argument " + argument, false;
        } else {
            options.map = argument;
        }
    }
    if (options.map.empty())
        return problem = USAGE, false;
    return true;
}

void printResult(const SearchResult& result, double seconds)
{
    if (result.solved) {
        std::printf("solved in %zu moves:", result.solution.size());
        for (const PuzzleMove& move : result.solution)
            std::printf(" %d-%d", move.first, move.second);
        std::printf("\n");
    } else {
        std::printf("no solution\n");
    }
    std::printf("branching: start %d, mean %.2f over %ld boards; %ld boards seen; %.2f s\n", result.startBranching,
                result.meanBranching, result.boardsSearched, result.boardsSeen, seconds);
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    std::string problem;
    if (!parseArguments(argc, argv, options, problem))
        return fail(problem);
    std::vector<unsigned char> bytes;
    LevelMap map;
    if (!platform::readWholeFile(options.map, bytes) || !decodeLevelMap(bytes, map, problem))
        return fail("map " + options.map + " is missing or damaged");
    PuzzleBoard board;
    if (!board.tuned())
        return fail("the tuning in data\\common.ini is missing or damaged: run in the run folder");
    const auto began = std::chrono::steady_clock::now();
    const SearchResult result = solvePuzzle(board, map, options.maxDepth);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    printResult(result, took.count());
    if (!result.solved)
        return 1;
    if (!options.script.empty()) {
        const std::string script = solutionScript(mapFingerprint(bytes), result.solution);
        if (!platform::writeWholeFile(options.script, script.data(), script.size()))
            return fail("cannot write " + options.script);
    }
    return 0;
}
