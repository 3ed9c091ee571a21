#pragma once
// The game screen and the screens around it over the generated data of the
// run folder (linked in, only read), on a headless display with the real
// screen factory and an effect system; frames, keys and clicks as the
// window would give them.

#include "game/game_screen.h"
#include "support/live_screens.h"

#include <string_view>

class GameScreenFixture : public LiveScreens {
protected:
    // A place of the screen clear of the board and the side panel.
    static constexpr int kAsideX = 20, kAsideY = 580;

    // The game screen made current.
    GameScreen& game() { return *dynamic_cast<GameScreen*>(Screens->openScreen("game", true)); }
    // The game screen beneath the screens over it.
    GameScreen& board() { return *dynamic_cast<GameScreen*>(Screens->findChild("game")); }
    // Frames until done, at most the limit (ms); whether it is done.
    template <class Done> bool waitUntil(Done done, int limit = 10000)
    {
        for (int t = 0; t < limit && !done(); t += 20)
            frames(20);
        return done();
    }
    bool waitFor(std::string_view screenName, int limit = 10000)
    {
        return waitUntil([&] { return current() == screenName; }, limit);
    }
    void clickAside() { click(kAsideX, kAsideY); }
    // A click on the middle of a control of the current screen, where it sits.
    void clickOn(const char* controlName) { clickControl(controlName); }
    Widget* widget(const char* name) { return Screens->findChild("game")->findChild(name); }

    // The level's introduction skipped with Escape, as a player may (its
    // own tests play it through); the tip dialog that may follow is closed
    // too. The board is then in play.
    void closeIntroduction()
    {
        ASSERT_EQ(current(), "readyintro");
        key(27);
        if (current().ends_with("_dlg"))
            key(27);
        ASSERT_EQ(current(), "game");
    }
    // The tutorial tip a first board opens as it comes to rest (the first
    // move, a mode's rule) closed, when one opens.
    void closeFirstTip(GameScreen& screen)
    {
        frames(100);
        if (screen.tutorialOpen()) {
            key(27);
            frames(200);
        }
        EXPECT_FALSE(screen.tutorialOpen());
    }
    // Starts a quest level and closes its introduction (on level 1 also
    // the tutorial tip that shows the first move).
    GameScreen& playingQuest(int level)
    {
        GameScreen& screen = game();
        screen.startQuest(level);
        EXPECT_TRUE(waitFor("readyintro", 1000));
        closeIntroduction();
        closeFirstTip(screen);
        return screen;
    }
};
