/*
 * Drives a window through injected input and checks the messages that come out of it. Keys, text,
 * mouse buttons, window changes and a virtual controller all arrive as numbered messages with
 * wparam and lparam. The fixture creates a window, empties its queue, and destroys the window at
 * the end. Each test injects input, then reads the queue back through drain(), which filters out
 * the window's routine messages. The global received records only what reaches the window
 * procedure itself.
 */
#include "platform/code_page_text.h"
#include "platform/event_injection.h"
#include "platform/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace platform;

namespace {

// Filled by recordingProc, so it holds only messages handed to the window procedure, not those
// read with peekMessage; tests clear it before counting on it.
std::vector<Message> received;

// The window procedure given to createWindow: it records every call and handles nothing.
std::intptr_t recordingProc(unsigned message, std::uintptr_t wparam, std::intptr_t lparam)
{
    received.push_back({ message, wparam, lparam });
    return 0;
}

class WindowMessages : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_ = createWindow("giftfall test", 0, 0, 800, 600, recordingProc);
        ASSERT_NE(window_, nullptr);
        // Empties the start-up messages, so each test sees only the input it injects.
        drain();
    }
    void TearDown() override
    {
        // Uses currentWindow() rather than window_, because the close test has already destroyed
        // the window by this point.
        destroyWindow(currentWindow());
        drain();
    }
    // Everything waiting, without the window's own start-up noise.
    static std::vector<Message> drain()
    {
        // Keeps the queue's order; every message is taken off the queue, including the filtered
        // ones, and the loop ends at the first failed peek.
        std::vector<Message> taken;
        Message message;
        while (peekMessage(message))
            if (message.message != MSG_SETCURSOR && message.message != MSG_SIZE &&
                message.message != MSG_ACTIVATEAPP && message.message != MSG_DISPLAYCHANGE)
                taken.push_back(message);
        return taken;
    }
    Window* window_ = nullptr;
};

TEST_F(WindowMessages, KeysArriveAsVirtualKeyCodes)
{
    // Each code goes down and then up. Only the first and last messages are checked, so any
    // character message between them is allowed.
    for (unsigned vk : { 8u, 13u, 27u, 35u, 36u, 37u, 38u, 39u, 40u, 46u, unsigned('A'), unsigned('Z'), unsigned('0'),
                         unsigned('9') }) {
        injectKey(vk, true);
        injectKey(vk, false);
        std::vector<Message> got = drain();
        ASSERT_GE(got.size(), 2u) << vk;
        EXPECT_EQ(got.front().message, MSG_KEYDOWN) << vk;
        EXPECT_EQ(got.front().wparam, vk);
        EXPECT_EQ(got.back().message, MSG_KEYUP) << vk;
        EXPECT_EQ(got.back().wparam, vk);
        // The release is also marked in its lparam, not only by its message number.
        EXPECT_NE(got.back().lparam & KEY_TRANSITION_UP, 0);
    }
}

TEST_F(WindowMessages, ControlKeysAlsoTypeTheirCharacter)
{
    injectKey(KEY_BACK, true);
    injectKey('A', true);
    std::vector<Message> got = drain();
    // Exactly three messages: the key down for KEY_BACK, its typed character, and the key down for
    // 'A', which types nothing.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[1].message, MSG_CHAR);
    EXPECT_EQ(got[1].wparam, 8u);
    EXPECT_EQ(got[2].message, MSG_KEYDOWN);  // letters type through text input only
}

