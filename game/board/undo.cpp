// The puzzle mode's undo history: a snapshot of every cell's gift colour
// and lock before each swap.

#include "game/board/game_field.h"

namespace {

// Not colour 10: that is the rainbow gift, which undo must not lose.
constexpr unsigned char NO_GIFT = 0xff;

}  // namespace

// Refilling modes keep no history, and with MAX_UNDO snapshots stored none is taken; the false
// result tells swapBack not to drop an older snapshot. An empty cell is stored as NO_GIFT with
// lock 0.
bool GameField::pushSnapshot()
{
    if (mode().refills || play_.undoHistory.size() >= MAX_UNDO)
        return false;
    UndoSnapshot& snapshot = play_.undoHistory.emplace_back();
    for (int i = 0; i < count; ++i) {
        const Gift* gift = cell(i).gift;
        snapshot.colours[static_cast<std::size_t>(i)] = gift ? static_cast<unsigned char>(gift->colour) : NO_GIFT;
        snapshot.locks[static_cast<std::size_t>(i)] = gift ? static_cast<unsigned char>(gift->lock) : 0;
    }
    return true;
}

// Drops the newest snapshot; an empty history is left as it is.
void GameField::dropSnapshot()
{
    if (mode().refills)
        return;
    if (!play_.undoHistory.empty())
        play_.undoHistory.pop_back();
}

// Refused in refilling modes, while a move is running, or when there is nothing to undo.
void GameField::undo()
{
    if (mode().refills || move_.busy || play_.undoHistory.empty())
        return;
    // The snapshot is copied out because pop_back destroys the stored one.
    const UndoSnapshot snapshot = play_.undoHistory.back();
    play_.undoHistory.pop_back();
    for (int i = 0; i < count; ++i) {
        Cell& c = cell(i);
        const int colour = snapshot.colours[static_cast<std::size_t>(i)];
        if (colour == NO_GIFT) {
            if (Gift* gift = c.gift) {
                c.gift = nullptr;
                removeGift(gift);
            }
            continue;
        }
        // A cell that has lost its gift gets a new one. Only the colour, lock and state are
        // restored, and a rainbow colour also sets the rainbow kind.
        if (!c.gift)
            placeGift(i, addGift());
        Gift& gift = *c.gift;
        gift.colour = colour;
        gift.lock = snapshot.locks[static_cast<std::size_t>(i)];
        gift.state = GIFT_IDLE;
        if (colour == COLOUR_RAINBOW)
            gift.kind = KIND_RAINBOW;
    }
    // Sets the redraw flag so the cached board image is rebuilt.
    redraw_ = true;
}
