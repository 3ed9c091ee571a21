/*
 * Turns controller input into keyboard messages. The direction pad and the stick become arrow keys
 * with auto-repeat, and A, B and Start become Return and Escape. Each direction keeps separate pad
 * and stick flags. A key down is sent when either one first holds the direction, and a key up when
 * neither holds it any longer. Repeats come only from tick, which needs the same millisecond clock
 * as the button and stick calls. pushKeyMessages builds the window-style lparam and adds a
 * character message for control keys.
 */
#include "platform/controller_keys.h"

namespace platform {
namespace {

// The array's order must match the enum, because one index serves both.
constexpr std::array<unsigned, 4> kArrowKeys = { KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT };
enum { kUp, kDown, kLeft, kRight };

unsigned keyOf(PadButton which)
{
    switch (which) {
    // Other buttons map to 0 and are ignored by button.
    case PadButton::A: return KEY_RETURN;
    case PadButton::B:
    case PadButton::Start: return KEY_ESCAPE;
    default: return 0;
    }
}

// Keys whose press also types a control character.
bool typesControlChar(unsigned vk)
{
    return vk == KEY_BACK || vk == KEY_TAB || vk == KEY_RETURN || vk == KEY_ESCAPE;
}

}  // namespace

void pushKeyMessages(const KeyStroke& stroke, std::deque<Message>& out)
{
    // The lparam carries a repeat count of 1 in the low bits and the scancode's low byte in bits
    // 16 to 23.
    std::intptr_t lparam = 1 | (static_cast<std::intptr_t>(stroke.scancode & 0xFF) << 16);
    if (stroke.alt)
        lparam |= KEY_CONTEXT_ALT;
    // A release marks the key as previously down and as going up. A repeat marks it as previously
    // down only.
    if (!stroke.down)
        lparam |= KEY_PREVIOUS_DOWN | KEY_TRANSITION_UP;
    else if (stroke.repeat)
        lparam |= KEY_PREVIOUS_DOWN;
    unsigned message = stroke.down ? MSG_KEYDOWN : MSG_KEYUP;
    if (stroke.alt)
        message = stroke.down ? MSG_SYSKEYDOWN : MSG_SYSKEYUP;
    out.push_back({ message, stroke.virtualKey, lparam });
    // The character message carries the virtual key as its code. With alt held, none is sent.
    if (stroke.down && !stroke.alt && typesControlChar(stroke.virtualKey))
        out.push_back({ MSG_CHAR, stroke.virtualKey, lparam });
}

// An arrow key of the controller (no scancode of a keyboard).
void pushArrow(unsigned key, bool down, bool repeat, std::deque<Message>& out)
{
    pushKeyMessages({ key, down, repeat, false, 0 }, out);
}

void ControllerKeys::button(PadButton which, bool down, std::uint32_t now, std::deque<Message>& out)
{
    switch (which) {
    case PadButton::Up: hold(kUp, true, down, now, out); break;
    case PadButton::Down: hold(kDown, true, down, now, out); break;
    case PadButton::Left: hold(kLeft, true, down, now, out); break;
    case PadButton::Right: hold(kRight, true, down, now, out); break;
    default:
        if (const unsigned key = keyOf(which))
            pushKeyMessages({ key, down, false, false, 0 }, out);
        break;
    }
}

void ControllerKeys::hold(int direction, bool pad, bool down, std::uint32_t now, std::deque<Message>& out)
{
    Direction& d = directions_[static_cast<std::size_t>(direction)];
    const bool wasHeld = d.held();
    (pad ? d.pad : d.stick) = down;
    // For example, pressing the pad's Up while the stick already holds Up sends nothing. Releasing
    // the pad while the stick still holds Up sends nothing either.
    if (d.held() == wasHeld)
        return;
    pushArrow(kArrowKeys[static_cast<std::size_t>(direction)], down, false, out);
    // The repeat timer restarts with each change, so the first repeat comes REPEAT_DELAY_MS after
    // the press.
    d.nextRepeat = now + REPEAT_DELAY_MS;
}

void ControllerKeys::stickAxis(int value, int negative, int positive, std::uint32_t now, std::deque<Message>& out)
{
    // A direction is pressed at STICK_PRESS and released only below STICK_RELEASE, so a stick
    // resting near the threshold does not flicker.
    const auto side = [&](int direction, int travel) {
        const bool held = directions_[static_cast<std::size_t>(direction)].stick;
        if (!held && travel >= STICK_PRESS)
            hold(direction, false, true, now, out);
        else if (held && travel < STICK_RELEASE)
            hold(direction, false, false, now, out);
    };
    // The negative side gets the negated value. Stick value −20000 means travel 20000 to the left
    // and −20000 to the right.
    side(negative, -value);
    side(positive, value);
}

void ControllerKeys::stickX(int value, std::uint32_t now, std::deque<Message>& out)
{
    stickAxis(value, kLeft, kRight, now, out);
}

void ControllerKeys::stickY(int value, std::uint32_t now, std::deque<Message>& out)
{
    stickAxis(value, kUp, kDown, now, out);
}

void ControllerKeys::tick(std::uint32_t now, std::deque<Message>& out)
{
    for (std::size_t i = 0; i < directions_.size(); ++i) {
        Direction& d = directions_[i];
        // Signed difference, so that the wrap of a 32-bit count does no
        // harm; one repeat at most, however late the call.
        if (d.held() && static_cast<std::int32_t>(now - d.nextRepeat) >= 0) {
            pushArrow(kArrowKeys[i], true, true, out);
            // The next repeat is timed from now, not from the missed due time, so a late tick does
            // not bring a burst of repeats.
            d.nextRepeat = now + REPEAT_PERIOD_MS;
        }
    }
}

void ControllerKeys::releaseAll(std::deque<Message>& out)
{
    for (std::size_t i = 0; i < directions_.size(); ++i)
        if (directions_[i].held()) {
            // Both flags and the timer are cleared, and an up is sent only for a held direction.
            directions_[i] = {};
            pushArrow(kArrowKeys[i], false, false, out);
        }
}

}  // namespace platform
