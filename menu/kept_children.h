#pragma once
// The drawn controls of a menu screen, kept while they look the same: a
// menu stands still most of the time, and copying the kept picture costs
// far less than drawing the backdrop and every control again each frame.

#include "menu/widget_look.h"

#include <memory>

class Sprite;
class Widget;

class KeptChildren {
public:
    KeptChildren();
    ~KeptChildren();
    KeptChildren(const KeptChildren&) = delete;
    KeptChildren& operator=(const KeptChildren&) = delete;

    // Puts the screen's children into the target (a cleared buffer of the
    // screen's size) as drawing them there would; false, with nothing
    // drawn, when one of them cannot tell its look (it moves by itself).
    // Children that look the same draw the same picture, whichever screen
    // holds them.
    bool draw(Widget& screen, Sprite* target);

private:
    void redraw(Widget& screen);

    std::unique_ptr<Sprite> picture_;
    WidgetLook look_, next_;
};
