#pragma once
// The relaxed clock's rule: a quest level that begins while the setting is
// on (PlaySettings::relaxedClock) has half as long again; a level already
// begun, and a saved board that goes on, keep the limit they had. A quest
// game that began a level so is a relaxed one, and its high-score entry is
// marked. The setting itself lives with the game's settings.

// A quest level's time limit from its map's: half as long again when
// relaxed, in whole seconds rounded up.
int questTimeLimit(int mapLimitMs, bool relaxed);
