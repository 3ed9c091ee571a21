#pragma once
// The settings the play state reads, as the game gives them to the board
// (PlaySettings): the relaxed clock, one of the player's settings
// (foundation/player_settings.h), and whether the tips show, which is not
// in the settings file but in the player's record ("tips off"), read and
// written with the player's game.

#include "foundation/player_settings.h"
#include "game/board/play_settings.h"

struct GameSettings final : PlaySettings {
    // On for a new player.
    bool tips = true;

    bool relaxedClock() const override { return playerSettings().relaxedClock; }
    bool showTips() const override { return tips; }
    void setShowTips(bool on) override { tips = on; }
};

// The game's, which every game screen's play state is given.
GameSettings& gameSettings();

// Sets the relaxed clock and keeps it in the settings file at once; a write
// that fails is logged once and the setting still holds for this run.
void setRelaxedClock(bool on);
