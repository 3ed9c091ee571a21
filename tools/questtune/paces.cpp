#include "tools/questtune/paces.h"

#include <array>

namespace {

// A newcomer looks at the board for about five seconds, takes the first
// move noticed (any of the board's moves, no weighing, no looking ahead),
// and remembers the wands only when the clock runs low. The first episode
// is won in four runs of five, its first levels almost always, however
// much of the clock that takes.
constexpr QuestPace NEWCOMER_PLAY {
    .moveEveryMs = 5000, .glance = 1, .patience = 0, .endgameCells = 0, .wandsInLastMs = 15000
};
constexpr TuningBar NEWCOMER_BAR {
    .winPercent = 80, .openingLevels = 3, .openingWinPercent = 95, .lowestRatio = 0.0, .highestRatio = 1.0
};

const std::array<NamedPace, 2> PACES { {
    { "person", QuestPace {}, TuningBar {} },
    { "newcomer", NEWCOMER_PLAY, NEWCOMER_BAR },
} };

}  // namespace

const NamedPace* findPace(std::string_view name)
{
    for (const NamedPace& pace : PACES)
        if (name == pace.name)
            return &pace;
    return nullptr;
}

std::string paceNames()
{
    std::string names;
    for (const NamedPace& pace : PACES) {
        if (!names.empty())
            names += '|';
        names += pace.name;
    }
    return names;
}
