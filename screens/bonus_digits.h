#pragma once
// The time bonus as digit pictures "data\letters\%d.tga": right to left,
// 40 pixels apart, the last digit centred on (500, 310). Flying off, each
// digit shrinks and moves up and aside until it has travelled far enough
// to be off the screen.

#include <vector>

class Sprite;

class BonusDigits {
public:
    // The number at rest.
    void show(int number);
    void fly(int ms);
    // Pixels travelled upward.
    float travel() const { return travel_; }
    void draw(Sprite* target) const;

private:
    std::vector<Sprite*> digits_;  // left to right; none for a missing picture
    float travel_ = 0.0f;
    float drift_ = 0.0f;
    float shrink_ = 0.0f;
};
