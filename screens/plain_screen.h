#pragma once
// A screen that only shows its file. It never traps the player: opened as
// a dialog, Escape or a click closes it; opened alone, Escape goes to the
// main menu.

#include "menu/screen.h"

class PlainScreen : public Screen {
public:
    int keyDown(unsigned key, std::intptr_t lparam) override;
};
