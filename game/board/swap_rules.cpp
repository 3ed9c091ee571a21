// Swapping two neighbouring gifts, and swapping them back when the swap
// completed nothing.

#include "game/board/game_field.h"

#include <utility>

namespace {

// RIGHT and LEFT are opposites, and so are UP and DOWN.
constexpr int DIRECTION_RIGHT = 0;
constexpr int DIRECTION_UP = 1;
constexpr int DIRECTION_LEFT = 2;
constexpr int DIRECTION_DOWN = 3;

// Only an existing, unlocked, idle gift may take part in a swap.
bool freeToMove(const Gift* gift) { return gift && gift->lock == 0 && gift->state == GIFT_IDLE; }

// The velocity runs along one axis only; y grows downward, so DOWN gives a positive vy.
void startTravel(Gift& gift, int direction, float target, float speed)
{
    gift.direction = direction;
    gift.target = target;
    gift.vx = direction == DIRECTION_RIGHT ? speed : direction == DIRECTION_LEFT ? -speed : 0.0f;
    gift.vy = direction == DIRECTION_DOWN ? speed : direction == DIRECTION_UP ? -speed : 0.0f;
    gift.state = GIFT_SWAPPING;
}

}  // namespace

// Out-of-range indices do nothing. Each cell records the other as its partner so swapBack can find
// it from a alone. The snapshot is taken before the gifts move, and swapSnapshot records whether
// one was taken.
void GameField::swapCells(int a, int b)
{
    if (b >= count || a < 0 || a >= count || b < 0)
        return;
    move_.busy = true;
    cell(a).swapPartner = b;
    cell(b).swapPartner = a;
    deselectCell(a);
    deselectCell(b);
    move_.pendingSwapBack = a;
    move_.swapSnapshot = pushSnapshot();
    swapMotion(a, b);
}

// The gift pointers are exchanged at once, and only the drawing travels. If either cell is absent
// or either gift is not free, nothing happens.
void GameField::swapMotion(int a, int b)
{
    Cell& first = cell(a);
    Cell& second = cell(b);
    if (!first.present || !second.present || !freeToMove(first.gift) || !freeToMove(second.gift))
        return;
    Gift& p = *first.gift;
    Gift& q = *second.gift;
    first.gift = &q;
    second.gift = &p;
    first.busy = second.busy = true;
    // The horizontal case is tested first. For example, when p lies left of q, p travels right to
    // q.x and q travels left to p.x.
    if (p.x < q.x) {
        startTravel(p, DIRECTION_RIGHT, q.x, tuning_.giftVelocity);
        startTravel(q, DIRECTION_LEFT, p.x, tuning_.giftVelocity);
    } else if (p.y < q.y) {
        startTravel(p, DIRECTION_DOWN, q.y, tuning_.giftVelocity);
        startTravel(q, DIRECTION_UP, p.y, tuning_.giftVelocity);
    } else if (p.x > q.x) {
        startTravel(p, DIRECTION_LEFT, q.x, tuning_.giftVelocity);
        startTravel(q, DIRECTION_RIGHT, p.x, tuning_.giftVelocity);
    } else {
        startTravel(p, DIRECTION_UP, q.y, tuning_.giftVelocity);
        startTravel(q, DIRECTION_DOWN, p.y, tuning_.giftVelocity);
    }
    playSound(GameSound::Swap);
}

void GameField::swapBack()
{
    const int p = move_.pendingSwapBack;
    rules.showTip(Tip::SwapBack, centreX(p), centreY(p));
    // A negative partner means there is no recorded pair, so only the sound and the reset follow.
    const int partner = cell(p).swapPartner;
    if (partner >= 0)
        swapMotion(p, partner);
    playSound(GameSound::SwapBack);
    move_.busy = true;
    // Clearing this prevents a second swap back of the same move.
    move_.pendingSwapBack = -1;
    // Only the swap's own snapshot: with the history full it took none,
    // and the last one kept belongs to an earlier swap.
    if (std::exchange(move_.swapSnapshot, false))
        dropSnapshot();
}
