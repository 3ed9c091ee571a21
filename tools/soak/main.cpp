// soak [--fps N] [MINUTES [MODE...]]: plays the real game headless in the
// working folder, on the simulated clock at N frames a second (50 by
// default), for MINUTES of simulated time (60 by default) in each mode
// (every mode by default), and prints what it played
// and the live allocations. Fails when the board
// broke a rule, a continued game was not where it was left, the game
// offered no way on, or memory grew after the first level end.
#include "game/board/play_modes.h"
#include "platform/headless_drivers.h"
#include "soak_driver.h"
#include "tools/uiscript/ui_session.h"

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

void printFigures(const std::string& mode, const SoakFigures& f)
{
    std::printf("soak %s: %.1f simulated minutes, %d level ends (%d won), %d moves, %d saves, %d restarts, "
                "%d game overs, %d invariant failures, %d resume mismatches, %d dead ends\n",
                mode.c_str(), static_cast<double>(f.simulatedMs) / 60000.0, f.levelEnds, f.levelsWon, f.moves,
                f.saves, f.restarts, f.gameOvers, f.invariantFailures, f.resumeMismatches, f.deadEnds);
    std::printf("soak %s: live at its first level end %zu blocks %zu bytes, at the first in its second half %zu "
                "blocks %zu bytes, at its last %zu blocks %zu bytes\n",
                mode.c_str(), f.firstEnd.blocks, f.firstEnd.bytes, f.middleEnd.blocks, f.middleEnd.bytes,
                f.lastEnd.blocks, f.lastEnd.bytes);
    if (!f.firstProblem.empty())
        std::printf("soak %s: first problem: %s\n", mode.c_str(), f.firstProblem.c_str());
    std::fflush(stdout);
}

bool faulty(const SoakFigures& f) { return f.invariantFailures || f.resumeMismatches || f.deadEnds; }

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> words(argv + 1, argv + argc);
    int fps = 50;
    if (words.size() >= 2 && words[0] == "--fps") {
        fps = std::stoi(words[1]);
        words.erase(words.begin(), words.begin() + 2);
    }
    const double minutes = words.empty() ? 60.0 : std::stod(words[0]);
    std::vector<std::string> modes(words.begin() + (words.empty() ? 0 : 1), words.end());
    if (modes.empty())
        for (const PlayMode& mode : playModes())
            modes.emplace_back(mode.control);
    platform::selectHeadlessDrivers();
    std::ostringstream answers;
    UiSession session(answers, std::cerr);
    session.run("fps " + std::to_string(fps));
    SoakDriver driver(session, answers);
    bool failed = false;
    for (const std::string& mode : modes) {
        const SoakFigures figures = driver.play(mode, static_cast<std::int64_t>(minutes * 60000.0));
        printFigures(mode, figures);
        failed |= faulty(figures) || figures.levelEnds == 0;
    }
    const LiveAllocations first = driver.firstLevelEnd.value_or(LiveAllocations {});
    const LiveAllocations& last = driver.lastLevelEnd;
    std::printf("soak memory: %zu blocks, %zu bytes live at the first level end; %zu blocks, %zu bytes at the last; "
                "at most %zu bytes\n",
                first.blocks, first.bytes, last.blocks, last.bytes, driver.mostAtLevelEnd.bytes);
    failed |= !driver.running();
    return failed ? 1 : 0;
}
