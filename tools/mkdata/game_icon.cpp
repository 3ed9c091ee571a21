/*
 * Draws the game icon by scaling the gift art, laid out on a 48-unit square, to any size, and
 * renders it at 64, 128 and 256 pixels as PNG files.
 */
#include "tools/mkdata/game_icon.h"

#include "tools/mkdata/canvas.h"
#include "tools/mkdata/gift_art.h"

#include <stdexcept>

namespace mkdata {

void drawGameIcon(cairo_t* cr, int size)
{
    // With size 64 the factor is 1.333, so art drawn across 48 units fills the whole square.
    cairo_scale(cr, size / 48.0, size / 48.0);
    drawGift(cr, 0, 0);
}

void writeDesktopIcons(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    for (int size : { 64, 128, 256 }) {
        Canvas canvas(size, size);
        drawGameIcon(canvas.cr(), size);
        const std::filesystem::path file = folder / ("giftfall-" + std::to_string(size) + ".png");
        if (cairo_surface_write_to_png(cairo_get_target(canvas.cr()), file.c_str()) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace mkdata
