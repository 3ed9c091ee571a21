#pragma once
// A points text ("+50") that rises 17.5 pixels a second for 700 ms.
// x, y is the centre of the text.

#include "effects/effect.h"

constexpr int SCORE_POPUP_LIFETIME = 700;

class ScorePopup : public Effect {
public:
    ScorePopup(int x, int y, int points);
    bool Update(int ms) override;
    void Draw(Sprite* target) override;

    const char* text() const { return text_; }

private:
    char text_[8] = {};
};
