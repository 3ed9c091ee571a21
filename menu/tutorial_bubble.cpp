/*
 * Draws a bubble from one of four pictures, each with its tail at a different corner, and places
 * it so the tail's point lands on the target. It fades in over BUBBLE_FADE_TIME, and its text
 * lines are drawn only once it is fully shown. update raises the clock toward the fade time, and
 * after close() it lowers the clock until it reports 1.
 */
#include "menu/tutorial_bubble.h"

#include "foundation/game_pictures.h"
#include "graphics/font.h"
#include "graphics/graph.h"
#include "menu/ui_fonts.h"

#include <algorithm>

namespace {

// The tail's point in the pictures: x on the left or the right, y with
// the tail down or up.
constexpr int kTailLeftX = 58, kTailRightX = 242;
constexpr int kTailDownY = 140, kTailUpY = 4;
constexpr int kCloudDrop = 30;  // the cloud's top with the tail up, below that with the tail down
// These are the first text line's offset inside the picture and the pixels from one line to the
// next.
constexpr int kTextLeft = 13, kTextTop = 20, kLineStep = 16;

}  // namespace

TutorialBubble::TutorialBubble()
{
    const auto load = [](GamePicture picture) { return graphLoadSprite(pictureName(picture), nullptr, 0); };
    pictures_ = { { { load(GamePicture::Hint), load(GamePicture::HintRight) },
                    { load(GamePicture::HintUp), load(GamePicture::HintUpRight) } } };
}

int TutorialBubble::update(int milliseconds)
{
    if (closing) {
        clock -= milliseconds;
        // The clock can go below zero, and each later update still returns 1.
        return clock <= 0 ? 1 : 0;
    }
    if (clock < BUBBLE_FADE_TIME)
        clock += milliseconds;
    return 0;
}

void TutorialBubble::draw(Sprite* target) const
{
    Sprite* usual = pictures_[0][0];
    if (!target || !usual)
        return;
    // The cloud flips right only when a right-tailed picture was loaded. With pointX 700 and a
    // 300-wide picture, 700 − 58 + 300 = 942 exceeds 800, so left becomes 700 − 242 = 458.
    const bool right = pointX - kTailLeftX + usual->nWidth > rightEdge && pictures_[0][1];
    const bool up = pointY < kTailDownY && pictures_[1][right ? 1 : 0];
    Sprite* picture = pictures_[up ? 1 : 0][right ? 1 : 0];
    const int left = pointX - (right ? kTailRightX : kTailLeftX);
    const int top = up ? pointBottom - kTailUpY : std::max(0, pointY - kTailDownY);
    if (closing || clock < BUBBLE_FADE_TIME) {
        // For example, clock 60 gives alpha 127. The clamp covers a negative clock while closing
        // and an overshoot past the fade time.
        const int alpha = std::clamp(clock * 255 / BUBBLE_FADE_TIME, 0, 255);
        target->DrawFaded(left, top, picture, alpha, 0);
        return;
    }
    target->Draw(left, top, picture, OP_ALPHA, 0);
    // With the tail up, the cloud sits lower in the picture, so the text moves down with it.
    const int textTop = top + kTextTop + (up ? kCloudDrop : 0);
    for (int i = 0; i < BUBBLE_LINES; ++i)
        DrawString(target, HelpFont, left + kTextLeft, textTop + kLineStep * i, lines[i], 0, -1, 0);
}
