#pragma once
// The player's settings the game keeps: one object for the whole program,
// read from "game.ini" at start-up (readGameSettings) and written in one
// place (writeGameSettings, one IniBatch). The options and pause panels bind
// their controls to it through one table (screens/setting_controls.h), and
// the play state reads it through the board's PlaySettings. The window,
// full screen, cursor and volumes are the shell's (shell/runwin.cpp), the
// language foundation/current_language.h's.

#include "game/board/play_settings.h"

struct Settings final : PlaySettings {
    // [main] RelaxedClock=1; absent, or any other value, is off. Kept in
    // the file at once when the options change it.
    bool relaxed = false;
    // Not in game.ini: the player's record keeps it ("tips off"), read and
    // written with the player's game; on for a new player.
    bool tips = true;

    bool relaxedClock() const override { return relaxed; }
    bool showTips() const override { return tips; }
    void setShowTips(bool on) override { tips = on; }
};

// The program's settings.
Settings& gameSettings();

// The settings "game.ini" keeps, into the program's; a file that cannot be
// read as text gives the defaults.
void readGameSettings();
// Writes the settings "game.ini" keeps in one batch; true when the file is
// in place. A file that is no text is left as it is (true: nothing to do).
[[nodiscard]] bool writeGameSettings();

// Sets the relaxed clock and keeps it at once; a write that fails is logged
// once and the setting still holds for this run.
void setRelaxedClock(bool on);
