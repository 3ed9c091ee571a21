#pragma once
// The relaxed clock: one setting for the whole program, kept in "game.ini"
// ([main] RelaxedClock=1; absent, or any other value, is off). A quest
// level that begins while it is on has half as long again; a level already
// begun, and a saved board that goes on, keep the limit they had. A quest
// game that began a level so is a relaxed one, and its high-score entry is
// marked.

extern bool RelaxedClock;

// A quest level's time limit from its map's: half as long again when
// relaxed, in whole seconds rounded up.
int questTimeLimit(int mapLimitMs, bool relaxed);

// The setting from "game.ini"; off when the file cannot be read as text.
void readRelaxedClock();
// Sets it and writes it at once (a file that is no text is left as it is).
void setRelaxedClock(bool on);
