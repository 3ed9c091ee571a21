/*
 * Owns the screens as children, each made by name on its first open and then kept, and makes one
 * of them current. Frames, updates, platform messages and mouse positions all go to that one. A
 * dialog is a screen opened over another with a snapshot of it. A remake request waits for the
 * start of the next update or draw, so one asked for during input does not delete the screen
 * handling it. The game's cursor is drawn last, over the screen.
 */
#include "menu/screen_manager.h"

#include "foundation/game_pictures.h"
#include "foundation/gerr.h"
#include "graphics/graph.h"
#include "menu/typed_word.h"
#include "platform/messages.h"

#include <new>
#include <string>

ScreenManager* Screens = nullptr;

void ScreenManager::load(const char*, const char*)
{
    // Each cursor is drawn with its hot spot on the mouse position: 19, 19 into the picture for
    // the first and 13, 13 for the second.
    cursors[0] = { 19, 19, graphLoadSprite(pictureName(GamePicture::CustomCursor), nullptr, 0) };
    cursors[1] = { 13, 13, graphLoadSprite(pictureName(GamePicture::MagicWand), nullptr, 0) };
}

void ScreenManager::showSystemCursor(bool show)
{
    // systemCursorShown starts at -1, which matches neither state, so the first call always
    // reaches the platform.
    if (systemCursorShown == static_cast<int>(show))
        return;
    systemCursorShown = show;
    platform::showSystemCursor(show);
}

void ScreenManager::remakeIfWanted()
{
    if (!remakeWanted_)
        return;
    remakeWanted_ = false;
    const Screen* now = currentScreen();
    // The names are copied before the screens holding them are deleted.
    const std::string name = now ? now->name : "";
    const std::string beneath = now && now->returnScreen ? now->returnScreen->name : "";
    current = nullptr;
    while (firstChild)
        deleteChild(firstChild);
    if (beneath.empty()) {
        openScreen(name.c_str(), true);
        return;
    }
    if (Screen* under = openScreen(beneath.c_str(), true))
        under->skipEntrance();
    openDialog(name.c_str());
}

void ScreenManager::draw(int offsetX, int offsetY, Sprite* target)
{
    remakeIfWanted();
    messagedSinceDrawn_ = false;
    if (current)
        current->draw(offsetX, offsetY, target);
    if (!mouseInside)
        return;
    // Shape 1 selects the second cursor; any other value selects the first.
    const CursorShape& shape = cursors[cursorShape == 1 ? 1 : 0];
    if (shape.picture && target)
        target->Draw(mouseX - shape.hotX, mouseY - shape.hotY, shape.picture, OP_ALPHA, 0);
    else
        showSystemCursor(true);
}

int ScreenManager::update(int milliseconds)
{
    remakeIfWanted();
    // Inside only when the custom cursor is on and a window test is set and reports the mouse
    // inside; otherwise the system cursor shows.
    mouseInside = customCursor && cursorInWindow && cursorInWindow() ? 1 : 0;
    showSystemCursor(mouseInside == 0);
    // A quit request returns 1 before the current screen is updated.
    if (quitRequest)
        return 1;
    return current ? current->update(milliseconds) : 0;
}

int ScreenManager::keyDown(unsigned key, std::intptr_t lparam) { return current ? current->keyDown(key, lparam) : 0; }
int ScreenManager::keyUp(unsigned key, std::intptr_t lparam) { return current ? current->keyUp(key, lparam) : 0; }
int ScreenManager::charInput(unsigned code, std::intptr_t lparam)
{
    return current ? current->charInput(code, lparam) : 0;
}

int ScreenManager::mouseMove(std::uintptr_t wparam, std::intptr_t lparam)
{
    mouseX = platform::mouseX(lparam);
    mouseY = platform::mouseY(lparam);
    return current ? current->mouseMove(wparam, lparam) : 0;
}

