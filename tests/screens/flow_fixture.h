#pragma once
// The level-start and level-end screens over a running game.

#include "game/game_screen_fixture.h"
#include "screens/game_flow_screen.h"

class FlowTest : public GameScreenFixture {
protected:
    template <class T> T& currentAs()
    {
        auto* screen = dynamic_cast<T*>(Screens->currentScreen());
        EXPECT_NE(screen, nullptr) << current();
        return *screen;
    }
    // A number as a text widget shows it ("1,100").
    static std::string shown(int value)
    {
        Widget text;
        text.setNumber(value);
        return text.text;
    }
    static void win(GameScreen& screen)
    {
        screen.play().fillGoal();
        screen.play().reportWon();
    }
    static void fail(GameScreen& screen)
    {
        screen.play().field.setTimeLeft(0);
        screen.play().reportFailed();
    }
    // Frames until the current screen's controls have come down.
    void waitForControls()
    {
        const auto& dialog = currentAs<GameFlowScreen>();
        ASSERT_TRUE(waitUntil([&] { return dialog.dropIn().inPlace(); }));
    }
};
