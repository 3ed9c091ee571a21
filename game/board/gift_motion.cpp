// How a gift moves and animates in each of its states, advanced by the
// elapsed milliseconds of the frame.

#include "game/board/game_field.h"
#include "game/board/grow_scale.h"
#include "game/board/picture_choice.h"

#include <cmath>

namespace {

// FALL_GRAVITY is added to a falling gift's speed each millisecond, and FALL_LIMIT caps that
// speed.
constexpr float FALL_GRAVITY = 0.0005f;  // pixels per ms per ms
constexpr float FALL_LIMIT = 0.7f;
constexpr float DYING_SHRINK = 0.1f;  // pixels per ms
constexpr float DEAD_SIZE = 10.0f;
constexpr int GROW_MS = 300;
constexpr int GIFT_PERIOD_MS = 500;
constexpr int HINT_PERIOD_MS = 750;

// Screen y grows downward, so up (1) ends once y drops below the target. Any direction other than
// 0, 1 or 2 is taken as down.
bool travelEnded(const Gift& gift)
{
    switch (gift.direction) {
    case 0: return gift.x > gift.target;
    case 2: return gift.x < gift.target;
    case 1: return gift.y < gift.target;
    default: return gift.y > gift.target;
    }
}

// The gift moves by its velocity and snaps to the target once it has passed it, so a long frame
// never shows an overshoot. The gift is idle again after that.
void travel(Gift& gift, int ms)
{
    gift.x += gift.vx * static_cast<float>(ms);
    gift.y += gift.vy * static_cast<float>(ms);
    if (!travelEnded(gift))
        return;
    if (gift.direction == 0 || gift.direction == 2) {
        gift.x = gift.target;
        gift.vx = 0.0f;
    } else {
        gift.y = gift.target;
        gift.vy = 0.0f;
    }
    gift.state = GIFT_IDLE;
}

// The speed grows before the move and is capped after it, so one frame can move at slightly more
// than FALL_LIMIT. It returns true only on the landing frame, which Gift::update hands back to its
// caller.
bool fall(Gift& gift, int ms)
{
    gift.vy += FALL_GRAVITY * static_cast<float>(ms);
    gift.y += gift.vy * static_cast<float>(ms);
    if (gift.vy > FALL_LIMIT)
        gift.vy = FALL_LIMIT;
    if (gift.y <= gift.target)
        return false;
    gift.y = gift.target;
    gift.vy = 0.0f;
    gift.state = GIFT_IDLE;
    return true;
}

// Each side shrinks by 0.1 px per ms, so a 44 px gift reaches 10 px and is marked dead after 340
// ms.
void die(Gift& gift, int ms)
{
    if (gift.width > DEAD_SIZE && gift.height > DEAD_SIZE) {
        gift.width -= DYING_SHRINK * static_cast<float>(ms);
        gift.height -= DYING_SHRINK * static_cast<float>(ms);
    }
    if (gift.width <= DEAD_SIZE || gift.height <= DEAD_SIZE)
        gift.dead = true;
}

// helpState 1 waits until phase is 0 or past GIFT_PERIOD_MS, then starts at HINT_PERIOD_MS *
// helpOffset / 2. For example, offset 1 starts at 375. In state 2 the end is 750 * (1 + offset /
// 2) with integer division, so offset 1 ends at 750 after 375 ms. The state then steps to 3, which
// resets it to 0.
void playHint(Gift& gift, int ms)
{
    if (gift.helpState == 1 && (gift.phase == 0 || gift.phase >= GIFT_PERIOD_MS)) {
        gift.phase = HINT_PERIOD_MS * gift.helpOffset / 2;
        gift.helpState = 2;
    }
    gift.phase += ms;
    if (gift.helpState >= 2 && gift.phase >= HINT_PERIOD_MS * (1 + gift.helpOffset / 2) / (gift.helpState - 1)) {
        ++gift.helpState;
        gift.phase = 0;
        if (gift.helpState > 2)
            gift.helpState = 0;
    }
}

}  // namespace

