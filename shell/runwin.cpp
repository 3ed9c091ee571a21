#include "shell/runwin.h"

#include "foundation/game_pictures.h"
#include "foundation/game_random.h"
#include "foundation/gerr.h"
#include "foundation/player_settings.h"
#include "graphics/cursor_file.h"
#include "graphics/graph.h"
#include "graphics/image_file.h"
#include "platform/clock.h"
#include "platform/cursor.h"
#include "platform/message_box.h"
#include "platform/shell_open.h"
#include "platform/single_instance.h"
#include "platform/working_folder.h"
#include "shell/frame_pacer.h"
#include "shell/window_settings.h"

#include <algorithm>
#include <cstdio>

platform::Window* gb_hWnd = nullptr;

namespace {

int bActive = 1;
// False for a settings file that cannot be read as text: it is left as it is.
bool settingsWritable = true;

void defaultStartUp(platform::Window* window)
{
    const PlayerSettings& settings = playerSettings();
    graphInit(settings.dwScrX, settings.dwScrY, 16, settings.FullScreen, window);
}

int defaultFrame()
{
    if (BackBuffer)
        BackBuffer->FillRect(0, 0, BackBuffer->nWidth, BackBuffer->nHeight, 0);
    graphPresent();
    return 0;
}

void defaultShutDown() { graphClose(); }

ShellHooks hooks { defaultStartUp, defaultFrame, nullptr, defaultShutDown, nullptr };

// The saved size and position when they fit the desktop; the first start
// (no size yet) takes the largest whole multiple of the picture that fits.
void placeWindow()
{
    PlayerSettings& settings = playerSettings();
    const WindowPlacement placed =
        fitWindowPlacement({ settings.dwPosX, settings.dwPosY, settings.dwScrX, settings.dwScrY },
                           platform::screenWidth(), platform::screenHeight(), platform::fitsOnADisplay);
    settings.dwPosX = placed.x;
    settings.dwPosY = placed.y;
    settings.dwScrX = placed.width;
    settings.dwScrY = placed.height;
}

// The size the window has as a window, to be written back at the end.
void rememberWindowSize()
{
    const platform::Rect windowed = platform::windowedClientRect(gb_hWnd);
    if (windowed.width() > 0 && windowed.height() > 0) {
        playerSettings().dwScrX = windowed.width();
        playerSettings().dwScrY = windowed.height();
    }
}

// The settings the game changes as it runs, as they now stand: the values
// read at entry where nothing changed them.
void writeSettingsBack()
{
    if (!settingsWritable)
        return;
    if (graphCurrentMode() >= 0)
        playerSettings().FullScreen = graphCurrentMode();  // as switched in the game
    if (writePlayerSettings(kKeptAtExit) == SettingsWrite::failed)
        GERR_REPORT_FILE("window settings and volumes not written", platform::kSettingsFile);
}

std::intptr_t forward(const platform::Message& message)
{
    if (hooks.handleMessage)
        hooks.handleMessage(message.message, message.wparam, message.lparam);
    return platform::defaultWindowProc(message);
}

std::intptr_t windowProc(unsigned message, std::uintptr_t wparam, std::intptr_t lparam)
{
    const platform::Message m { message, wparam, lparam };
    switch (message) {
    case platform::MSG_DESTROY:
        rememberWindowSize();
        platform::postQuitMessage(0);
        gb_hWnd = nullptr;
        return platform::defaultWindowProc(m);
    case platform::MSG_SIZE:
        bActive = (wparam == platform::SIZE_MINIMIZED || wparam == platform::SIZE_MAXHIDE) ? 0 : 1;
        return platform::defaultWindowProc(m);
    case platform::MSG_ACTIVATEAPP:
        bActive = wparam ? 1 : 0;
        if (hooks.handleMessage)
            hooks.handleMessage(message, wparam, lparam);
        return 0;
    case platform::MSG_ERASEBKGND: return 0;
    case platform::MSG_SETCURSOR: return platform::applyWindowCursor() ? 1 : platform::defaultWindowProc(m);
    case platform::MSG_DISPLAYCHANGE:
        loadWindowCursor();
        return platform::defaultWindowProc(m);
    case platform::MSG_SYSKEYUP:
        if (wparam == platform::KEY_RETURN && (lparam & platform::KEY_CONTEXT_ALT)) {
            PlayerSettings& settings = playerSettings();
            if (graphInit(settings.dwScrX, settings.dwScrY, 16, settings.FullScreen ? 0 : 1, gb_hWnd) == 0)
                settings.FullScreen = !settings.FullScreen;
        }
        return platform::defaultWindowProc(m);
    default: return forward(m);
    }
}

// Messages are handled as they come; a frame is drawn when the pacer says
// one is due (at most one per display refresh) and the game has nothing
// to wait for, and between frames the loop sleeps until a message comes
// or the next frame is due.
void messageLoop()
{
    FramePacer pacer;
    platform::Message message;
    while (message.message != platform::MSG_QUIT && gb_hWnd) {
        if (platform::peekMessage(message)) {
            platform::dispatchMessage(message);
        } else if (!bActive) {
            platform::waitMessage();
        } else if (const int wait = std::max(pacer.millisecondsUntilDue(), hooks.restingWait ? hooks.restingWait() : 0);
                   wait > 0) {
            platform::waitMessageFor(wait);
        } else {
            pacer.frameStarted();
            if (hooks.frame && hooks.frame())
                platform::dispatchMessage({ platform::MSG_CLOSE, 0, 0 });
        }
    }
}

// The window icon: one of the game's own pictures, when it is there.
void setIcon()
{
    const char* file = pictureName(GamePicture::Icon);
    auto image = imageCreateByName(file);
    if (!image || image->Load(file) != 0 || image->width <= 0)
        return;
    const int w = std::abs(image->width), h = std::abs(image->height);
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(w) * h, 0);
    image->GetFrame(reinterpret_cast<std::uint8_t*>(argb.data()), 0, 4, w * 4, 8, 8, 8, 0, 16, 8, 0, 0, w, h);
    std::vector<std::uint8_t> alpha(argb.size(), 255);
    image->GetChannel(alpha.data(), 0, 1, w, 8, 0, w, h);
    if (image->bitsPerPixel == 32)
        for (std::size_t i = 0; i < argb.size(); ++i)
            argb[i] |= static_cast<std::uint32_t>(alpha[i]) << 24;
    else
        for (std::uint32_t& p : argb)
            p |= 0xFF000000u;
    platform::setWindowIcon(gb_hWnd, argb.data(), w, h);
}

