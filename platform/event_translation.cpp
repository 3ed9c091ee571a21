// SDL events to window messages: virtual-key codes, typed characters as
// bytes of the text code page, mouse positions packed in lparam,
// activation, minimise and close; game controllers as keys.
#include "platform/code_page_text.h"
#include "platform/controller_keys.h"
#include "platform/display.h"
#include "platform/sdl_window.h"

namespace platform {
namespace {

// Letters become uppercase ASCII and digits keep their value. F1 to F12 take consecutive codes
// from 112, so F5 gives 116. Unlisted keys give 0, which translateKey drops.
unsigned virtualKey(SDL_Keycode key)
{
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<unsigned>(key - SDLK_a + 'A');
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<unsigned>(key);
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<unsigned>(112 + (key - SDLK_F1));
    switch (key) {
    case SDLK_BACKSPACE: return KEY_BACK;
    case SDLK_TAB: return KEY_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KEY_RETURN;
    case SDLK_ESCAPE: return KEY_ESCAPE;
    case SDLK_SPACE: return KEY_SPACE;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_END: return KEY_END;
    case SDLK_HOME: return KEY_HOME;
    case SDLK_LEFT: return KEY_LEFT;
    case SDLK_UP: return KEY_UP;
    case SDLK_RIGHT: return KEY_RIGHT;
    case SDLK_DOWN: return KEY_DOWN;
    case SDLK_INSERT: return 45;
    case SDLK_DELETE: return KEY_DELETE;
    // Left and right modifiers share one code each.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return KEY_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return KEY_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return KEY_MENU;
    case SDLK_PAUSE: return 19;
    default: return 0;
    }
}

void translateKey(const SDL_KeyboardEvent& key, std::deque<Message>& out)
{
    const unsigned vk = virtualKey(key.keysym.sym);
    if (vk == 0)
        return;
    const bool down = key.type == SDL_KEYDOWN;
    // A stroke is marked Alt when SDL reports Alt held, or when the key is Alt itself, so pressing
    // and releasing Alt alone also go out as system keys.
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0 || vk == KEY_MENU;
    // Only a press can be a repeat; a release never is.
    pushKeyMessages({ vk, down, down && key.repeat != 0, alt, static_cast<unsigned>(key.keysym.scancode) }, out);
}

// Window coordinates become picture pixels before packing, so a click in the letterbox packs a
// position outside the picture.
std::intptr_t pictureMousePosition(int windowX, int windowY)
{
    displayWindowToPicture(windowX, windowY);
    return packMousePosition(windowX, windowY);
}

// Only the left and right buttons are reported. Shift and Ctrl come from SDL's current keyboard
// state, not from the event.
std::uintptr_t buttonState(std::uint32_t sdlButtons)
{
    std::uintptr_t state = 0;
    if (sdlButtons & SDL_BUTTON_LMASK)
        state |= MOUSE_LBUTTON;
    if (sdlButtons & SDL_BUTTON_RMASK)
        state |= MOUSE_RBUTTON;
    const SDL_Keymod mod = SDL_GetModState();
    if (mod & KMOD_SHIFT)
        state |= MOUSE_SHIFT;
    if (mod & KMOD_CTRL)
        state |= MOUSE_CONTROL;
    return state;
}

void translateButton(const SDL_MouseButtonEvent& button, std::deque<Message>& out)
{
    const bool down = button.type == SDL_MOUSEBUTTONDOWN;
    // The window system reports every second click of a quick pair as a
    // double click instead of a press.
    const bool doubleClick = down && button.clicks >= 2 && button.clicks % 2 == 0;
    // Traced: clicks 2 gives a double click, 3 gives a plain press since 3 % 2 is 1, and 4 gives a
    // double click again.
    unsigned message;
    // Middle and extra buttons produce no message.
    if (button.button == SDL_BUTTON_LEFT)
        message = doubleClick ? MSG_LBUTTONDBLCLK : down ? MSG_LBUTTONDOWN : MSG_LBUTTONUP;
    else if (button.button == SDL_BUTTON_RIGHT)
        message = doubleClick ? MSG_RBUTTONDBLCLK : down ? MSG_RBUTTONDOWN : MSG_RBUTTONUP;
    else
        return;
    // The buttons come from SDL's present mouse state, which may differ from the state at the time
    // of the event.
    out.push_back({ message, buttonState(SDL_GetMouseState(nullptr, nullptr)), pictureMousePosition(button.x, button.y) });
}

// Every window event, including those the switch ignores, makes the next present redraw the window
// whole.
void translateWindowEvent(const SDL_WindowEvent& window, std::deque<Message>& out)
{
    // Shown, exposed, resized or moved: what the window showed may be gone.
    displayRedrawWhole();
    switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back({ MSG_ACTIVATEAPP, 1, 0 }); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: out.push_back({ MSG_ACTIVATEAPP, 0, 0 }); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    // Hiding counts as minimising and showing as restoring.
    case SDL_WINDOWEVENT_HIDDEN: out.push_back({ MSG_SIZE, SIZE_MINIMIZED, 0 }); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN: out.push_back({ MSG_SIZE, SIZE_RESTORED, 0 }); break;
    case SDL_WINDOWEVENT_CLOSE: out.push_back({ MSG_CLOSE, 0, 0 }); break;
    case SDL_WINDOWEVENT_ENTER: out.push_back({ MSG_SETCURSOR, 0, 1 }); break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: out.push_back({ MSG_DISPLAYCHANGE, 16, 0 }); break;
    default: break;
    }
}

}  // namespace

// Quitting gives the same close message as closing the window. A render reset only forces a whole
// redraw and sends nothing. All controller events go to translateController.
void translateEvent(const SDL_Event& event, std::deque<Message>& out)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: translateKey(event.key, out); break;
    case SDL_TEXTINPUT: pushTypedText(event.text.text, out); break;
    case SDL_MOUSEMOTION:
        // Motion takes its button mask from the event itself, unlike button events.
        out.push_back({ MSG_MOUSEMOVE, buttonState(event.motion.state), pictureMousePosition(event.motion.x, event.motion.y) });
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: translateButton(event.button, out); break;
    case SDL_WINDOWEVENT: translateWindowEvent(event.window, out); break;
    case SDL_QUIT: out.push_back({ MSG_CLOSE, 0, 0 }); break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: displayRedrawWhole(); break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION: translateController(event, out); break;
    default: break;
    }
}

}  // namespace platform
