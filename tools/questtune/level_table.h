#pragma once
// The tuning table: per quest level the runs' results summed up, and
// whether the level meets the bar the pace is held to.

#include "tools/questtune/quest_run.h"

#include <limits>
#include <string>
#include <vector>

inline constexpr int NEVER_WON = std::numeric_limits<int>::max();

// What a level's runs must come to: won in so many of a hundred runs (the
// quest's first few levels in more), the median time used within a share
// of the limit. The defaults are the person's bar.
struct TuningBar {
    int winPercent = 90;
    int openingLevels = 0;
    int openingWinPercent = 90;
    double lowestRatio = 0.40, highestRatio = 0.85;
};

struct LevelSummary {
    int level = 0;
    int limitMs = 0;
    int runs = 0, wins = 0;
    int medianMs = 0;  // median time used (a lost run counts the whole limit)
    int ninetyMs = 0;  // time within which 90 % of the runs were won, or NEVER_WON
    int medianWands = 0;
    double ratio() const { return limitMs ? static_cast<double>(medianMs) / limitMs : 0.0; }
    bool passes(const TuningBar& bar) const;
};

LevelSummary summarise(int level, const std::vector<QuestResult>& runs);
std::string tableHeader();
std::string tableRow(const LevelSummary& summary, const TuningBar& bar);