// Said on standard error, where the player who started it sees it, and in
// the error log.
void tellStart(const char* text)
{
    std::fprintf(stderr, "giftfall: %s\n", text);
    GERR_REPORT(text);
}

// Whether this start is the game that runs: a second start of the player's
// running copy brings it to the front and ends; a copy that does not
// answer, or a name held by something else, does not keep the game from
// starting.
bool claimTheGame()
{
    switch (platform::claimSingleInstance(playerSettings().WinName.c_str())) {
    case platform::InstanceClaim::Forwarded: return false;
    case platform::InstanceClaim::Unanswered:
        tellStart("a running copy of the game did not answer within a second; this one starts as well");
        return true;
    case platform::InstanceClaim::Foreign:
        tellStart("the game's running-copy guard is held by something else; the game starts without it");
        return true;
    default: return true;
    }
}

}  // namespace

void setShellHooks(const ShellHooks& newHooks) { hooks = newHooks; }

void loadWindowCursor()
{
    platform::destroyWindowCursor();
    FileBlock block;
    CursorImage cursor;
    if (fileLoad(GAME_CURSOR_FILE, block) != 0)
        return;  // the system's arrow
    if (parseCursorFile(block, cursor))
        platform::setWindowCursorImage(cursor.pixels.data(), cursor.width, cursor.height, cursor.hotX, cursor.hotY);
    else
        GERR_REPORT_FILE("damaged cursor, the system's arrow used", GAME_CURSOR_FILE);
}

void openShellTarget(const char* url)
{
    platform::minimizeWindow(gb_hWnd);
    GERR_CHECK(((unsigned)platform::shellOpen(url)) < 32);
}

int runGame()
{
    bActive = 1;
    settingsWritable = readPlayerSettings();
    gameRandom.seed(platform::tickCount());
    if (!platform::videoAvailable()) {
        platform::showMessageBox("no display to open the window on.", "Giftfall");
        return 1;
    }
    placeWindow();
    if (!claimTheGame())
        return 0;
    const PlayerSettings& settings = playerSettings();
    GERR_CHECK(!(gb_hWnd = platform::createWindow(settings.WinName.c_str(), settings.dwPosX, settings.dwPosY,
                                                  settings.dwScrX, settings.dwScrY, windowProc)));
    setIcon();
    if (hooks.startUp)
        hooks.startUp(gb_hWnd);
    loadWindowCursor();
    messageLoop();
    writeSettingsBack();
    if (hooks.shutDown)
        hooks.shutDown();
    platform::destroyWindow(gb_hWnd);
    gb_hWnd = nullptr;
    platform::destroyWindowCursor();
    platform::releaseSingleInstance();
    return 0;
}
