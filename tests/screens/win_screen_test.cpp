// The celebrations after the quest and the puzzles.
#include "game/program_state.h"
#include "platform/messages.h"
#include "screens/main_menu.h"
#include "support/live_screens.h"

#include <cstring>

namespace {

using WinScreenTest = LiveScreensWithPlayer;

// For a space key, a left press and a right press: a mouse move plus 100 ms of frames must leave
// the win screen up, and then the press alone must reach the main menu.
TEST_F(WinScreenTest, AKeyOrEitherButtonLeavesMouseMovesDoNot)
{
    using namespace platform;
    struct Case {
        unsigned message;
        std::uintptr_t wparam;
    };
    for (const Case& c : { Case { MSG_KEYDOWN, 32 }, Case { MSG_LBUTTONDOWN, MOUSE_LBUTTON },
                           Case { MSG_RBUTTONDOWN, MOUSE_RBUTTON } }) {
        Screens->openScreen("winpuzzle", true);
        // Opening the screen fills every emitter slot with confetti; Clear at the end of each case
        // empties them for the next open.
        EXPECT_EQ(effects->freeEmitterSlots(), 0) << "confetti";
        Screens->handleMessage(MSG_MOUSEMOVE, 0, packMousePosition(300, 300));
        frames(100);
        EXPECT_EQ(current(), "winpuzzle");
        Screens->handleMessage(c.message, c.wparam, packMousePosition(300, 300));
        EXPECT_EQ(current(), "mainmenu") << c.message;
        effects->Clear();
    }
}

TEST_F(WinScreenTest, AfterTheQuestTheMenuFadesInAndShowsTheHighScores)
{
    for (const char* win : { "winquest", "winpuzzle" }) {
        Screens->openScreen(win, true);
        key(32);
        auto* menu = dynamic_cast<MainMenu*>(Screens->currentScreen());
        ASSERT_NE(menu, nullptr);
        // A negative time on the menu means it is still fading in.
        EXPECT_LT(menu->time, 0) << "fading in";
        frames(520);
        // After 520 ms only the quest's win has gone on to the high scores; the puzzle's win stays
        // on the main menu.
        EXPECT_EQ(current(), std::strcmp(win, "winquest") == 0 ? "highscores" : "mainmenu") << win;
        Screens->openScreen("mainmenu", true);
    }
}

}  // namespace
