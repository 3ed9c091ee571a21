// The controller's stick and d-pad as arrow keys: the dead zone, the
// release below it, holding by both, and the repeat of a held direction.
#include "platform/controller_keys.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

// "down 39", "repeat 39", "up 39" for each key message.
std::string describe(std::deque<Message>& messages)
{
    std::string text;
    for (const Message& m : messages) {
        if (m.message != MSG_KEYDOWN && m.message != MSG_KEYUP)
            continue;
        const char* kind = m.message == MSG_KEYUP ? "up" : (m.lparam & KEY_PREVIOUS_DOWN) ? "repeat" : "down";
        text += std::string(text.empty() ? "" : ", ") + kind + " " + std::to_string(m.wparam);
    }
    messages.clear();
    return text;
}

TEST(ControllerKeys, TheStickPressesPastTheDeadZoneAndLetsGoBelowTheLowerMark)
{
    struct Step {
        int x;
        const char* expected;
    };
    const Step steps[] = {
        { 10000, "" },          // inside the dead zone
        { 20000, "down 39" },   // past it: Right
        { 12000, "" },          // still held above the lower mark
        { 5000, "up 39" },      // let go
        { -32768, "down 37" },  // all the way left
        { 32767, "up 37, down 39" },
        { 0, "up 39" },
    };
    ControllerKeys keys;
    std::deque<Message> out;
    for (const Step& s : steps) {
        keys.stickX(s.x, 0, out);
        EXPECT_EQ(describe(out), s.expected) << s.x;
    }
    keys.stickY(-20000, 0, out);
    EXPECT_EQ(describe(out), "down 38") << "up the screen is negative";
}

TEST(ControllerKeys, AHeldDirectionRepeatsAfterADelayAndTheDpadAndStickShareIt)
{
    ControllerKeys keys;
    std::deque<Message> out;
    keys.button(PadButton::Down, true, 1000, out);
    keys.stickY(30000, 1100, out);  // the stick pushes the same way: one key
    EXPECT_EQ(describe(out), "down 40");
    keys.tick(1000 + REPEAT_DELAY_MS - 1, out);
    EXPECT_EQ(describe(out), "");
    keys.tick(1000 + REPEAT_DELAY_MS, out);
    EXPECT_EQ(describe(out), "repeat 40");
    keys.tick(1000 + REPEAT_DELAY_MS + REPEAT_PERIOD_MS, out);
    EXPECT_EQ(describe(out), "repeat 40");
    keys.tick(1000 + 10 * REPEAT_DELAY_MS, out);
    EXPECT_EQ(describe(out), "repeat 40") << "one repeat however late";
    keys.button(PadButton::Down, false, 6000, out);
    EXPECT_EQ(describe(out), "") << "the stick still holds it";
    keys.stickY(0, 6100, out);
    EXPECT_EQ(describe(out), "up 40");
    keys.tick(9000, out);
    EXPECT_EQ(describe(out), "");
}

}  // namespace
