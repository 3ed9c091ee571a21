#pragma once
// The root of the widget tree: creates screens by name on first use and
// keeps them, makes one current, passes it the frame and the input, and
// draws the game's own mouse cursor.

#include "menu/kept_children.h"
#include "menu/screen.h"

#include <cstdint>

struct CursorShape {
    std::int32_t hotX = 0, hotY = 0;
    Sprite* picture = nullptr;
};

class ScreenManager : public Widget {
public:
    void load(const char* file, const char* section) override;
    void draw(int offsetX, int offsetY, Sprite* target) override;
    int update(int milliseconds) override;
    int keyDown(unsigned key, std::intptr_t lparam) override;
    int keyUp(unsigned key, std::intptr_t lparam) override;
    int charInput(unsigned code, std::intptr_t lparam) override;
    int mouseMove(std::uintptr_t wparam, std::intptr_t lparam) override;
    virtual std::intptr_t handleMessage(unsigned message, std::uintptr_t wparam, std::intptr_t lparam);

    Screen* openScreen(const char* screenName, bool makeCurrent);
    Screen* openDialog(const char* screenName);
    // The open screen of that name as a T: null when it is not open or not a T.
    template <class T> T* screenAs(const char* screenName) const
    {
        return dynamic_cast<T*>(findChild(screenName));
    }
    // openScreen, the screen as a T: null when it is not a T.
    template <class T> T* openScreenAs(const char* screenName, bool makeCurrent)
    {
        return dynamic_cast<T*>(openScreen(screenName, makeCurrent));
    }
    // openDialog, the dialog as a T: null when it is not a T.
    template <class T> T* openDialogAs(const char* screenName) { return dynamic_cast<T*>(openDialog(screenName)); }
    Screen* activateScreen(Widget* screen);
    // Asks for every screen to be made anew from its layout, as after a
    // change of language: before the next update or drawing the screens are
    // deleted and the current one is opened again (a dialog over the screen
    // it was opened over).
    void remakeScreens() { remakeWanted_ = true; }
    void requestQuit() { quitRequest = 1; }
    // A new screen of the class for that name; unknown names give a plain Screen.
    virtual Screen* createScreen(const char* screenName);

    Screen* currentScreen() const { return static_cast<Screen*>(current); }
    // A message came since the screens were last drawn (or they never were).
    bool messagedSinceDrawn() const { return messagedSinceDrawn_; }

    CursorShape cursors[2];
    std::int32_t mouseX = 0, mouseY = 0;
    std::int32_t mouseInside = 0;
    std::int32_t cursorShape = 0;
    std::int32_t leftButtonDown = 0, rightButtonDown = 0;
    std::int32_t quitRequest = 0;
    // Shift is held (from its key messages): Tab then goes backwards.
    bool shiftDown = false;
    // Whether the mouse is over the window's client area; the shell, the
    // headless drivers and the tests put their own answer here.
    bool (*cursorInWindow)() = nullptr;
    // The game draws its own cursor (off: the system's, the "NOTCustom"
    // setting).
    bool customCursor = true;
    // Makes the screen of each name's class; none gives plain screens.
    Screen* (*screenFactory)(const char* screenName) = nullptr;
    // The picture of the current screen's still controls (see Screen).
    KeptChildren keptChildren;

private:
    void remakeIfWanted();

    bool remakeWanted_ = false;
    bool messagedSinceDrawn_ = true;
    int systemCursorShown = -1;  // the show state last set, -1 before the first
    void showSystemCursor(bool show);
};

// The manager the start-up creates; none before it and after the shut-down.
extern ScreenManager* Screens;
