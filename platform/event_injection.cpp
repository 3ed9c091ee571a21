/*
 * Builds SDL events by hand and pushes them onto SDL's queue, so input made by tests goes through
 * the same event translation as real input. Key, text, mouse and window events are addressed to
 * the current window's ID, or 0 when there is no window. The virtual controller lives in file
 * state: plugVirtualController attaches and opens one SDL virtual joystick, the button and stick
 * setters do nothing until it is open, and unplugging closes it, detaches it and clears the state
 * so that it can be plugged again.
 */
#include "platform/event_injection.h"

#include "platform/sdl_window.h"

#include <cstring>

namespace platform {
namespace {

// Letters map by offset to SDL's lowercase keycodes ('C' gives SDLK_a + 2). Digits keep their
// value, since SDL's digit keycodes are the characters themselves. Any unlisted code gives
// SDLK_UNKNOWN, which virtualKey in the translation turns into 0 and drops.
SDL_Keycode keycodeFor(unsigned vk)
{
    if (vk >= 'A' && vk <= 'Z')
        return static_cast<SDL_Keycode>(SDLK_a + (vk - 'A'));
    if (vk >= '0' && vk <= '9')
        return static_cast<SDL_Keycode>(vk);
    switch (vk) {
    case KEY_BACK: return SDLK_BACKSPACE;
    case KEY_TAB: return SDLK_TAB;
    case KEY_RETURN: return SDLK_RETURN;
    case KEY_ESCAPE: return SDLK_ESCAPE;
    case KEY_SPACE: return SDLK_SPACE;
    case KEY_END: return SDLK_END;
    case KEY_HOME: return SDLK_HOME;
    case KEY_LEFT: return SDLK_LEFT;
    case KEY_UP: return SDLK_UP;
    case KEY_RIGHT: return SDLK_RIGHT;
    case KEY_DOWN: return SDLK_DOWN;
    case KEY_DELETE: return SDLK_DELETE;
    // The menu key goes out as left Alt, which the translation maps back to KEY_MENU.
    case KEY_MENU: return SDLK_LALT;
    default: return SDLK_UNKNOWN;
    }
}

Uint32 windowId()
{
    SDL_Window* window = sdlWindow(currentWindow());
    return window ? SDL_GetWindowID(window) : 0;
}

}  // namespace

// The scancode is derived from the keycode, so the translated stroke carries a matching one. Left
// Alt in the modifiers makes the translation treat the stroke as a system key.
void injectKey(unsigned virtualKey, bool down, bool altHeld, bool repeat)
{
    SDL_Event event {};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = windowId();
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = keycodeFor(virtualKey);
    event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
    event.key.keysym.mod = altHeld ? KMOD_LALT : KMOD_NONE;
    SDL_PushEvent(&event);
}

void injectText(const char* utf8)
{
    SDL_Event event {};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = windowId();
    // The event was zeroed, so the last byte stays the terminator even when longer text is cut to
    // fit.
    std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    SDL_PushEvent(&event);
}

void injectMouseMotion(int x, int y)
{
    SDL_Event event {};
    // The motion state stays 0, so the message reports no mouse buttons held. Shift and Ctrl are
    // still read from SDL's live modifier state.
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = windowId();
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
}

void injectMouseButton(int button, bool down, int x, int y, int clicks)
{
    SDL_Event event {};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = windowId();
    const Uint8 sdlButtons[] = { 0, SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE };
    // Index 0 and out-of-range numbers give button 0. The translation ignores that, and it also
    // ignores the middle button.
    event.button.button = button >= 1 && button <= 3 ? sdlButtons[button] : 0;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    // The translation turns an even count on a press into a double click.
    event.button.clicks = static_cast<Uint8>(clicks);
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

void injectWindowChange(WindowChange change)
{
    SDL_Event event {};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = windowId();
    switch (change) {
    case WindowChange::FocusGained: event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED; break;
    case WindowChange::FocusLost: event.window.event = SDL_WINDOWEVENT_FOCUS_LOST; break;
    case WindowChange::Minimized: event.window.event = SDL_WINDOWEVENT_MINIMIZED; break;
    case WindowChange::Restored: event.window.event = SDL_WINDOWEVENT_RESTORED; break;
    case WindowChange::Close: event.window.event = SDL_WINDOWEVENT_CLOSE; break;
    }
    SDL_PushEvent(&event);
}

namespace {

struct VirtualController {
    int deviceIndex = -1;
    SDL_Joystick* joystick = nullptr;
};
VirtualController virtualController;

}  // namespace

bool plugVirtualController()
{
    // A second plug keeps the controller already open.
    if (virtualController.joystick)
        return true;
    // The headless window never has the focus, without which SDL holds
    // back what controllers do.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_VirtualJoystickDesc desc {};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "giftfall test controller";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0)
        return false;
    // The joystick can fail to open even after a successful attach; the result is then false.
    virtualController = { index, SDL_JoystickOpen(index) };
    return virtualController.joystick != nullptr;
}

void setVirtualControllerButton(int button, bool down)
{
    if (virtualController.joystick)
        SDL_JoystickSetVirtualButton(virtualController.joystick, button, down ? 1 : 0);
}

void setVirtualControllerStick(int x, int y)
{
    if (!virtualController.joystick)
        return;
    // Values are cast to Sint16, so they should lie between -32768 and 32767.
    SDL_JoystickSetVirtualAxis(virtualController.joystick, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x));
    SDL_JoystickSetVirtualAxis(virtualController.joystick, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y));
}

void unplugVirtualController()
{
    if (!virtualController.joystick)
        return;
    // Closed before it is detached, while the device index still names it.
    SDL_JoystickClose(virtualController.joystick);
    SDL_JoystickDetachVirtual(virtualController.deviceIndex);
    virtualController = {};
}

}  // namespace platform
