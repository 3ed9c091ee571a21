// Game controllers through SDL's game controller API, as keys.
#include "platform/controller_keys.h"
#include "platform/sdl_window.h"

#include <map>

namespace platform {
namespace {

// Shared state: open maps instance IDs to handles, and keys receives buttons, left-stick axes and
// ticks.
struct Controllers {
    std::map<SDL_JoystickID, SDL_GameController*> open;
    ControllerKeys keys;
};

Controllers& controllers()
{
    // The function-local static is created on first use, and stopControllers resets it by
    // assigning an empty Controllers.
    static Controllers c;
    return c;
}

// Any button not listed here, such as X or a shoulder button, still reaches keys.button as
// PadButton::Other.
PadButton padButton(Uint8 button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    default: return PadButton::Other;
    }
}

// deviceIndex is the added event's device index, but the map is keyed by instance ID because
// removal events carry that ID.
void add(int deviceIndex)
{
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller)
        return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // Opening a device that is already open gives the same instance ID, so emplace fails and the
    // first handle is kept.
    if (!controllers().open.emplace(id, controller).second)
        SDL_GameControllerClose(controller);  // already open: the count SDL keeps goes back
}

void remove(SDL_JoystickID id, std::deque<Message>& out)
{
    auto& open = controllers().open;
    const auto at = open.find(id);
    if (at == open.end())
        return;
    SDL_GameControllerClose(at->second);
    open.erase(at);
    // All held keys are released on any removal, so nothing stays pressed after a pad disappears.
    controllers().keys.releaseAll(out);
}

}  // namespace

void startControllers()
{
    // The controllers present now arrive as added devices.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void stopControllers()
{
    // Calling this without a start, or a second time, does nothing.
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        return;
    for (auto& [id, controller] : controllers().open)
        SDL_GameControllerClose(controller);
    // The state is reset after closing the handles, so the next start begins with no stale IDs and
    // fresh key state.
    controllers() = {};
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void translateController(const SDL_Event& event, std::deque<Message>& out)
{
    ControllerKeys& keys = controllers().keys;
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: add(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: remove(event.cdevice.which, out); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // The event timestamps are SDL millisecond ticks, the same clock that controllerRepeats
        // passes as SDL_GetTicks.
        keys.button(padButton(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN, event.cbutton.timestamp,
                    out);
        break;
    case SDL_CONTROLLERAXISMOTION:
        // Only the left stick reaches keys; the other axes, triggers included, are ignored.
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
            keys.stickX(event.caxis.value, event.caxis.timestamp, out);
        else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
            keys.stickY(event.caxis.value, event.caxis.timestamp, out);
        break;
    default: break;
    }
}

// Passes the current tick count to keys.tick so held input can produce messages between events.
void controllerRepeats(std::deque<Message>& out) { controllers().keys.tick(SDL_GetTicks(), out); }

}  // namespace platform
