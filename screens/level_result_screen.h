#pragma once
// What the level-complete and puzzle-solved screens share: the won level
// is concluded (the next one is due and the game saved), the title pops
// up letter by letter, and going on fades out into the next level, or
// into the quest map when that level opens a new episode.

#include "menu/letter_popup.h"
#include "screens/game_flow_screen.h"

#include <memory>

class PlayState;

class LevelResultScreen : public GameFlowScreen {
protected:
    // Raises the level (and the quest's highest level), saves, stops the music.
    static void concludeLevel(PlayState& play);
    void showTitle(const char* textKey, int x, int duration);
    // Advances the title; true once its letters have gone.
    bool titleGone(int ms);
    void drawTitle(Sprite* target) const;
    void goOn();

private:
    std::unique_ptr<LetterPopup> title_;
};

// Whether a quest level is the first of an episode after the first.
bool opensEpisode(int questLevel);
