#pragma once
// The logo screen: the loading bar, and the "start" button that leads to
// the main menu. Its activation starts the menu music; it shows the
// effects (the sparkles of its delayed controls). Beneath the title
// stands the subtitle, language.ini's "subtitle" in letter pictures drawn
// at a smaller size.

#include "menu/screen.h"
#include "screens/word_image.h"

class LogoScreen : public Screen {
public:
    int onCommand(Widget* child) override;
    void onActivate() override;
    int update(int milliseconds) override;
    void draw(int offsetX, int offsetY, Sprite* target) override;

private:
    WordImage subtitle_;
};

// Where the subtitle is centred and the size its letter pictures are drawn
// at (per thousand).
constexpr int LOGO_SUBTITLE_X = 400, LOGO_SUBTITLE_Y = 300, LOGO_SUBTITLE_SCALE = 550;
