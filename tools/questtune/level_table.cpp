/*
 * Sums up the headless runs of one quest level into a LevelSummary and prints it as a fixed-width
 * table row. The summary takes the median time, the time within which 90 % of runs were won and
 * the median wands used, then tests the win share and the time ratio against a TuningBar.
 */
#include "tools/questtune/level_table.h"

#include <algorithm>
#include <cstdio>

namespace {

// The value below which the given share of the values lies.
int quantile(std::vector<int> values, double share)
{
    // An empty list gives 0 rather than reading past the end.
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Rounds to the nearest rank: with 5 values and share 0.5 the index is 2.5 truncated to 2, the
    // middle; with 4 values it is 2, the upper middle.
    const auto k = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(k, values.size() - 1)];
}

double seconds(int ms) { return ms / 1000.0; }

}  // namespace

bool LevelSummary::passes(const TuningBar& bar) const
{
    // With openingLevels 0 no level uses the opening percentage.
    const int percent = level <= bar.openingLevels ? bar.openingWinPercent : bar.winPercent;
    // Compares in integers: 18 wins of 20 at 90 % gives 1800 >= 1800 and passes.
    return runs > 0 && wins * 100 >= runs * percent && ratio() >= bar.lowestRatio && ratio() <= bar.highestRatio;
}

LevelSummary summarise(int level, const std::vector<QuestResult>& runs)
{
    LevelSummary summary;
    summary.level = level;
    summary.runs = static_cast<int>(runs.size());
    std::vector<int> used, wonIn, wands;
    for (const QuestResult& run : runs) {
        // Every run of a level is expected to share the limit, so the last run's limit stands for
        // all.
        summary.limitMs = run.limitMs;
        summary.wins += run.won;
        used.push_back(run.usedMs);
        // Lost runs sort to the top as NEVER_WON; with 20 runs the 0.9 quantile is index 17, so
        // three or more losses make it never.
        wonIn.push_back(run.won ? run.usedMs : NEVER_WON);
        wands.push_back(run.wandsUsed);
    }
    summary.medianMs = quantile(used, 0.5);
    summary.ninetyMs = quantile(wonIn, 0.9);
    summary.medianWands = quantile(wands, 0.5);
    return summary;
}

std::string tableHeader() { return "level  limit s  wins    median s  median/limit  90% won in s  wands  check\n"; }

std::string tableRow(const LevelSummary& s, const TuningBar& bar)
{
    char ninety[16] = "never";
    if (s.ninetyMs != NEVER_WON)
        std::snprintf(ninety, sizeof ninety, "%.1f", seconds(s.ninetyMs));
    char line[128];
    std::snprintf(line, sizeof line, "%5d  %7.0f  %2d/%-2d  %9.1f  %12.2f  %12s  %5d  %s\n", s.level,
                  seconds(s.limitMs), s.wins, s.runs, seconds(s.medianMs), s.ratio(), ninety, s.medianWands,
                  s.passes(bar) ? "ok" : "FAIL");
    return line;
}
