#include "platform/display.h"
#include "platform/event_injection.h"
#include "platform/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

using namespace platform;

namespace {

std::vector<Message> moves;

std::intptr_t recordingProc(unsigned message, std::uintptr_t wparam, std::intptr_t lparam)
{
    if (message == MSG_MOUSEMOVE || message == MSG_LBUTTONDOWN)
        moves.push_back({ message, wparam, lparam });
    return 0;
}

class DisplayScaling : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_ = createWindow("giftfall scaling test", 0, 0, 800, 600, recordingProc);
        ASSERT_NE(window_, nullptr);
        ASSERT_TRUE(displayOpen(window_, 800, 600, BufferFormat::Rgb565));
        pixels_.assign(800 * 600, 0);
    }
    void TearDown() override { destroyWindow(currentWindow()); }

    void resize(int width, int height)
    {
        moveWindow(window_, 0, 0, width, height);
        takeAll();
        ASSERT_EQ(clientRect(window_).width(), width);
        ASSERT_TRUE(displayPresent(pixels_.data(), 800 * 2));
    }
    void takeAll()
    {
        Message message;
        while (peekMessage(message))
            dispatchMessage(message);
    }
    // Where a window pixel lands in the picture, through a real mouse event.
    std::pair<int, int> pictureAt(int windowX, int windowY)
    {
        moves.clear();
        injectMouseMotion(windowX, windowY);
        takeAll();
        if (moves.empty())
            return { -1000, -1000 };
        return { mouseX(moves.back().lparam), mouseY(moves.back().lparam) };
    }

    Window* window_ = nullptr;
    std::vector<std::uint16_t> pixels_;
};

struct Output {
    int width, height;
};

// Window (or full-screen) sizes: whole multiples, in between, and desktops
// whose aspect differs from the picture's (letterboxed left/right or
// above/below).
class ScaledOutputs : public DisplayScaling, public ::testing::WithParamInterface<Output> {};

TEST_P(ScaledOutputs, EveryPicturePixelIsReachedAtItsOwnPlace)
{
    const Output out = GetParam();
    resize(out.width, out.height);
    // The picture: as large as fits with its aspect kept, centred on whole
    // window pixels.
    const double scale = std::min(out.width / 800.0, out.height / 600.0);
    const long width = std::lround(800 * scale), height = std::lround(600 * scale);
    const long left = (out.width - width) / 2, top = (out.height - height) / 2;
    for (int x : { 0, 1, 137, 399, 400, 798, 799 })
        for (int y : { 0, 1, 299, 300, 598, 599 }) {
            // The middle of the window pixels that show picture pixel (x, y).
            const int wx = static_cast<int>(left + std::floor((x + 0.5) * width / 800));
            const int wy = static_cast<int>(top + std::floor((y + 0.5) * height / 600));
            EXPECT_EQ(pictureAt(wx, wy), std::make_pair(x, y))
                << out.width << "x" << out.height << " at window " << wx << "," << wy;
        }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScaledOutputs,
                         ::testing::Values(Output { 800, 600 }, Output { 1200, 900 }, Output { 1600, 1200 },
                                           Output { 1000, 700 }, Output { 1366, 768 }, Output { 2560, 1440 },
                                           Output { 1280, 1024 }, Output { 1921, 1083 }));

// A picture with something at every pixel, so a stale or misplaced window
// pixel shows, and a square that moves across it.
void paintFrame(std::vector<std::uint16_t>& pixels, int frame, std::vector<Rect>& regions)
{
    const auto squareAt = [](int f) {
        const int x = 20 + f * 37 % 700, y = 20 + f * 11 % 520;
        return Rect { x, y, x + 45, y + 30 };
    };
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            pixels[y * 800 + x] = static_cast<std::uint16_t>((x * 73) ^ (y * 2741));
    const Rect square = squareAt(frame);
    for (int y = square.top; y < square.bottom; ++y)
        for (int x = square.left; x < square.right; ++x)
            pixels[y * 800 + x] = static_cast<std::uint16_t>(0xF800 + frame * 0x41);
    // One pixel wide, as a time bar's end moves.
    pixels[580 * 800 + 300 + frame] = 0xFFFF;
    regions = { squareAt(frame - 1), square, { 300 + frame - 1, 580, 300 + frame + 1, 581 } };
}

// Frames sent as regions leave the window as a whole frame would: at whole
// multiples, between them and letterboxed, and after a resize in the middle
// of the frames.
TEST_F(DisplayScaling, FramesSentAsRegionsEqualTheWholeFrameAtEverySize)
{
    const Output sizes[] = { { 800, 600 }, { 1000, 750 }, { 1600, 1200 }, { 1111, 777 }, { 700, 520 }, { 1600, 1200 } };
    std::vector<Rect> regions;
    paintFrame(pixels_, 0, regions);
    int frame = 1;
    for (const Output& size : sizes) {
        resize(size.width, size.height);
        for (int i = 0; i < 6; ++i, ++frame) {
            paintFrame(pixels_, frame, regions);
            ASSERT_TRUE(displayPresent(pixels_.data(), 800 * 2, &regions));
        }
        int width = 0, height = 0;
        const std::vector<std::uint32_t> sent = displayWindowPixels(width, height);
        ASSERT_EQ(width, size.width) << "a window drawn into its own surface";
        displayRedrawWhole();
        ASSERT_TRUE(displayPresent(pixels_.data(), 800 * 2));
        const std::vector<std::uint32_t> whole = displayWindowPixels(width, height);
        ASSERT_EQ(sent.size(), whole.size());
        const auto differ = std::mismatch(sent.begin(), sent.end(), whole.begin()).first - sent.begin();
        EXPECT_EQ(differ, static_cast<long>(sent.size()))
            << size.width << "x" << size.height << ": first differing window pixel at " << differ % size.width << ","
            << differ / size.width;
    }
}

TEST_F(DisplayScaling, FullScreenMapsTheDesktopBackToThePicture)
{
    ASSERT_TRUE(setWindowFullScreen(window_, true));
    takeAll();
    ASSERT_TRUE(displayPresent(pixels_.data(), 800 * 2));
    const Rect desktop = clientRect(window_);
    ASSERT_GT(desktop.width(), 0);
    EXPECT_EQ(pictureAt(desktop.width() / 2, desktop.height() / 2), std::make_pair(400, 300));
    EXPECT_EQ(windowedClientRect(window_).width(), 800) << "the window's own size is kept for the way back";
    ASSERT_TRUE(setWindowFullScreen(window_, false));
    takeAll();
    EXPECT_EQ(clientRect(window_).width(), 800);
}

}  // namespace
