#pragma once
// The settings the play state reads and writes, through an interface the
// board owns so that it keeps no global of its own: the relaxed clock,
// read as a quest level begins, and whether the tips show, which the
// player's record keeps ("tips off") and a game's load and save carry.
// The game gives GameSettings (game/settings.h); the tools and tests give
// HeldPlaySettings.

class PlaySettings {
public:
    virtual ~PlaySettings() = default;
    virtual bool relaxedClock() const = 0;
    virtual bool showTips() const = 0;
    virtual void setShowTips(bool on) = 0;
};

// Settings held as plain values: off, and the tips shown, at first.
struct HeldPlaySettings : PlaySettings {
    bool relaxed = false;
    bool tips = true;

    bool relaxedClock() const override { return relaxed; }
    bool showTips() const override { return tips; }
    void setShowTips(bool on) override { tips = on; }
};
