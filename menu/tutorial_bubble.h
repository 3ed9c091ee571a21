#pragma once
// The tutorial bubble: a picture with five lines of text pointing at a
// place on the board; it fades in over 120 ms and out over 120 ms. Its
// cloud hangs above the point with the tail on the left; the tail turns
// right where the cloud would reach past its right edge (the board's side
// panel), and the cloud hangs beneath, pointing up at the bottom of what
// it points at, where there is no room above.

#include <array>

class Sprite;

constexpr int BUBBLE_LINES = 5;
constexpr int BUBBLE_LINE_SIZE = 256;
constexpr int BUBBLE_FADE_TIME = 120;

class TutorialBubble {
public:
    TutorialBubble();
    // 1 once it has closed.
    int update(int milliseconds);
    void draw(Sprite* target) const;
    void close() { closing = true; }
    // Points at (x, y) from above, or from beneath at (x, bottom).
    void pointAt(int x, int y, int bottom)
    {
        pointX = x;
        pointY = y;
        pointBottom = bottom;
    }

    int pointX = 400, pointY = 300, pointBottom = 300;
    int rightEdge = 800;
    char lines[BUBBLE_LINES][BUBBLE_LINE_SIZE] = {};
    int clock = 0;
    bool closing = false;

private:
    // By tail: [up][right].
    std::array<std::array<Sprite*, 2>, 2> pictures_ {};
};
