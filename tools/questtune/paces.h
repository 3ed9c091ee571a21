#pragma once
// The players the tuning tool stands in for: how each plays, and the bar
// its table is held to.

#include "tools/questtune/level_table.h"
#include "tools/questtune/quest_run.h"

#include <string>
#include <string_view>

struct NamedPace {
    const char* name;
    QuestPace play;
    TuningBar bar;
};

// "person" (the default: the bar every level is tuned to) or "newcomer"
// (the first episode's bar); null for any other name.
const NamedPace* findPace(std::string_view name);
// The names, for the usage line ("person|newcomer").
std::string paceNames();
