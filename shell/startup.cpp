#include "shell/startup.h"

#include "effects/effect_system.h"
#include "foundation/binary_fields.h"
#include "foundation/current_language.h"
#include "foundation/gerr.h"
#include "foundation/ini.h"
#include "foundation/player_settings.h"
#include "graphics/angle_tables.h"
#include "graphics/font.h"
#include "graphics/graph.h"
#include "menu/screen.h"
#include "menu/screen_manager.h"
#include "menu/typed_word.h"
#include "menu/ui_fonts.h"
#include "platform/locale_names.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "screens/screen_factory.h"
#include "shell/frame_clock.h"
#include "shell/logo_screen.h"
#include "game/player_names.h"
#include "game/program_state.h"
#include "game/screen_names.h"
#include "shell/runwin.h"
#include "shell/splash_screen.h"
#include "sound/bank_sound.h"
#include "sound/sound.h"
#include "sound/sound_engine.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {


// The root of every screen, from the start-up to the shut-down.
std::unique_ptr<ScreenManager> screenManager;
// The effects every screen shows, over the same span.
std::unique_ptr<EffectSystem> effectSystem;

bool cursorInShellWindow() { return platform::cursorInClient(gb_hWnd); }

// The menu files without which the player could neither name a player nor
// reach the main menu and leave it: missing or damaged, the installation
// is at fault and the game says so instead of starting into a dead end.
struct EssentialControl {
    const char* screen;
    const char* control;
};
constexpr EssentialControl kEssentials[] = { { screen_name::kMainMenu, "exit" }, { screen_name::kEditName, "edit" } };

// The menu file at fault, or none.
std::string missingEssential()
{
    for (const EssentialControl& essential : kEssentials) {
        const std::string file = menuFileName(essential.screen);
        if (!menuFileHasControl(file.c_str(), essential.control))
            return file;
    }
    return {};
}

std::intptr_t routeMessage(unsigned message, std::uintptr_t wparam, std::intptr_t lparam)
{
    return Screens ? Screens->handleMessage(message, wparam, lparam) : 0;
}

}  // namespace

Screen* createProgramScreen(const char* screenName)
{
    try {
        if (sameTextIgnoringCase(screenName, screen_name::kSplash))
            return std::make_unique<SplashScreen>().release();
        if (sameTextIgnoringCase(screenName, screen_name::kLogo))
            return std::make_unique<LogoScreen>().release();
    } catch (const std::bad_alloc&) {
        GERR_REPORT_FILE("no memory for the screen, it is not opened", screenName);
        return nullptr;
    }
    return createNamedScreen(screenName);
}

std::vector<const char*> programScreenNames()
{
    std::vector<const char*> names = screenClassNames();
    names.push_back(screen_name::kSplash);
    names.push_back(screen_name::kLogo);
    return names;
}

void restoreEffectsVolume() { SetSoundVolume(playerSettings().effectsVolume, SND_MODE_EFFECTS); }

void gameStartUp(platform::Window* window)
{
    if (const std::string missing = missingEssential(); !missing.empty()) {
        // No screens: the first frame ends the program.
        const std::string text = "The game cannot start: its file\n" + platform::resolvePath(missing) +
                                 "\nis missing or damaged. Please install the game again.";
        GERR_REPORT_FILE("essential data missing or damaged", missing.c_str());
        platform::showMessageBox(text.c_str(), "Giftfall");
        return;
    }
    fillAngleTables();
    clearTypedWord();
    frameClock.takeFrequency();
    const PlayerSettings& settings = playerSettings();
    graphInit(SCREEN_WIDTH, SCREEN_HEIGHT, 16, settings.FullScreen, window);
    graphPresent();
    SoundInit(window);
    LoadSoundBank("DATA\\SOUND\\sound.ini");
    // Names an earlier build kept in code-page bytes were typed in the
    // language the game starts in, unless that changed since.
    setEarlierNameCodePage(useLanguage(languageSetting(platform::preferredLocaleNames())).codePage);
    readCurrentPlayer();
    loadUiFonts();
    SetSoundVolume(0.0f, SND_MODE_EFFECTS);
    SetSoundVolume(settings.musicVolume, SND_MODE_MUSIC);
    readHighScores();
    frameClock.restart();
    screenManager = std::make_unique<ScreenManager>();
    Screens = screenManager.get();
    Screens->screenFactory = createProgramScreen;
    Screens->cursorInWindow = cursorInShellWindow;
    Screens->customCursor = !settings.NOTCustom;
    Screens->load("", "");
    effectSystem = std::make_unique<EffectSystem>();
    makeEffectsCurrent(effectSystem.get());
    Screens->openScreen(screen_name::kSplash, true);
}

namespace {

void clearFrame()
{
    if (BackBuffer)
        BackBuffer->FillRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, FRAME_CLEARED);
}

// Frames in a row that changed nothing on the screen.
int unchangedFrames = 0;

}  // namespace

// No screens (a start-up that could not go on): the next frame ends the
// program, so nothing rests.
int gameRestingWait()
{
    if (!Screens || unchangedFrames < RESTING_AFTER_FRAMES || Screens->messagedSinceDrawn())
        return 0;
    return frameClock.millisecondsUntil(RESTING_STEPS * UPDATE_STEP);
}

int gameFrame()
{
    frameClock.advance();
    if (!Screens)
        return 1;
    // Nothing changes between the fixed steps but by a message: without
    // either, the frame would be the last one again.
    if (!frameClock.stepDue() && !Screens->messagedSinceDrawn())
        return 0;
    // The frame is kept and drawn by graphPresent where it changed. It is
    // cleared first, before the updates (the loading screen draws during
    // them): a screen that covers the whole frame paints over the clearing,
    // and the clearing itself is drawn only where the frame changed.
    graphBeginFrame();
    clearFrame();
    while (frameClock.takeStep())
        if (Screens->update(UPDATE_STEP)) {
            graphPresent();
            return 1;
        }
    const bool messaged = Screens->messagedSinceDrawn();
    Screens->draw(0, 0, BackBuffer);
    graphPresent();
    // One change amid stillness (a time bar's next pixel) keeps the rest
    // after a frame without; a change in the frame after it (a moving
    // thing) ends it.
    if (graphFrameUnchanged() && !messaged)
        ++unchangedFrames;
    else
        unchangedFrames = !messaged && unchangedFrames >= RESTING_AFTER_FRAMES ? RESTING_AFTER_FRAMES - 1 : 0;
    return 0;
}

void gameShutDown()
{
    Screens = nullptr;
    unchangedFrames = 0;  // a later run starts awake
    screenManager.reset();
    // The effects hold sound groups and pictures: gone before sound and display.
    makeEffectsCurrent(nullptr);
    effectSystem.reset();
    if (!BackBuffer)
        return;
    graphDeleteFont(MenuFont);
    MenuFont = nullptr;
    writeHighScores();
    SoundDone();
    graphClose();
    StaticFont = DarkFont = HelpFont = ComboFont = nullptr;
    iniRelease();
    if (fileExists("fscommand\\wgame.exe"))
        openShellTarget("fscommand\\wgame.exe");
    // The game ships no "play.url": asking for a missing one would only
    // log a failure at every exit.
    if (fileExists("play.url"))
        openShellTarget("play.url");
}

ShellHooks gameHooks() { return { gameStartUp, gameFrame, gameRestingWait, gameShutDown, routeMessage }; }

void installGameHooks() { setShellHooks(gameHooks()); }
