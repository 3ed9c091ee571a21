#pragma once
// How well each text of a screen reads: the contrast of its letters against
// what lies under them, as the WCAG contrast ratio (1 to 21; 4.5 is the
// least for ordinary text).

#include <string>
#include <vector>

class Screen;

struct TextContrast {
    std::string control;
    double ratio = 0.0;
};

// Every visible control of the screen (its children's children too) with a
// text: the screen is drawn with and without that text, and the pixels the
// text changes give the ratio, taken where the letters stand out most (the
// ninetieth percentile), so that soft edges and a rim do not count against
// a text whose body reads clearly.
std::vector<TextContrast> measureTextContrast(Screen& screen);

// The WCAG contrast ratio of two 0xRRGGBB colours.
double contrastRatio(unsigned rgbA, unsigned rgbB);
