/*
 * Saves the 800 x 600 back buffer through graphSaveScreenshot, then reads the PNG back with libpng
 * as RGB and checks the one red pixel drawn into it.
 */
#include "graphics/screenshot.h"
#include "graphics_fixture.h"

#include <png.h>

namespace {

using Screenshot = GraphicsTest;

TEST_F(Screenshot, TheBackBufferIsWrittenAsAnRgbPng)
{
    TempFolder folder;
    ASSERT_NE(BackBuffer, nullptr);
    EXPECT_EQ(BackBuffer->nWidth, 800);
    EXPECT_EQ(BackBuffer->nHeight, 600);
    BackBuffer->FillRect(0, 0, 800, 600, 0);
    BackBuffer->FillRect(10, 20, 11, 21, 0xFFFF0000);
    ASSERT_TRUE(graphSaveScreenshot("shots\\one.png"));

    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    const std::string path = folder.path() + "/shots/one.png";
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    EXPECT_EQ(image.width, 800u);
    EXPECT_EQ(image.height, 600u);
    // Three bytes a pixel: (20 * 800 + 10) * 3 = 48030 is the red byte at (10, 20), and at + 3 is
    // the red byte at x 11, just outside the one-pixel fill.
    const std::size_t at = (20 * 800 + 10) * 3;
    EXPECT_EQ(rgb[at], 248);  // red 31 widened
    EXPECT_EQ(rgb[at + 1], 0);
    EXPECT_EQ(rgb[at + 3], 0);
}

}  // namespace
