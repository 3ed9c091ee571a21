#pragma once
// Puts back what a run of the game leaves behind in the process, so that
// every input starts as in a fresh process whatever ran before it: the
// random generators, the current player, the player's settings and the
// tips flag, the high scores, the cached INI files, the cached directory
// listings and the error log.
// Each target calls it first.

#include "foundation/game_random.h"
#include "foundation/gerr.h"
#include "foundation/ini.h"
#include "foundation/player_settings.h"
#include "game/program_state.h"
#include "game/board/play_modes.h"
#include "game/settings.h"
#include "platform/paths.h"
#include "sound/sound_group.h"

#include <algorithm>
#include <iterator>

inline void startFromFreshState()
{
    gameRandom.seed(GameRandom::kStartState);
    sndRandom.seed(GameRandom::kStartState);
    CurrentPlayer = -1;
    CurrentPlayerName[0] = 0;
    playerSettings() = PlayerSettings {};
    gameSettings() = GameSettings {};
    for (const PlayMode& mode : playModes())
        mutableHighScoreTable(mode).fill({});
    iniRelease();
    platform::forgetDirectoryListings();
    gerrClose();
}
