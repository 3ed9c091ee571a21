#pragma once
// A game controller seen as a keyboard: the d-pad and the left stick give
// the arrow keys (the stick past a dead zone), A gives Enter, B Escape and
// Start Escape too (the game's pause key). A held direction repeats its
// key, so a held stick walks at a steady pace. Times are milliseconds
// from any start; the messages are those the keyboard gives.

#include "platform/messages.h"

#include <array>
#include <cstdint>
#include <deque>

namespace platform {

enum class PadButton { Up, Down, Left, Right, A, B, Start, Other };

// The stick's travel (of 32767) that presses a direction, and the lower
// travel below which it lets go again, so that a stick resting near the
// edge does not chatter.
constexpr int STICK_PRESS = 16000;
constexpr int STICK_RELEASE = 8000;
// A held direction first repeats after this long, then at this period.
constexpr std::uint32_t REPEAT_DELAY_MS = 400;
constexpr std::uint32_t REPEAT_PERIOD_MS = 150;

class ControllerKeys {
public:
    void button(PadButton which, bool down, std::uint32_t now, std::deque<Message>& out);
    // The left stick's position on one axis (-32768 to 32767; y grows
    // downwards).
    void stickX(int value, std::uint32_t now, std::deque<Message>& out);
    void stickY(int value, std::uint32_t now, std::deque<Message>& out);
    // The repeats due by now.
    void tick(std::uint32_t now, std::deque<Message>& out);
    // Lets go of everything held (a controller was removed).
    void releaseAll(std::deque<Message>& out);

private:
    // One arrow key, held by the d-pad, the stick or both.
    struct Direction {
        bool pad = false, stick = false;
        std::uint32_t nextRepeat = 0;
        bool held() const { return pad || stick; }
    };
    void hold(int direction, bool pad, bool down, std::uint32_t now, std::deque<Message>& out);
    void stickAxis(int value, int negative, int positive, std::uint32_t now, std::deque<Message>& out);

    std::array<Direction, 4> directions_ {};  // up, down, left, right
};

// One press or release of a key.
struct KeyStroke {
    unsigned virtualKey = 0;
    bool down = false;
    bool repeat = false;  // a press while the key was already down
    bool alt = false;     // Alt held: a system key, which types nothing
    unsigned scancode = 0;
};

// The messages of a key stroke, as the window system gives them: a key
// message (a system key with Alt), and for Enter, Escape, Tab and
// Backspace presses the character they type.
void pushKeyMessages(const KeyStroke& stroke, std::deque<Message>& out);

}  // namespace platform
