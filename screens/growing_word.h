#pragma once
// A word that widens at 1.6 pixels per millisecond to its full width, at
// its full height, centred on a point ("TIME UP!", "TIME BONUS").

#include "screens/word_image.h"

class GrowingWord {
public:
    void make(const char* text) { word_.make(text); }
    void restart() { elapsed_ = 0; }
    void advance(int ms) { elapsed_ += ms; }
    int elapsed() const { return elapsed_; }
    int width() const;
    bool full() const { return width() >= word_.width(); }
    // The milliseconds it takes to reach its full width.
    int growTime() const;
    void draw(Sprite* target, int centreX, int centreY) const;

private:
    WordImage word_;
    int elapsed_ = 0;
};
