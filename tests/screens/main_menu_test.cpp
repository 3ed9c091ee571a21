// The main menu and the sliding panels over the run folder's data.
#include "foundation/gerr.h"
#include "foundation/ini.h"
#include "foundation/player_settings.h"
#include "game/game_screen.h"
#include "game/program_state.h"
#include "graphics/graph.h"
#include "menu/checkbox_widget.h"
#include "menu/progress_widget.h"
#include "platform/messages.h"
#include "screens/main_menu.h"
#include "screens/panel_screen.h"
#include "sound/sound_engine.h"
#include "support/live_screens.h"

#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

namespace {

class MainMenuTest : public LiveScreensWithPlayer {
protected:
    // Opens the main menu through the screen manager with its flag set, and returns it as its own
    // class.
    MainMenu& menu() { return *dynamic_cast<MainMenu*>(Screens->openScreen("mainmenu", true)); }
    // The menu once it has faded in.
    MainMenu& shownMenu()
    {
        MainMenu& m = menu();
        // 520 ms lets the fade-in finish, since clicks made before about 540 ms are shown below to
        // do nothing.
        frames(520);
        return m;
    }
    // Opens a panel from the menu and lets it slide into place.
    PanelScreen& openPanel(const char* button)
    {
        // The menu is shown first, because the panel is opened with a click and clicks before the
        // fade-in ends are ignored.
        shownMenu();
        clickControl(button);
        frames(1000);
        auto* panel = dynamic_cast<PanelScreen*>(Screens->currentScreen());
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
};

TEST_F(MainMenuTest, AFirstStartAsksForAPlayerWithoutAWayBack)
{
    // An empty name and a player index of -1 make this the first start.
    CurrentPlayerName[0] = '\0';
    CurrentPlayer = -1;
    menu();
    // At 480 ms the menu is still fading in, and the name dialog must not open before the fade
    // ends.
    frames(480);
    EXPECT_EQ(current(), "mainmenu") << "not while fading in";
    frames(60);
    ASSERT_EQ(current(), "editname");
    Widget* cancel = Screens->currentScreen()->findChild("cancel");
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->visible, 0);
    EXPECT_EQ(cancel->enabled, 0);
    const Widget* ok = Screens->currentScreen()->findChild("ok");
    const Widget* panel = Screens->currentScreen()->findChild("panel");
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(panel, nullptr);
    // Cancel is hidden and disabled, so the OK button alone must be centred on the panel, within 2
    // pixels.
    EXPECT_NEAR(ok->x + ok->xs / 2, panel->x + panel->xs / 2, 2) << "OK alone stands in the middle";
    EXPECT_EQ(CurrentPlayer, 0);
    // The new player becomes player 0, both in memory and in profiles.ini.
    EXPECT_EQ(iniGetInt("profiles.ini", "main", "current"), 0);
}

TEST_F(MainMenuTest, ClicksCountOnlyOnceTheMenuHasFadedIn)
{
    menu();
    // The click at 400 ms is ignored. The click at 540 ms opens the options.
    frames(400);
    clickControl("options");
    frames(20);
    EXPECT_EQ(current(), "mainmenu");
    frames(120);
    clickControl("options");
    EXPECT_EQ(current(), "options");
}

TEST_F(MainMenuTest, AModeStartsAfterTheFadeAndASecondClickChangesNothing)
{
    MainMenu& m = shownMenu();
    // Only the first mode clicked is taken. The later clicks on another mode and on the options
    // change neither the chosen mode nor the screen.
    clickControl("action");
    clickControl("cube");
    clickControl("options");
    EXPECT_EQ(m.chosenMode(), &playMode(MODE_ACTION));
    frames(500);
    EXPECT_EQ(current(), "mainmenu") << "still fading to black";
    frames(40);
    ASSERT_EQ(current(), "game");
    EXPECT_EQ(dynamic_cast<GameScreen*>(Screens->currentScreen())->play().field.modeNumber(), MODE_ACTION);
}

TEST_F(MainMenuTest, ClosingTheOptionsEndsTheConfetti)
{
    shownMenu();
    // While confetti falls it takes every emitter slot, so none is free.
    ASSERT_EQ(effects->freeEmitterSlots(), 0);
    Screens->openDialog("options");
    frames(1000);
    EXPECT_EQ(effects->freeEmitterSlots(), 0) << "falling behind the panel";
    key(27);
    frames(1000);
    EXPECT_EQ(current(), "mainmenu");
    // Closing the options clears the confetti and frees all EMITTER_SLOTS slots again.
    EXPECT_EQ(effects->freeEmitterSlots(), EMITTER_SLOTS);
}

TEST_F(MainMenuTest, ConfettiFallsOnTheFirstShowingAndAfterEachGame)
{
    MainMenu& m = shownMenu();
    EXPECT_EQ(effects->freeEmitterSlots(), 0);
    // The confetti is cleared by hand, so that any that comes back after the dialog can be seen.
    effects->Clear();
    Screens->openDialog("options");
    frames(2000);
    key(27);
    frames(1000);
    EXPECT_EQ(current(), "mainmenu");
    EXPECT_EQ(effects->freeEmitterSlots(), EMITTER_SLOTS) << "not after a dialog";
    clickControl("cube");
    frames(540);
    ASSERT_NE(current(), "mainmenu") << "the game has started";
    effects->Clear();
    Screens->openScreen("mainmenu", true);
    // Returning to the menu after a game reuses the same menu object, and it starts the confetti
    // again.
    EXPECT_EQ(&m, Screens->currentScreen());
    EXPECT_EQ(effects->freeEmitterSlots(), 0) << "after a game";
}

// The confetti falls behind the menu's panel: where the panel lies the
// frame is the same with and without it, beside the panel it shows.
TEST_F(MainMenuTest, ConfettiFallsBehindThePanel)
{
    MainMenu& m = shownMenu();
    frames(1500);
    // The same frame is taken with the confetti and then without it, so any pixel that differs was
    // drawn by the confetti.
    const std::vector<std::uint16_t> withConfetti = framePixels(m);
    effects->Clear();
    const std::vector<std::uint16_t> without = framePixels(m);
    const Widget* panel = m.findChild("panel");
    ASSERT_NE(panel, nullptr);
    int beside = 0;
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            // Frame pixels are stored row by row, SCREEN_WIDTH to a row.
            const std::size_t at = static_cast<std::size_t>(y * SCREEN_WIDTH + x);
            const bool onPanel = x >= panel->x && x < panel->x + panel->xs && y >= panel->y && y < panel->y + panel->ys;
            if (onPanel)
                ASSERT_EQ(withConfetti[at], without[at]) << x << " " << y;
            else
                beside += withConfetti[at] != without[at];
        }
    // More than 100 changed pixels beside the panel show that the confetti is drawn at all, so
    // equal pixels on the panel mean it is hidden there.
    EXPECT_GT(beside, 100) << "the confetti shows beside the panel";
}

