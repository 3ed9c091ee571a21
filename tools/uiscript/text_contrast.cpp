/*
 * Rates each visible text of a screen by drawing the whole screen into one off-screen sprite,
 * then, for each text in turn, into a second sprite with that text emptied. Pixels that differ
 * between the two pictures are taken as the text's letters. Each such pixel gives a WCAG contrast
 * ratio against the pixel without the text, and the ninetieth-percentile ratio is reported. Texts
 * that change fewer than ten pixels are left out.
 */
#include "tools/uiscript/text_contrast.h"

#include "graphics/graph.h"
#include "graphics/pixel_format.h"
#include "graphics/sprite.h"
#include "menu/screen.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Fewer changed pixels than this are no text worth measuring.
constexpr std::size_t kLeastLetterPixels = 10;
// Position, among the ratios sorted from lowest to highest, of the one reported.
constexpr double kLetterShare = 0.9;

double linear(unsigned channel)
{
    const double c = channel / 255.0;
    // sRGB decoding of one channel from 0..255 to linear light in 0..1.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(unsigned rgb)
{
    return 0.2126 * linear(rgb >> 16 & 0xFF) + 0.7152 * linear(rgb >> 8 & 0xFF) + 0.0722 * linear(rgb & 0xFF);
}

struct Picture {
    std::unique_ptr<Sprite, void (*)(Sprite*)> sprite { graphCreateSprite(SCREEN_WIDTH, SCREEN_HEIGHT, ""),
                                                        graphDeleteSprite };
    void drawOf(Screen& screen)
    {
        // Clearing first makes pixels the screen leaves undrawn equal in both pictures, so they
        // never count as letters.
        sprite->FillRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, FRAME_CLEARED);
        screen.draw(0, 0, sprite.get());
        sprite->Lock();
    }
    std::uint16_t at(int x, int y) const { return sprite->row(y)[x]; }
};

void collectTexts(Widget& parent, std::vector<Widget*>& found)
{
    for (Widget* child = parent.firstChild; child; child = child->next) {
        if (child->visible && child->text[0])
            found.push_back(child);
        collectTexts(*child, found);
    }
}

double letterContrast(const Picture& with, const Picture& without)
{
    std::vector<double> ratios;
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x)
            if (with.at(x, y) != without.at(x, y))
                ratios.push_back(contrastRatio(screenToRgb(with.at(x, y)), screenToRgb(without.at(x, y))));
    if (ratios.size() < kLeastLetterPixels)
        return 0.0;
    // With 101 changed pixels, k = 0.9 * 100 = 90, which is the 91st smallest ratio.
    const auto k = static_cast<std::size_t>(kLetterShare * static_cast<double>(ratios.size() - 1));
    // Partial ordering, enough to put the k-th smallest ratio at index k.
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(k), ratios.end());
    return ratios[k];
}

}  // namespace

double contrastRatio(unsigned rgbA, unsigned rgbB)
{
    const double a = luminance(rgbA), b = luminance(rgbB);
    // From 1 for equal colours up to 21 for black against white, since 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::vector<TextContrast> measureTextContrast(Screen& screen)
{
    std::vector<Widget*> texts;
    collectTexts(screen, texts);
    Picture with, without;
    if (!with.sprite || !without.sprite)
        return {};
    with.drawOf(screen);
    std::vector<TextContrast> measured;
    for (Widget* control : texts) {
        char kept[sizeof control->text];
        // The whole buffer is copied back after the redraw, so the control keeps its text.
        std::memcpy(kept, control->text, sizeof kept);
        control->text[0] = '\0';
        without.drawOf(screen);
        std::memcpy(control->text, kept, sizeof kept);
        if (const double ratio = letterContrast(with, without); ratio > 0.0)
            measured.push_back({ control->name, ratio });
    }
    return measured;
}
