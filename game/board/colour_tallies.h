#pragma once
// The gifts of each ordinary colour that the clearings since the last
// scoring step took: the scorer gives a gem for a large tally.

#include "game/board/gift.h"

#include <array>

struct ColourTallies {
    std::array<int, ORDINARY_COLOURS> colourTally {};
    std::array<int, ORDINARY_COLOURS> colourMean {};  // their mean centre, x + 1000 * y
};