TEST_F(MainMenuTest, ThePanelSlidesInAndOutAndClosesOneUpdateAfterItIsGone)
{
    for (const char* leave : { "escape", "ok" }) {
        PanelScreen& panel = openPanel("options");
        // A panel at rest has offset 0 and no direction of motion.
        EXPECT_EQ(panel.offset(), 0.0f);
        EXPECT_EQ(panel.direction(), 0);
        if (std::strcmp(leave, "ok") == 0)
            clickControl("ok");
        else
            key(27);
        int updates = 0;
        // Steps the screens 20 ms at a time, up to 200 steps, until the panel reaches
        // PANEL_GONE_OFFSET.
        while (panel.offset() < PANEL_GONE_OFFSET && updates < 200) {
            Screens->update(20);
            ++updates;
        }
        EXPECT_EQ(panel.offset(), PANEL_GONE_OFFSET) << leave;
        // Once the panel has gone, the options screen stays for one more update, and that update
        // leaves it.
        EXPECT_EQ(current(), "options") << leave;
        Screens->update(20);
        EXPECT_EQ(current(), "mainmenu") << leave;
    }
}

TEST_F(MainMenuTest, SlidersSetTheVolumesAtOnce)
{
    PanelScreen& panel = openPanel("options");
    auto* music = dynamic_cast<ProgressWidget*>(panel.findChild("music"));
    ASSERT_NE(music, nullptr);
    music->setValue(0.35f);
    // The slider's command applies its value at once. Sound channel 1 is the one that reads it
    // back.
    panel.onCommand(music);
    EXPECT_FLOAT_EQ(GetSoundVolume(1), 0.35f);
}

