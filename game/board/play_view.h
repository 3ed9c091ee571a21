#pragma once
// What the play state, the board and the scorer ask of the screen that
// shows them: the game screen draws and opens screens; the headless driver
// records what it is asked. Everything does nothing unless a view
// overrides it.

#include "effects/tip.h"
#include "sound/sound_names.h"

#include <string>
#include <string_view>

struct PlayMode;

class PlayView {
public:
    virtual ~PlayView() = default;
    // Everything on the screen is to be drawn anew.
    virtual void redrawAll() {}
    // A level's map was loaded: its background picture is to be made.
    virtual void rebuildLevelBackground() {}
    // The widgets of a mode shown, the others hidden.
    virtual void showModeWidgets(const PlayMode&) {}
    // Level, lives, score and wands changed.
    virtual void showNumbers() {}
    // The tutorial popup for a tip, pointing at (x, y); true when it opened.
    virtual bool openTutorial(Tip, int, int) { return true; }
    // The game is left for a screen of its own ("mainmenu", "winpuzzle").
    virtual void openScreen(const char*) {}
    // A sound of the bank ("bonuslife", "combo1" to "combo4"...).
    virtual void playSound(GameSound) {}
    virtual void stopMusic() {}
    // A combo message of a type starts (its drawing is the screen's).
    virtual void showComboMessage(int) {}
    // The wand was spent: the toggle is released and the cursor restored.
    virtual void wandSpent() {}
    // A saved game was loaded onto the board: it goes on as it was.
    virtual void gameLoaded() {}
    // A save failed (the file it could not write): said once a game.
    virtual void savingFailed(const std::string&) {}
    // The level's goal was met or its time ran out.
    virtual void levelEnded(bool) {}
    // Input counts only while the screen is active and not leaving.
    virtual bool acceptsInput() const { return true; }
};
