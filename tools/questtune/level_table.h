#pragma once
// The tuning table: per quest level the runs' results summed up, and
// whether the level meets the design's bar (won in 90 % of the runs, the
// median time used between 40 % and 85 % of the limit).

#include "tools/questtune/quest_run.h"

#include <limits>
#include <string>
#include <vector>

inline constexpr int NEVER_WON = std::numeric_limits<int>::max();

struct LevelSummary {
    int level = 0;
    int limitMs = 0;
    int runs = 0, wins = 0;
    int medianMs = 0;  // median time used (a lost run counts the whole limit)
    int ninetyMs = 0;  // time within which 90 % of the runs were won, or NEVER_WON
    int medianWands = 0;
    double ratio() const { return limitMs ? static_cast<double>(medianMs) / limitMs : 0.0; }
    bool passes() const;
};

LevelSummary summarise(int level, const std::vector<QuestResult>& runs);
std::string tableHeader();
std::string tableRow(const LevelSummary& summary);
