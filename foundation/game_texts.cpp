/*
 * Reads a game text from the [game] section of GAME_TEXTS_FILE.
 */
#include "foundation/game_texts.h"

#include "foundation/ini.h"

std::string gameText(const char* key) { return iniGetString(GAME_TEXTS_FILE, "game", key); }
