#pragma once
// What the level-complete and puzzle-solved screens share: the title pops
// up letter by letter, and going on fades out into the next level, or
// into the quest map when that level opens a new episode. The play state
// concluded the level before they opened.

#include "menu/letter_popup.h"
#include "screens/game_flow_screen.h"

#include <memory>

class LevelResultScreen : public GameFlowScreen {
protected:
    void showTitle(const char* textKey, int x, int duration);
    // Advances the title; true once its letters have gone.
    bool titleGone(int ms);
    void drawTitle(Sprite* target) const;
    void goOn();

private:
    std::unique_ptr<LetterPopup> title_;
};
