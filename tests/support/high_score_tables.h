#pragma once
// Empties the high-score table of every mode in memory (the files stay).

#include "game/board/play_modes.h"
#include "game/program_state.h"

inline void emptyHighScoreTables()
{
    for (const PlayMode& mode : playModes())
        mutableHighScoreTable(mode).fill({});
}
