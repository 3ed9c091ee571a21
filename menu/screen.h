#pragma once
// One page of the interface: a widget whose children are the controls of
// its menu file "data\menu\" + name + ".ini". Opened as a dialog it draws
// a frozen picture of the screen beneath and returns to it when closed.

#include "foundation/screen_size.h"
#include "menu/widget.h"

#include <string>
#include <string_view>

// The colour of a frame cleared before the screens draw into it.
constexpr std::uint32_t FRAME_CLEARED = 0xFF000000;

class Screen : public Widget {
public:
    ~Screen() override;
    int onCommand(Widget* child) override;
    void load(const char* file, const char* section) override;
    void draw(int offsetX, int offsetY, Sprite* target) override;
    int update(int milliseconds) override;
    int keyDown(unsigned key, std::intptr_t lparam) override;
    int keyUp(unsigned key, std::intptr_t lparam) override;
    int charInput(unsigned code, std::intptr_t lparam) override;
    int mouseMove(std::uintptr_t wparam, std::intptr_t lparam) override;

    virtual void closeDialog();
    virtual void onActivate();
    virtual void onDeactivate();
    // Stands as it does once its entrance (a fade, a slide) is over: the
    // screen was made anew beneath a dialog (ScreenManager::remakeScreens).
    virtual void skipEntrance() {}
    // Its controls stand where they are drawn and answer the mouse and the
    // keys: not while an entrance or an exit moves, fades or hides them.
    virtual bool takesInput() const { return true; }
    virtual void drawDynamic(int offsetX, int offsetY, Sprite* target);
    virtual Sprite* renderStatic(int mode);

    // Deletes the snapshot a dialog draws beneath itself.
    void dropBackground();

    // Keyboard use of the controls: Tab / Shift+Tab and the arrows move
    // the highlight among the enabled, visible buttons, check boxes and
    // sliders in screen order, Enter or Space presses the highlighted one
    // as a click would, Left and Right move a highlighted slider. True
    // when the key was used.
    bool navigateByKey(unsigned key);
    // The highlight was last moved by a key, not by the mouse.
    bool keyboardHighlight() const { return keyboardHighlight_ && current; }
    // Drops the highlight, as the mouse leaving every control does.
    void clearHighlight() { setCurrent(nullptr); }
    // Drawn into the frame, the screen covers all of it: the frame need not
    // be cleared before.
    bool drawsWholeFrame() const { return keepsStillChildren && !background; }

protected:
    // The screen's controls are drawn into the frame through the kept
    // picture while they look the same (menus that stand still).
    bool keepsStillChildren = false;

private:
    void selectByHit(int px, int py);
    void setCurrent(Widget* control);
    void moveHighlight(int direction);
    void pressHighlighted();

    bool keyboardHighlight_ = false;
};

// The menu file of a screen or a page by its name: "data\menu\NAME.ini".
std::string menuFileName(std::string_view name);

// The control for a menu file "type", or none for an unknown type.
Widget* createControl(const char* type);

// Whether a screen loaded from the menu file would have the control: the
// file lists it in "main" and gives it a known type.
bool menuFileHasControl(const char* file, const char* control);
