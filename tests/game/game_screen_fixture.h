#pragma once
// The game screen and the screens around it over the generated data of the
// run folder (linked in, only read), on a headless display with the real
// screen factory and an effect system; frames, keys and clicks as the
// window would give them.

#include "effects/effect_system.h"
#include "foundation/game_random.h"
#include "foundation/gerr.h"
#include "foundation/ini.h"
#include "game/game_screen.h"
#include "graphics/angle_tables.h"
#include "graphics/graphics_fixture.h"
#include "menu/screen_manager.h"
#include "menu/ui_fonts.h"
#include "platform/messages.h"
#include "screens/ready_intro_screen.h"
#include "screens/screen_factory.h"

#include <filesystem>
#include <memory>
#include <string_view>

class GameScreenFixture : public GraphicsTest {
protected:
    // A place of the screen clear of the board and the side panel.
    static constexpr int kAsideX = 20, kAsideY = 580;

    void SetUp() override
    {
        iniRelease();
        GraphicsTest::SetUp();
        std::filesystem::create_directory_symlink(std::filesystem::path(GIFTFALL_RUN_DIR) / "data",
                                                  std::filesystem::path(folder.path()) / "data");
        gameRandom.seed(7);
        fillAngleTables();
        loadUiFonts();
        effects = std::make_unique<EffectSystem>();
        makeEffectsCurrent(effects.get());
        manager = std::make_unique<ScreenManager>();
        manager->screenFactory = createNamedScreen;
        Screens = manager.get();
    }
    void TearDown() override
    {
        Screens = nullptr;
        manager.reset();
        makeEffectsCurrent(nullptr);
        effects.reset();
        MenuFont = StaticFont = DarkFont = HelpFont = ComboFont = nullptr;
        gerrClose();
        GraphicsTest::TearDown();
        iniRelease();
    }

    // The game screen made current.
    GameScreen& game() { return *dynamic_cast<GameScreen*>(Screens->openScreen("game", true)); }
    // The game screen beneath the screens over it.
    GameScreen& board() { return *dynamic_cast<GameScreen*>(Screens->findChild("game")); }
    void frames(int ms)
    {
        for (int t = 0; t < ms; t += 20) {
            Screens->update(20);
            Screens->draw(0, 0, BackBuffer);
        }
    }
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
    void key(unsigned code)
    {
        using namespace platform;
        Screens->handleMessage(MSG_KEYDOWN, code, 1);
        Screens->handleMessage(MSG_KEYUP, code, 1 | KEY_PREVIOUS_DOWN | KEY_TRANSITION_UP);
    }
    void click(int x, int y)
    {
        using namespace platform;
        Screens->handleMessage(MSG_MOUSEMOVE, 0, packMousePosition(x, y));
        Screens->handleMessage(MSG_LBUTTONDOWN, MOUSE_LBUTTON, packMousePosition(x, y));
        Screens->handleMessage(MSG_LBUTTONUP, 0, packMousePosition(x, y));
    }
    void clickAside() { click(kAsideX, kAsideY); }
    // A click on the middle of a control of the current screen, where it sits.
    void clickOn(const char* controlName)
    {
        const Widget* control = Screens->currentScreen()->findChild(controlName);
        ASSERT_NE(control, nullptr) << controlName;
        click(control->x + control->xs / 2, control->y + control->ys / 2);
    }
    std::string_view current() const { return Screens->currentScreen()->name; }
    Widget* widget(const char* name) { return Screens->findChild("game")->findChild(name); }

    // The level's introduction, its reveal waited out and then clicked
    // away; the tip dialog that may follow is closed too.
    void closeIntroduction()
    {
        ASSERT_EQ(current(), "readyintro");
        const auto* intro = dynamic_cast<const ReadyIntroScreen*>(Screens->currentScreen());
        ASSERT_TRUE(waitUntil([&] { return intro->phase() != ReadyIntroScreen::Phase::Reveal; }));
        clickAside();
        clickAside();
        if (current().ends_with("_dlg"))
            key(27);
        ASSERT_EQ(current(), "game");
    }
    // Starts a quest level and closes its introduction (on level 1 also
    // the tutorial tip that shows the first move).
    GameScreen& playingQuest(int level)
    {
        GameScreen& screen = game();
        screen.startQuest(level);
        EXPECT_TRUE(waitFor("readyintro", 1000));
        closeIntroduction();
        frames(100);
        if (screen.tutorialOpen()) {
            key(27);
            frames(200);
        }
        EXPECT_FALSE(screen.tutorialOpen());
        return screen;
    }

    TempFolder folder;
    std::unique_ptr<EffectSystem> effects;
    std::unique_ptr<ScreenManager> manager;
};
