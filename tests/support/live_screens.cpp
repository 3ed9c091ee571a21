/*
 * Sets up the game's screens for tests over run data linked into a temporary folder, with fonts,
 * effects and a screen manager made current in global state, and TearDown undoes each of these.
 * frames drives the manager as the game loop does. Once compareFramesWithWhole is called, each
 * frame's back buffer is also checked against a whole picture kept through the frame record, and
 * the outcome is tallied in FrameChecks. Input is sent as the messages the screens handle, and
 * framePixels and wholePixels draw one screen both ways for comparison.
 */
#include "support/live_screens.h"

#include "foundation/game_random.h"
#include "foundation/gerr.h"
#include "foundation/ini.h"
#include "graphics/frame_record.h"
#include "game/program_state.h"
#include "graphics/angle_tables.h"
#include "menu/ui_fonts.h"
#include "platform/messages.h"
#include "platform/text_compare.h"
#include "screens/screen_factory.h"
#include "support/run_data_copy.h"

#include <cstring>
#include <filesystem>

using namespace platform;

namespace {

// Copies the sprite's rows, nWidth pixels each, into one vector, so two pictures compare as a
// whole with ==.
std::vector<std::uint16_t> pixelsOf(Sprite* target)
{
    target->Lock();
    std::vector<std::uint16_t> pixels;
    for (int y = 0; y < target->nHeight; ++y)
        pixels.insert(pixels.end(), target->row(y), target->row(y) + target->nWidth);
    return pixels;
}

}  // namespace

void LiveScreens::SetUp()
{
    iniRelease();
    GraphicsTest::SetUp();
    linkRunData(folder);
    // The random seed is fixed at 7 so that screens using gameRandom draw the same frames on every
    // run.
    gameRandom.seed(7);
    fillAngleTables();
    loadUiFonts();
    effects = std::make_unique<EffectSystem>();
    makeEffectsCurrent(effects.get());
    manager = std::make_unique<ScreenManager>();
    manager->screenFactory = createNamedScreen;
    Screens = manager.get();
}

void LiveScreens::TearDown()
{
    // The frame record drops the whole-frame sprite first, and each global is cleared before the
    // object it points to is reset.
    frameRecord().setWholeCopy(nullptr);
    Screens = nullptr;
    manager.reset();
    makeEffectsCurrent(nullptr);
    effects.reset();
    MenuFont = StaticFont = DarkFont = HelpFont = ComboFont = nullptr;
    gerrClose();
    GraphicsTest::TearDown();
    iniRelease();
}

void LiveScreens::frames(int ms)
{
    for (int t = 0; t < ms; t += 20) {
        graphBeginFrame();
        BackBuffer->FillRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, FRAME_CLEARED);
        Screens->update(20);
        Screens->draw(0, 0, BackBuffer);
        graphPresent();
        if (wholeFrame_)
            checkFrame(frameRecord().regions());
    }
}

void LiveScreens::compareFramesWithWhole()
{
    if (!wholeFrame_)
        wholeFrame_ = graphCreateSprite(SCREEN_WIDTH, SCREEN_HEIGHT, "");
    frameRecord().setWholeCopy(wholeFrame_);
    checks_ = {};
    frameCount_ = 0;
}

void LiveScreens::checkFrame(ChangedRegions& regions)
{
    ++frameCount_;
    (regions.empty() ? checks_.unchanged : regions.whole() ? checks_.whole : checks_.inRegions) += 1;
    if (pixelsOf(BackBuffer) == pixelsOf(wholeFrame_))
        return;
    // firstUnlike keeps the 1-based number of the first mismatching frame since
    // compareFramesWithWhole; later mismatches only raise unlikeWhole.
    if (checks_.unlikeWhole++ == 0)
        checks_.firstUnlike = frameCount_;
}

void LiveScreens::key(unsigned code)
{
    Screens->handleMessage(MSG_KEYDOWN, code, 1);
    Screens->handleMessage(MSG_KEYUP, code, 1 | KEY_PREVIOUS_DOWN | KEY_TRANSITION_UP);
}

void LiveScreens::hover(int x, int y) { Screens->handleMessage(MSG_MOUSEMOVE, 0, packMousePosition(x, y)); }

void LiveScreens::click(int x, int y)
{
    hover(x, y);
    Screens->handleMessage(MSG_LBUTTONDOWN, MOUSE_LBUTTON, packMousePosition(x, y));
    Screens->handleMessage(MSG_LBUTTONUP, 0, packMousePosition(x, y));
}

void LiveScreens::clickControl(const char* name)
{
    const Widget* control = Screens->currentScreen()->findChild(name);
    ASSERT_NE(control, nullptr) << name;
    click(control->x + control->xs / 2, control->y + control->ys / 2);
}

std::string_view LiveScreens::current() const { return Screens->currentScreen()->name; }

void LiveScreensWithPlayer::SetUp()
{
    LiveScreens::SetUp();
    std::strcpy(CurrentPlayerName, "Tester");
}

void LiveScreensWithPlayer::TearDown()
{
    CurrentPlayerName[0] = '\0';
    LiveScreens::TearDown();
}

std::vector<std::uint16_t> LiveScreens::framePixels(Screen& screen)
{
    if (!screen.drawsWholeFrame())
        BackBuffer->FillRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, FRAME_CLEARED);
    screen.draw(0, 0, BackBuffer);
    return pixelsOf(BackBuffer);
}

std::vector<std::uint16_t> LiveScreens::wholePixels(Screen& screen)
{
    Sprite* whole = graphCreateSprite(SCREEN_WIDTH, SCREEN_HEIGHT, "");
    whole->FillRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, FRAME_CLEARED);
    screen.draw(0, 0, whole);
    std::vector<std::uint16_t> pixels = pixelsOf(whole);
    graphDeleteSprite(whole);
    return pixels;
}
