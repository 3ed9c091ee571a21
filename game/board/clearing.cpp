// Clearing a matched gift: chains, bad gifts, the cell's background, the
// score entry and colour tally, and the dying gift's cell.

#include "game/board/game_field.h"

namespace {

// Score codes handed to the scorer, by what the clearing did.
constexpr int SCORE_PLAIN = 0;
constexpr int SCORE_LAYER = 1;
constexpr int SCORE_SPECIAL_CELL = 2;
constexpr int SCORE_NONE = 3;  // the player's own bad line
constexpr int SCORE_BAD_CASCADE = 4;

}  // namespace

// With immediate, the gift leaves its cell and the gift list at once, with no effects and no
// scoring. Otherwise an idle gift is scored first: a locked one loses one lock level and keeps its
// place, while an unlocked one takes a score code from its colour and the cell's background.
// Either way the cell is marked removed and busy, and updateCell frees the dying gift once it is
// dead.
void GameField::clearCell(int index, bool immediate)
{
    Cell& c = cell(index);
    Gift* gift = c.gift;
    if (!gift)
        return;
    if (immediate) {
        c.gift = nullptr;
        removeGift(gift);
        return;
    }
    const int x = centreX(index);
    const int y = centreY(index);
    // Scoring runs only for an idle gift; a gift already dying skips straight to the tally and the
    // dying state.
    if (gift->state == GIFT_IDLE) {
        if (gift->lock > 0) {
            --gift->lock;
            redraw_ = true;
            c.removed = c.busy = true;
            ++move_.removedSinceScoring;
            ++move_.removedThisMove;
            rules.raiseChain();
            playSound(GameSound::Block);
            effects().SpawnChunks(x, y, gift->lock);
            effects().SpawnGiftBurst(x, y, 7);
            return;
        }
        int code = SCORE_PLAIN;
        if (gift->colour == COLOUR_BAD) {
            // Nonzero scoring steps mean this clearing comes from a cascade, not from the line the
            // player made.
            if (move_.scoringSteps != 0) {
                playSound(GameSound::BadRemove);
                code = SCORE_BAD_CASCADE;
            } else {
                // The player lined up bad gifts: the cells gain a layer.
                if (c.background < BACKGROUND_LAYER2) {
                    // A cell already at layer 2, or with a score or wand background, gains
                    // nothing, and the code stays SCORE_PLAIN.
                    ++c.background;
                    ++play_.layers;
                    code = SCORE_NONE;
                    redraw_ = true;
                }
                playSound(GameSound::Bad);
            }
        } else if (c.background == BACKGROUND_SCORE) {
            collectScoreCell(index, true);
            code = SCORE_SPECIAL_CELL;
        } else if (c.background == BACKGROUND_WAND) {
            collectWandCell(index, true);
            code = SCORE_SPECIAL_CELL;
        } else if (c.background != BACKGROUND_PLAIN) {
            removeLayer(index);
            code = SCORE_LAYER;
        }
        if (code == SCORE_SPECIAL_CELL || code == SCORE_LAYER)
            redraw_ = true;
        ++move_.removedSinceScoring;
        ++move_.removedThisMove;
        if (mode().scores && code != SCORE_NONE)
            rules.queueScore(index + 1000 * (code == SCORE_BAD_CASCADE ? 3 : code));
    }
    // Also the second clearing of a gift on a crossing.
    if (gift->colour < ORDINARY_COLOURS)
        tallyColour(gift->colour, index);
    gift->state = GIFT_DYING;
    gift->animating = true;
    redraw_ = true;
    effects().SpawnGiftBurst(x, y, gift->colour);
    c.removed = c.busy = true;
}

// A running mean of centres, packed as x + 1000 * y, moves by (centre - mean) / tally. With a mean
// x of 60 and a second gift at x 100, the tally becomes 2 and the mean x 60 + 40 / 2 = 80. The
// first gift sets the mean to its own centre.
void GameField::tallyColour(int colour, int index)
{
    const auto slot = static_cast<std::size_t>(colour);
    const int tally = ++tallies_.colourTally[slot];
    const int meanX = tallies_.colourMean[slot] % 1000;
    const int meanY = tallies_.colourMean[slot] / 1000;
    const int x = meanX + (centreX(index) - meanX) / tally;
    const int y = meanY + (centreY(index) - meanY) / tally;
    tallies_.colourMean[slot] = x + 1000 * y;
}

// Returns whether the cell was busy. A selected gift's timer runs even on an idle cell. A dead
// gift is taken from the cell and the list, and the cell stops being busy once its gift is idle or
// gone, so a cell stays busy while its gift animates.
bool GameField::updateCell(int index, int ms)
{
    Cell& c = cell(index);
    if (c.selected && c.gift)
        c.gift->timer += ms;
    if (!c.present || !c.busy)
        return false;
    if (c.removed)
        move_.moveMade = true;
    Gift* gift = c.gift;
    if (gift && gift->dead) {
        c.gift = nullptr;
        removeGift(gift);
        c.busy = false;
    } else if (!gift || gift->state == GIFT_IDLE) {
        c.busy = false;
    }
    return true;
}
