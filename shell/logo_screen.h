#pragma once
// The logo screen: the loading bar, and the "start" button that leads to
// the main menu. Its activation starts the menu music; it shows the
// effects (the sparkles of its delayed controls).

#include "menu/screen.h"

class LogoScreen : public Screen {
public:
    int onCommand(Widget* child) override;
    void onActivate() override;
    int update(int milliseconds) override;
    void draw(int offsetX, int offsetY, Sprite* target) override;
};