std::intptr_t ScreenManager::handleMessage(unsigned message, std::uintptr_t wparam, std::intptr_t lparam)
{
    using namespace platform;
    messagedSinceDrawn_ = true;
    switch (message) {
    case MSG_KEYDOWN:
        if (wparam == KEY_SHIFT)
            shiftDown = true;
        keyDown(static_cast<unsigned>(wparam), lparam);
        break;
    case MSG_KEYUP:
        if (wparam == KEY_SHIFT)
            shiftDown = false;
        keyUp(static_cast<unsigned>(wparam), lparam);
        break;
    case MSG_CHAR:
        pushTypedChar(static_cast<char>(wparam));
        charInput(static_cast<unsigned>(wparam), lparam);
        break;
    case MSG_MOUSEMOVE: mouseMove(wparam, lparam); break;
    case MSG_ACTIVATEAPP:
        shiftDown = false;  // a release while away never arrives
        break;
    case MSG_LBUTTONDOWN:
    case MSG_LBUTTONDBLCLK:
        // The position goes first, so the screen makes the control under the click current before
        // the press reaches it.
        mouseMove(wparam, lparam);
        keyDown(KEY_LBUTTON, lparam);
        leftButtonDown = 1;
        break;
    case MSG_LBUTTONUP:
        mouseMove(wparam, lparam);
        leftButtonDown = 0;
        keyUp(KEY_LBUTTON, lparam);
        break;
    case MSG_RBUTTONDOWN:
    case MSG_RBUTTONDBLCLK:
        mouseMove(wparam, lparam);
        rightButtonDown = 1;
        keyDown(KEY_RBUTTON, lparam);
        break;
    case MSG_RBUTTONUP:
        mouseMove(wparam, lparam);
        rightButtonDown = 0;
        keyUp(KEY_RBUTTON, lparam);
        break;
    default: break;
    }
    return 0;
}

Screen* ScreenManager::createScreen(const char* screenName)
{
    // A factory, when set, gives the answer alone, null included.
    if (screenFactory)
        return screenFactory(screenName);
    try {
        return new Screen;
    } catch (const std::bad_alloc&) {
        GERR_REPORT_FILE("no memory for the screen, it is not opened", screenName);
        return nullptr;
    }
}

Screen* ScreenManager::openScreen(const char* screenName, bool makeCurrent)
{
    if (!screenName || !*screenName)
        return nullptr;
    auto* screen = static_cast<Screen*>(findChild(screenName));
    if (!screen) {
        screen = createScreen(screenName);
        if (!screen)
            return nullptr;
        // Named before loading, so Screen::load keeps this name rather than taking one from the
        // file.
        copyText(screen->name, screenName);
        addChild(screen);
        screen->load(menuFileName(screenName).c_str(), "");
    }
    if (!makeCurrent)
        return screen;
    // Reopening the current screen deactivates and activates it again, which resets its children's
    // time.
    if (current)
        currentScreen()->onDeactivate();
    current = screen;
    screen->onActivate();
    return screen;
}

Screen* ScreenManager::openDialog(const char* screenName)
{
    Screen* beneath = currentScreen();
    Screen* dialog = openScreen(screenName, true);
    // Without a different screen beneath, the dialog gets no snapshot and no return screen.
    if (!dialog || !beneath || beneath == dialog)
        return dialog;
    if (!dialog->background)
        dialog->background = graphCreateSprite(SCREEN_WIDTH, SCREEN_HEIGHT, "");
    // The snapshot target is not the back buffer, so the screen beneath draws its children
    // directly rather than through the kept picture.
    beneath->draw(0, 0, dialog->background);
    dialog->returnScreen = beneath;
    return dialog;
}

Screen* ScreenManager::activateScreen(Widget* screen)
{
    // Only this manager's own screens can be made current.
    if (!screen || screen->parent != this)
        return nullptr;
    if (current)
        currentScreen()->onDeactivate();
    current = screen;
    currentScreen()->onActivate();
    return currentScreen();
}
