#pragma once
// What the effects ask of the game screen that owns the board: the mode
// (points popups stay silent in the puzzle mode), the tutorial tip of a
// layer flying off, and the points of a collected gem.

#include "effects/tip.h"

class EffectsGame {
public:
    virtual ~EffectsGame() = default;
    virtual int boardMode() const = 0;
    // Opens the tutorial tip pointing at (x, y); true when it opened now.
    virtual bool showTip(Tip tip, int x, int y) = 0;
    virtual void addScore(int points) = 0;
};

// No game screen: not the puzzle mode, no tips, points go nowhere.
class NoEffectsGame final : public EffectsGame {
public:
    int boardMode() const override { return 0; }
    bool showTip(Tip, int, int) override { return false; }
    void addScore(int) override {}
};
