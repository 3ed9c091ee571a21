#pragma once
// The celebration after the last quest level ("winquest") or the last
// puzzle ("winpuzzle"): confetti falls until a key or a click leads back
// to the main menu, which after the quest shows the high scores.

#include "menu/screen.h"

enum class WinKind { Quest, Puzzles };

class WinScreen : public Screen {
public:
    explicit WinScreen(WinKind kind) : kind_(kind) { keepsStillChildren = true; }
    void onActivate() override;
    int update(int milliseconds) override;
    void draw(int offsetX, int offsetY, Sprite* target) override;
    int keyDown(unsigned key, std::intptr_t lparam) override;

private:
    WinKind kind_;
};
