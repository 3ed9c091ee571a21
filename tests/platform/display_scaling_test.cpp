#include "platform/display.h"
#include "platform/event_injection.h"
#include "platform/window.h"

#include <gtest/gtest.h>

#include <cmath>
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