TEST_F(WindowMessages, TextBecomesBytesOfTheTextCodePageAndDropsOtherCharacters)
{
    injectText("a\xC3\xA9\xE2\x82\xAC\xD0\x96" "Z");  // a, e-acute, euro sign, Zhe, Z
    std::vector<Message> got = drain();
    // Five characters go in and four come out: the Cyrillic letter has no byte in code page 1252
    // and is dropped.
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].wparam, unsigned('a'));
    EXPECT_EQ(got[1].wparam, 0xE9u);
    EXPECT_EQ(got[2].wparam, 0x80u);
    EXPECT_EQ(got[3].wparam, unsigned('Z'));
    for (const Message& m : got)
        EXPECT_EQ(m.message, MSG_CHAR);
    // Under 1251 the Cyrillic letter gets a byte and the e-acute is the character dropped.
    platform::setTextCodePage(1251);
    injectText("\xD0\x96\xC3\xA9y");
    got = drain();
    // Restored before the asserts, so a failing ASSERT cannot leave later tests on code page 1251.
    platform::setTextCodePage(1252);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].wparam, 0xC6u);
    EXPECT_EQ(got[1].wparam, unsigned('y'));
    injectText("J\xC3\xBC\xF0\x9F\x8E\x81\t\xFFr");  // a gift emoji, a tab and a stray byte are dropped
    got = drain();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].wparam, unsigned('J'));
    EXPECT_EQ(got[1].wparam, 0xFCu);
    EXPECT_EQ(got[2].wparam, unsigned('r'));
}

TEST_F(WindowMessages, AltEnterIsASystemKeyWithTheAltContextBit)
{
    // The third argument holds Alt down, which turns the key into a system key. Exactly two
    // messages arrive, so Return with Alt types no character.
    injectKey(KEY_RETURN, true, true);
    injectKey(KEY_RETURN, false, true);
    std::vector<Message> got = drain();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].message, MSG_SYSKEYDOWN);
    EXPECT_EQ(got[1].message, MSG_SYSKEYUP);
    EXPECT_EQ(got[1].wparam, unsigned(KEY_RETURN));
    EXPECT_NE(got[1].lparam & KEY_CONTEXT_ALT, 0);
}

TEST_F(WindowMessages, MouseButtonsPackThePositionAndPairsBecomeDoubleClicks)
{
    // The x of -3 is left of the window, so mouseX must keep the sign. The y of 599 is the last
    // row of the 600-high window.
    injectMouseMotion(-3, 599);
    injectMouseButton(1, true, 10, 20);
    injectMouseButton(1, false, 10, 20);
    // The extra argument 2 makes this press arrive as a double click rather than a second button
    // down.
    injectMouseButton(1, true, 10, 20, 2);
    injectMouseButton(3, true, 10, 20);  // middle: ignored
    injectMouseButton(3, false, 10, 20);
    injectMouseButton(2, true, 799, 0);
    injectMouseButton(2, false, 799, 0);
    std::vector<Message> got = drain();
    // Six messages: the move, left down, left up, left double click, right down and right up; the
    // middle button adds none.
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[0].message, MSG_MOUSEMOVE);
    EXPECT_EQ(mouseX(got[0].lparam), -3);
    EXPECT_EQ(mouseY(got[0].lparam), 599);
    EXPECT_EQ(got[1].message, MSG_LBUTTONDOWN);
    EXPECT_EQ(got[1].lparam, packMousePosition(10, 20));
    // The y goes in the high 16 bits and the x in the low: (10, 20) packs to 20 * 65536 + 10 =
    // 1310730.
    EXPECT_EQ(got[1].lparam, 20 * 65536 + 10);
    EXPECT_EQ(got[2].message, MSG_LBUTTONUP);
    EXPECT_EQ(got[3].message, MSG_LBUTTONDBLCLK);
    EXPECT_EQ(got[4].message, MSG_RBUTTONDOWN);
    EXPECT_EQ(got[5].message, MSG_RBUTTONUP);
    EXPECT_EQ(mouseX(got[5].lparam), 799);
}

TEST_F(WindowMessages, WindowChangesBecomeActivationSizeAndClose)
{
    received.clear();
    injectWindowChange(WindowChange::Minimized);
    injectWindowChange(WindowChange::Restored);
    injectWindowChange(WindowChange::FocusLost);
    injectWindowChange(WindowChange::Close);
    std::vector<Message> got;
    Message message;
    // Read without drain(), because drain() would drop the size and activation messages this test
    // checks.
    while (peekMessage(message))
        got.push_back(message);
    ASSERT_GE(got.size(), 4u);
    EXPECT_EQ(got[0].message, MSG_SIZE);
    EXPECT_EQ(got[0].wparam, unsigned(SIZE_MINIMIZED));
    EXPECT_EQ(got[1].message, MSG_SIZE);
    EXPECT_EQ(got[1].wparam, unsigned(SIZE_RESTORED));
    EXPECT_EQ(got[2].message, MSG_ACTIVATEAPP);
    // A wparam of 0 means the application was deactivated, which is what losing focus gives.
    EXPECT_EQ(got[2].wparam, 0u);
    EXPECT_EQ(got[3].message, MSG_CLOSE);
}

