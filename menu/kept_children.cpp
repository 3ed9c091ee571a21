/*
 * Keeps one screen-sized picture of a screen's children together with the looks they had when it
 * was painted. Each draw collects their present looks and repaints only when these differ or no
 * picture exists yet.
 */
#include "menu/kept_children.h"

#include "graphics/sprite.h"
#include "menu/screen.h"

#include <utility>

KeptChildren::KeptChildren() = default;
KeptChildren::~KeptChildren() = default;

bool KeptChildren::draw(Widget& screen, Sprite* target)
{
    if (!target || target->nWidth != SCREEN_WIDTH || target->nHeight != SCREEN_HEIGHT)
        return false;
    next_.clear();
    for (Widget* child = screen.lastChild; child; child = child->prev)
        if (!child->addLook(next_))
            return false;
    if (!picture_ || !(next_ == look_))
        redraw(screen);
    target->Draw(0, 0, picture_.get(), 0, 0);
    return true;
}

void KeptChildren::redraw(Widget& screen)
{
    if (!picture_) {
        picture_ = std::make_unique<Sprite>();
        picture_->nWidth = SCREEN_WIDTH;
        picture_->nHeight = SCREEN_HEIGHT;
        picture_->makeHeapPixels();
        picture_->setFullClip();
    }
    picture_->FillRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, FRAME_CLEARED);
    for (Widget* child = screen.lastChild; child; child = child->prev)
        child->draw(0, 0, picture_.get());
    // The collected looks become the kept ones; the old set, now in next_, is cleared at the next
    // draw.
    std::swap(look_, next_);
}
