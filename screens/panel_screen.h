#pragma once
// The panel that slides in from the right over the screen beneath and out
// again when it is left: the options, the pause menu during a game and the
// high scores. The controls of the options and the pause menu are bound to
// the settings by the table of screens/setting_controls.h: the master
// volumes, full screen and the cursor; the options also the relaxed clock
// (which counts from the next level begun, so the pause menu leaves it
// alone) and the language, which each click on it turns to the next one at
// once (kept in game.ini; every screen is made anew in it); the pause menu
// can also leave the game.

#include "menu/screen.h"

struct SoundGroup;

constexpr float PANEL_START_OFFSET = 650.0f;
constexpr float PANEL_GONE_OFFSET = 550.0f;

// Whether a panel's closing ends every effect (the options do, and with
// them the main menu's confetti).
enum class PanelEffects { Kept, ClearedOnClose };

class PanelScreen : public Screen {
public:
    explicit PanelScreen(PanelEffects effects = PanelEffects::Kept) : effects_(effects) {}
    void load(const char* file, const char* section) override;
    void onActivate() override;
    int update(int milliseconds) override;
    void draw(int offsetX, int offsetY, Sprite* target) override;
    int keyDown(unsigned key, std::intptr_t lparam) override;
    int onCommand(Widget* child) override;

    float offset() const { return offset_; }
    int direction() const { return direction_; }
    bool takesInput() const override { return direction_ == 0; }
    void answeredNo() override { standInPlace(); }
    // Shown in place at once: a dialog over the panel has closed, and the
    // activation that follows should not slide the panel in again.
    void standInPlace()
    {
        offset_ = 0.0f;
        direction_ = 0;
        closed_ = false;
    }

protected:
    void slideIn();
    // Slides out with the panel's sound.
    void slideOut();
    void slideOutQuietly() { direction_ = 1; }

private:
    PanelEffects effects_;
    const SoundGroup* sound_ = nullptr;
    float offset_ = 0.0f;
    int direction_ = 0;  // -1 sliding in, +1 sliding out, 0 at rest
    bool closed_ = false;
};