TEST_F(MainMenuTest, FullScreenChangesOnlyWhenTheWindowCanTakeIt)
{
    PanelScreen& panel = openPanel("options");
    auto* box = dynamic_cast<CheckboxWidget*>(panel.findChild("fullscreen"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->checked, 0);
    // The box still shows the mode in use, so the command must do nothing and write no error log.
    panel.onCommand(box);
    EXPECT_FALSE(folder.exists("gerr.log")) << "the state it is in already: nothing to do";

    box->checked = 1;  // no window here: the switch fails
    // With no window to switch, the command fails: it clears the box, leaves mode 0 in use and
    // logs the failure.
    panel.onCommand(box);
    EXPECT_EQ(box->checked, 0);
    EXPECT_EQ(graphCurrentMode(), 0);
    // The log is closed before its file is read.
    gerrClose();
    EXPECT_NE(folder.read("gerr.log").find("full screen could not be set"), std::string::npos);
}

TEST_F(MainMenuTest, TheCursorBoxSwitchesTheGamesOwnCursor)
{
    PanelScreen& panel = openPanel("options");
    auto* box = dynamic_cast<CheckboxWidget*>(panel.findChild("custom"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->checked, 1);
    box->checked = 0;
    // Unchecking the box turns off the game's own cursor at once and sets the NOTCustom setting.
    panel.onCommand(box);
    EXPECT_FALSE(Screens->customCursor);
    EXPECT_TRUE(playerSettings().NOTCustom) << "the setting written back at exit";
}

// The box shows the setting and keeps it in game.ini at once; it counts
// from the next quest level begun.
TEST_F(MainMenuTest, TheRelaxedClockBoxShowsAndKeepsTheSetting)
{
    folder.write("game.ini", "[main]\r\nmusic=0.5\r\n");
    // The ini is released after the file is written and before anything is read back, so that the
    // values come from the file.
    iniRelease();
    for (const bool on : { false, true }) {
        playerSettings().relaxedClock = on;
        PanelScreen& panel = openPanel("options");
        auto* box = dynamic_cast<CheckboxWidget*>(panel.findChild("relaxed"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->checked, on ? 1 : 0);
        // Each pass flips the box and expects both the setting and game.ini's RelaxedClock to
        // follow it.
        box->checked = on ? 0 : 1;
        panel.onCommand(box);
        EXPECT_EQ(playerSettings().relaxedClock, !on);
        iniRelease();
        EXPECT_EQ(iniGetInt("game.ini", "main", "RelaxedClock"), on ? 0 : 1);
    }
}

// The name area, and the button beside the name that says so.
TEST_F(MainMenuTest, TheNameAreaAndThePlayersButtonOpenThePlayerSelection)
{
    for (const bool byButton : { false, true }) {
        shownMenu();
        if (byButton)
            clickControl("players");
        else
            click(500, 120);
        EXPECT_EQ(current(), "profilemenu") << byButton;
        // Escape closes the player selection, and the wait lets the menu come back before the next
        // pass.
        key(27);
        frames(500);
    }
}

// The line under the mode buttons says what the mode under the pointer or
// the keyboard's highlight is, and nothing for the other controls.
TEST_F(MainMenuTest, TheLineUnderTheModesSaysWhatTheHighlightedModeIs)
{
    MainMenu& m = shownMenu();
    const Widget* about = m.findChild("about");
    ASSERT_NE(about, nullptr);
    EXPECT_STREQ(about->text, "");
    for (const char* mode : { "quest", "puzzle", "action", "cube", "options" }) {
        SCOPED_TRACE(mode);
        const Widget& button = *m.findChild(mode);
        // The pointer rests on each button's centre. The line then shows the language file's
        // "about" entry followed by the button's name.
        hover(button.x + button.xs / 2, button.y + button.ys / 2);
        frames(20);
        const std::string key = std::string("about") + mode;
        EXPECT_STREQ(about->text, iniGetString("data\\language.ini", "game", key.c_str()));
    }
    // A Tab moves the highlight by keyboard to a control, and the line clears.
    key(platform::KEY_TAB);
    frames(20);
    ASSERT_NE(m.current, nullptr);
    EXPECT_STREQ(about->text, "") << "the keys reach a control that is no mode";
}

// The highlighted control of a screen, by name ("" for none).
std::string_view highlighted(const Screen& screen)
{
    // Returns the name only when a control is current and marked highlighted, and "" otherwise.
    return screen.current && screen.current->highlighted ? std::string_view(screen.current->name) : "";
}

TEST_F(MainMenuTest, TabWalksTheButtonsInScreenOrderAndEnterPressesLikeAClick)
{
    MainMenu& m = shownMenu();
    // Tab order from nothing highlighted: the players button, then the modes, then the options.
    const char* order[] = { "players", "quest", "puzzle", "action", "cube", "blitz", "options" };
    for (const char* name : order) {
        key(9);
        EXPECT_EQ(highlighted(m), name);
    }
    key(40);  // Down goes on like Tab
    EXPECT_EQ(highlighted(m), "scores");
    // Shift is sent as a separate key down and key up around the Tab, and while it is held the Tab
    // steps back from "scores" to "options".
    Screens->handleMessage(platform::MSG_KEYDOWN, platform::KEY_SHIFT, 1);  // Shift held: Tab goes back
    key(9);
    Screens->handleMessage(platform::MSG_KEYUP, platform::KEY_SHIFT, 1);
    EXPECT_EQ(highlighted(m), "options");
    key(13);
    frames(100);
    EXPECT_EQ(current(), "options");
    // The options opened with Enter will return to this menu.
    EXPECT_EQ(Screens->currentScreen()->returnScreen, &m);
}

TEST_F(MainMenuTest, BackwardsFromNothingStartsAtTheLastAndTheMouseTakesTheHighlightBack)
{
    MainMenu& m = shownMenu();
    // Up with nothing highlighted wraps to the last control, "exit".
    key(38);
    EXPECT_EQ(highlighted(m), "exit");
    const Widget* quest = m.findChild("quest");
    // Moving the mouse onto a button takes the highlight from the keyboard.
    Screens->handleMessage(platform::MSG_MOUSEMOVE, 0, platform::packMousePosition(quest->x + quest->xs / 2, quest->y + quest->ys / 2));
    EXPECT_EQ(highlighted(m), "quest");
    EXPECT_FALSE(m.keyboardHighlight());
    key(32);  // Space presses what the mouse highlights as well
    frames(20);
    EXPECT_EQ(current(), "questmap");
}

TEST_F(MainMenuTest, LeftAndRightMoveAHighlightedSliderByTenths)
{
    PanelScreen& panel = openPanel("options");
    // Tabs at most ten times to reach the music slider.
    for (int i = 0; i < 10 && highlighted(panel) != "music"; ++i)
        key(9);
    ASSERT_EQ(highlighted(panel), "music");
    auto* music = dynamic_cast<ProgressWidget*>(panel.findChild("music"));
    music->setValue(0.4f);
    // Right adds a tenth: 0.4 becomes 0.5, and the volume follows at once.
    key(39);
    EXPECT_FLOAT_EQ(music->value, 0.5f);
    EXPECT_FLOAT_EQ(GetSoundVolume(1), 0.5f);
    // Eight Lefts from 0.5 would take it to -0.3. The value stops at 0 after five of them.
    for (int i = 0; i < 8; ++i)
        key(37);
    EXPECT_FLOAT_EQ(music->value, 0.0f);
    EXPECT_FLOAT_EQ(GetSoundVolume(1), 0.0f);
    EXPECT_EQ(highlighted(panel), "music") << "the slider keeps the highlight";
    key(27);
    frames(1000);
    EXPECT_EQ(current(), "mainmenu") << "Escape still closes the panel";
}

// The menu's controls come from the kept picture while they look the same:
// after every change of their looks the frame equals the menu drawn whole.
class KeptMenuTest : public MainMenuTest {
protected:
    // Sends a message at the control's centre; by default it is a mouse move.
    void move(const Widget& control, unsigned message = platform::MSG_MOUSEMOVE)
    {
        Screens->handleMessage(message, 0, platform::packMousePosition(control.x + control.xs / 2, control.y + control.ys / 2));
    }
};

TEST_F(KeptMenuTest, EveryChangeOfTheControlsShowsAsIfDrawnWhole)
{
    MainMenu& m = shownMenu();
    Widget& quest = *m.findChild("quest");
    Widget& exit = *m.findChild("exit");
    // The changes build on each other in order, so each later one is made on top of the state left
    // by those before it.
    const std::pair<const char*, std::function<void()>> changes[] = {
        { "still", [] {} },
        { "the mouse over a button", [&] { move(quest); } },
        { "the button held down", [&] { move(quest, platform::MSG_LBUTTONDOWN); } },
        { "the mouse off it, still held", [&] { Screens->handleMessage(platform::MSG_MOUSEMOVE, 0, platform::packMousePosition(5, 5)); } },
        { "the player's name changed", [&] { m.findChild("name")->setText("Somebody else"); } },
        { "a button hidden", [&] { exit.visible = 0; } },
        { "a button disabled", [&] { exit.visible = 1, exit.enabled = 0; } },
        { "the highlight moved by Tab", [&] { exit.enabled = 1, key(9); } },
    };
    for (const auto& [what, change] : changes) {
        // After each change, the frame built from the kept picture must match the menu drawn from
        // scratch.
        change();
        EXPECT_EQ(framePixels(m), wholePixels(m)) << what;
    }
}

// Frames drawn only where they changed equal the frames drawn whole: the
// menu fading in under its confetti, the mouse over its buttons, a panel
// sliding over it and away, and the fade out to a game.
TEST_F(KeptMenuTest, EveryFrameDrawnWhereItChangedIsTheFrameDrawnWhole)
{
    // From here on, every frame is also drawn whole and the two are compared.
    compareFramesWithWhole();
    MainMenu& m = shownMenu();
    for (const char* name : { "quest", "action", "exit" }) {
        move(*m.findChild(name));
        frames(200);
    }
    hover(5, 5);
    frames(2000);
    clickControl("options");
    frames(1000);
    key(27);
    frames(1000);
    clickControl("action");
    frames(700);
    const FrameChecks& checks = frameChecks();
    EXPECT_EQ(checks.unlikeWhole, 0) << "first at frame " << checks.firstUnlike;
    // No frame may differ from the whole one. More frames drawn by region than drawn whole shows
    // that the regions were used at all.
    EXPECT_GT(checks.inRegions, checks.whole);
}

TEST_F(KeptMenuTest, AStillMenuIsCopiedNotDrawnAgain)
{
    MainMenu& m = shownMenu();
    const std::vector<std::uint16_t> before = framePixels(m);
    // A picture painted over behind the menu's back: its look did not
    // change, so the kept picture still shows the old one.
    Sprite* backdrop = m.findChild("background")->image;
    ASSERT_NE(backdrop, nullptr);
    // Painting the backdrop changes no control's looks, so the kept picture is still what gets
    // copied to the frame.
    backdrop->FillRect(0, 0, backdrop->nWidth, backdrop->nHeight, 0xFF00FF00);
    EXPECT_EQ(framePixels(m), before);
    EXPECT_NE(wholePixels(m), before);
    // Any change of a look draws it again.
    move(*m.findChild("quest"));
    EXPECT_NE(framePixels(m), before);
}

}  // namespace
