/*
 * Owns the display state behind the back buffer. graphInit registers the back buffer, sizes or
 * switches the window through graphSetWindow, makes the buffer's surface once from the first
 * fitting pixel-format row, and opens a renderer for the window. graphBeginFrame starts recording
 * the back buffer's drawing, and graphPresent finishes it and sends the changed regions or the
 * whole picture. graphClose forgets the record, deletes every sprite and clears the state, so the
 * mode is -1 again.
 */
#include "graphics/graph.h"

#include "graphics/frame_record.h"
#include "graphics/sprite_registry.h"
#include "platform/display.h"

Sprite* BackBuffer = nullptr;

namespace {

struct DisplayState {
    WindowHandle window = nullptr;
    // -1 until graphInit first finishes, then 0 windowed or 1 full screen; graphSetWindow treats
    // -1 as a reason to set the style.
    int currentMode = -1;
    bool displayOpen = false;
};

DisplayState state;

// The display's window while it still exists (closing it destroys it
// before the shut-down runs).
platform::Window* liveWindow()
{
    // A window that is no longer platform::currentWindow() counts as gone, so no call reaches a
    // destroyed window.
    return state.window && state.window == platform::currentWindow() ? state.window : nullptr;
}

platform::SurfaceFormat screenSurfaceFormat()
{
    return { ScreenFormat.redMask, ScreenFormat.greenMask, ScreenFormat.blueMask };
}

// Picks the first table row that passes the test and yields a back buffer.
template <typename Test>
void createBackBufferSurface(int width, int height, Test rowFits)
{
    // Stops at the end row or once a surface exists, so a second pass after success does nothing;
    // ScreenFormat is set first because graphCreateSurface builds in it.
    for (const PixelFormat* row = kPixelFormats; row->bitCount && !BackBuffer->lpSurface; ++row) {
        if (!rowFits(*row))
            continue;
        ScreenFormat = *row;
        BackBuffer->lpSurface = graphCreateSurface(width, height);
    }
}

void createBackBuffer(int width, int height, int bitsPerPixel)
{
    BackBuffer->nWidth = static_cast<std::int16_t>(width);
    BackBuffer->nHeight = static_cast<std::int16_t>(height);
    BackBuffer->setFullClip();
    const int displayBits = platform::desktopBitsPerPixel();
    const unsigned displayGreen = platform::desktopGreenMask();
    // Example: a 16-bit desktop with green mask 0x03E0, asked for 16 bits, takes the 555 row; a
    // 32-bit desktop skips this pass and the next takes 565, the first 16-bit row.
    if (displayBits == bitsPerPixel)
        createBackBufferSurface(width, height, [&](const PixelFormat& row) { return row.greenMask == displayGreen; });
    createBackBufferSurface(width, height,
                            [&](const PixelFormat& row) { return row.bitCount == std::uint32_t(bitsPerPixel); });
}

void openDisplay()
{
    if (!state.window || !BackBuffer->lpSurface)
        return;
    // Only a 5-bit green gives Rgb555; every other row is sent as Rgb565.
    const auto format = ScreenFormat.greenBits == 5 ? platform::BufferFormat::Rgb555 : platform::BufferFormat::Rgb565;
    state.displayOpen = platform::displayOpen(state.window, BackBuffer->nWidth, BackBuffer->nHeight, format);
    GERR_CHECK(!state.displayOpen);
}

}  // namespace

int graphCurrentMode() { return state.currentMode; }

WindowHandle graphWindow() { return state.window; }

int graphInit(int width, int height, int bitsPerPixel, int fullScreen, WindowHandle window)
{
    registryEnsure();
    if (!BackBuffer)
        BackBuffer = graphRegister(std::make_unique<Sprite>());
    // Compared before state.window is replaced, so a new window reopens the display.
    const bool newWindow = window != state.window;
    state.window = window;
    // The window keeps the size the player gave it; only a window without
    // one takes the buffer's.
    const platform::Rect windowed = platform::windowedClientRect(state.window);
    const bool sized = windowed.width() > 0 && windowed.height() > 0;
    const bool switched = graphSetWindow(sized ? windowed.width() : width, sized ? windowed.height() : height, fullScreen);
    // A failed switch keeps full screen only when it already was; from -1 or 0 it stays windowed.
    if (!switched)
        fullScreen = state.currentMode == 1 ? 1 : 0;
    // Made once; a later call with another size keeps the old surface.
    if (!BackBuffer->lpSurface)
        createBackBuffer(width, height, bitsPerPixel);
    // A new renderer for every mode: the old one may hold the window's
    // previous surface.
    if (newWindow || !state.displayOpen || (fullScreen ? 1 : 0) != state.currentMode)
        openDisplay();
    state.currentMode = fullScreen ? 1 : 0;
    return switched ? 0 : -1;
}

bool graphSetWindow(int width, int height, int fullScreen)
{
    const bool full = fullScreen != 0;
    if (!liveWindow())
        return !full;
    if ((full != (state.currentMode == 1) || state.currentMode == -1) &&
        !platform::setWindowFullScreen(state.window, full))
        return false;
    if (full)
        return true;  // the desktop's own resolution; the picture is scaled to fit
    int x, y;
    // From full screen or the first call the window is centred: 640x480 on a 1920x1080 screen goes
    // to 640, 300.
    if (state.currentMode != 0) {
        x = (platform::screenWidth() - width) / 2;
        y = (platform::screenHeight() - height) / 2;
    } else {
        platform::clientPosition(state.window, x, y);  // stays where the user put it
    }
    platform::moveWindow(state.window, x, y, width, height);
    return true;
}

std::unique_ptr<platform::Surface> graphCreateSurface(int width, int height)
{
    auto surface = platform::Surface::create(width, height, screenSurfaceFormat());
    if (surface)
        GRAPH_CHECK(surface->setColorKey(0, 0));
    return surface;
}

void graphBeginFrame() { frameRecord().begin(BackBuffer); }

// True only once graphPresent has finished the recording and its regions came out empty.
bool graphFrameUnchanged() { return !frameRecord().recording() && frameRecord().regions().empty(); }

void graphPresent()
{
    // Finished before any check, so the recording ends even without a surface; no recording gives
    // null regions and the whole picture is sent.
    ChangedRegions* regions = frameRecord().recording() ? &frameRecord().finish() : nullptr;
    if (!BackBuffer || !BackBuffer->lpSurface)
        return;
    BackBuffer->Unlock();
    if (state.displayOpen && liveWindow())
        GERR_CHECK(!platform::displayPresent(BackBuffer->lpSurface->pixelData(), BackBuffer->nWidth * 2,
                                             regions ? &regions->rects() : nullptr));
}

void graphClose()
{
    // The record points at sprites the registry is about to delete, so it is forgotten first.
    frameRecord().reset();
    registryDeleteAll();
    BackBuffer = nullptr;
    platform::displayClose();
    if (liveWindow() && state.currentMode != 0)
        platform::setWindowFullScreen(state.window, false);
    state = DisplayState {};
}
