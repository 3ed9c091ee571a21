#pragma once
// What the effects ask of the game screen that owns the board: whether the
// mode pops points (the puzzles count none), the tutorial tip of a layer
// flying off, and the points of a collected gem.

#include "effects/tip.h"

class EffectsGame {
public:
    virtual ~EffectsGame() = default;
    virtual bool popsPoints() const = 0;
    // Opens the tutorial tip pointing at (x, y); true when it opened now.
    virtual bool showTip(Tip tip, int x, int y) = 0;
    virtual void addScore(int points) = 0;
};

// No game screen: points pop, no tips, points go nowhere.
class NoEffectsGame final : public EffectsGame {
public:
    bool popsPoints() const override { return true; }
    bool showTip(Tip, int, int) override { return false; }
    void addScore(int) override {}
};