TEST_F(WindowMessages, CloseByDefaultDestroysAndTheQuitMessageEndsTheQueue)
{
    received.clear();
    // The default handling of a close destroys the window, and MSG_DESTROY reaches the procedure
    // before the call returns.
    defaultWindowProc({ MSG_CLOSE, 0, 0 });
    EXPECT_EQ(currentWindow(), nullptr);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].message, MSG_DESTROY);
    postQuitMessage(0);
    Message message;
    ASSERT_TRUE(peekMessage(message));
    EXPECT_EQ(message.message, MSG_QUIT);
    // After the quit message the queue is empty.
    EXPECT_FALSE(peekMessage(message));
}

// A key message of the controller: the key, down or up, and whether it
// is a repeat.
struct PadKey {
    // The key code, taken from the message's wparam.
    unsigned key;
    bool down;
    bool repeat = false;
};

// Keeps only the key downs and key ups. A down counts as a repeat when its lparam has
// KEY_PREVIOUS_DOWN; an up never does.
std::vector<PadKey> keysOf(const std::vector<Message>& messages)
{
    std::vector<PadKey> keys;
    for (const Message& m : messages)
        if (m.message == MSG_KEYDOWN || m.message == MSG_KEYUP)
            keys.push_back({ static_cast<unsigned>(m.wparam), m.message == MSG_KEYDOWN,
                             m.message == MSG_KEYDOWN && (m.lparam & KEY_PREVIOUS_DOWN) != 0 });
    return keys;
}

TEST_F(WindowMessages, AControllerPluggedInLatePlaysAsTheKeyboard)
{
    if (!plugVirtualController())
        GTEST_SKIP() << "no virtual controllers here";
    // Discards whatever plugging the controller put on the queue.
    drain();
    // A controller button index and the keyboard key it must play as.
    struct Press {
        int button;
        unsigned key;
    };
    // A, B, Start, then the d-pad's up, down, left and right.
    for (const Press& p : { Press { 0, KEY_RETURN }, Press { 1, KEY_ESCAPE }, Press { 6, KEY_ESCAPE },
                            Press { 11, KEY_UP }, Press { 12, KEY_DOWN }, Press { 13, KEY_LEFT },
                            Press { 14, KEY_RIGHT } }) {
        // The controller reports its state when the queue is pumped.
        setVirtualControllerButton(p.button, true);
        std::vector<Message> got = drain();
        setVirtualControllerButton(p.button, false);
        const std::vector<Message> released = drain();
        // Press and release messages together, in order, so the down key must come before the up
        // key.
        got.insert(got.end(), released.begin(), released.end());
        const std::vector<PadKey> keys = keysOf(got);
        ASSERT_EQ(keys.size(), 2u) << p.button;
        EXPECT_EQ(keys[0].key, p.key);
        EXPECT_TRUE(keys[0].down);
        EXPECT_EQ(keys[1].key, p.key);
        EXPECT_FALSE(keys[1].down);
        // Enter and Escape type their character, as on the keyboard.
        const bool typed = std::any_of(got.begin(), got.end(),
                                       [&](const Message& m) { return m.message == MSG_CHAR && m.wparam == p.key; });
        // The character's wparam equals the key code, and only Return and Escape may type one.
        EXPECT_EQ(typed, p.key == KEY_RETURN || p.key == KEY_ESCAPE) << p.button;
    }
    // A stick pushed far along x reads as a single Right key down.
    setVirtualControllerStick(30000, 0);
    std::vector<PadKey> keys = keysOf(drain());
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].key, KEY_RIGHT);
    EXPECT_TRUE(keys[0].down);
    // Unplugged with the stick still pushed: the key is let go.
    unplugVirtualController();
    // Unplugging sends exactly one key message: Right let go.
    keys = keysOf(drain());
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].key, KEY_RIGHT);
    EXPECT_FALSE(keys[0].down);
}

}  // namespace
