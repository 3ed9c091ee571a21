#pragma once
// A tip dialog: a feature explained when the player first meets it, with
// a box to stop further tips.

#include "menu/screen.h"

#include <string>

// The label of the box, language.ini's "dontshowtips" in the help font,
// centred here between the box and the OK button.
constexpr int TIP_LABEL_X = 436, TIP_LABEL_Y = 354;

class TipDialog : public Screen {
public:
    TipDialog();
    void onActivate() override;
    void draw(int offsetX, int offsetY, Sprite* target) override;
    int onCommand(Widget* child) override;
    // Escape answers as "ok" does.
    int keyDown(unsigned key, std::intptr_t lparam) override;

private:
    std::string label_;  // "don't show tips again"
};