// A dead gift does nothing. On the first non-idle frame the gift is marked as animating and one
// redraw is requested.
bool Gift::update(int ms)
{
    if (dead)
        return false;
    GameField& field = *owner;
    if (state != GIFT_IDLE && !animating) {
        animating = true;
        field.requestRedraw();
    }
    switch (state) {
    case GIFT_SWAPPING:
        travel(*this, ms);
        break;
    case GIFT_FALLING:
        return fall(*this, ms);
    case GIFT_DYING:
        die(*this, ms);
        break;
    case GIFT_TELEPORTING:
        // A negative timer delays the shrinking.
        if (timer < 0) {
            timer += ms;
            break;
        }
        width -= DYING_SHRINK * static_cast<float>(ms);
        height -= DYING_SHRINK * static_cast<float>(ms);
        // For a teleport, target holds the destination cell's index. The gift reappears at that
        // cell's centre and grows from timer 0.
        if (width < 0.0f) {
            const int destination = static_cast<int>(target);
            x = static_cast<float>(field.centreX(destination));
            y = static_cast<float>(field.centreY(destination));
            state = GIFT_GROWING;
            timer = 0;
        }
        break;
    case GIFT_GROWING:
        grow(ms);
        break;
    default:
        idle(ms);
        break;
    }
    return false;
}

// A negative timer (the refill wave) delays the growth. After that, playBirth is called on every
// growing frame. The size is the picture's frame size times growScale, so it peaks at 115 % after
// 240 ms and the gift is idle after 300 ms.
void Gift::grow(int ms)
{
    if (timer < 0) {
        timer += ms;
        return;
    }
    GameField& field = *owner;
    field.media.playBirth();
    timer += ms;
    int frameWidth = 0, frameHeight = 0;
    field.media.frameSize(giftPicture(field.pictures, colour), frameWidth, frameHeight);
    const float scale = growScale(static_cast<float>(timer) / GROW_MS);
    width = scale * static_cast<float>(frameWidth);
    height = scale * static_cast<float>(frameHeight);
    if (timer > GROW_MS)
        state = GIFT_IDLE;
}

void Gift::idle(int ms)
{
    GameField& field = *owner;
    // The hover flag holds for a single frame: it is read and then cleared, so the mouse handling
    // must set it again each frame.
    const bool hovered = hover;
    hover = false;
    // The states take priority in this order: teleport spin, selection, hint, lock. A locked gift
    // never bounces.
    if (kind == KIND_TELEPORT) {
        timer += ms;
        animating = true;
        return;
    }
    if (selected) {
        animating = true;
        phase += 2 * ms;
        return;
    }
    if (helpState != 0 && colour < COLOUR_BAD) {
        playHint(*this, ms);
        animating = true;
        return;
    }
    if (lock > 0)
        return;
    hoverBounce(hovered, field);
}

void Gift::hoverBounce(bool hovered, GameField& field)
{
    // While a move is busy, the bounce decays by 1 % per frame on top of the rest.
    if (field.currentMove().busy)
        bounce /= 1.01f;
    if (hovered) {
        if (bounce == 0.0f) {
            bounce = 1.0f;
            animating = true;
        }
        // A hovered gift goes 1, 1.4, 1.96 and so on. The cap of 20 plus the extra 0.5 above 10
        // holds it at 20.5.
        bounce *= 1.4f;
        if (bounce > 20.0f)
            bounce = 20.0f;
        if (bounce > 10.0f)
            bounce += 0.5f;
    } else if (bounce == 0.0f) {
        if (animating)
            field.requestRedraw();
        animating = false;
    } else {
        // Once the gift is no longer hovered, the bounce shrinks by 9 % per frame. Below 2 it
        // stops, with one redraw.
        bounce /= 1.09f;
        if (bounce < 2.0f) {
            bounce = 0.0f;
            animating = false;
            field.requestRedraw();
        }
    }
    if (bounce > 3.0f)
        phase += static_cast<int>(std::lround(bounce));
}
