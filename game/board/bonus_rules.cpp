// The rainbow and teleport gifts, the magic wand, and what clearing does to
// the special cell backgrounds.

#include "game/board/field_rules.h"
#include "game/board/game_field.h"

// The rainbow gift takes the neighbouring target's colour, turns ordinary and restarts growing
// from zero size. The selection is cleared first, so every early return still ends the choice. A
// rainbow source is refused.
void GameField::applyRainbow(int target, int rainbow)
{
    selection_.rainbowSelected = false;
    if (target == rainbow || !areNeighbours(target, rainbow))
        return;
    Gift* colourSource = cell(target).gift;
    Gift* gift = cell(rainbow).gift;
    if (!colourSource || !gift || colourSource->kind == KIND_RAINBOW)
        return;
    gift->colour = colourSource->colour;
    gift->kind = KIND_ORDINARY;
    gift->width = gift->height = 0.0f;
    gift->timer = 0;
    gift->state = GIFT_GROWING;
    cell(rainbow).busy = true;
    move_.busy = true;
    playSound(GameSound::Rainbow);
    rules.countMove();
}

void GameField::teleport(int from, int target)
{
    selection_.teleportSelected = false;
    Gift* gift = cell(from).gift;
    Gift* other = cell(target).gift;
    if (from == target || !gift || !other || other->lock > 0)
        return;
    gift->kind = KIND_ORDINARY;
    move_.moveMade = true;
    gift->state = GIFT_TELEPORTING;
    // The cell pointers swap at once, and each gift keeps the other's index as the target it
    // animates towards. Both cells stay busy meanwhile.
    gift->target = static_cast<float>(target);
    other->state = GIFT_TELEPORTING;
    other->target = static_cast<float>(from);
    cell(from).gift = other;
    cell(target).gift = gift;
    cell(from).busy = cell(target).busy = true;
    playSound(GameSound::Teleport);
    move_.busy = true;
    rules.countMove();
}

void GameField::strikeWithWand(int index)
{
    Cell& c = cell(index);
    if (!c.gift || c.gift->lock > 0)
        return;
    c.gift->state = GIFT_DYING;
    c.busy = c.removed = true;
    playSound(GameSound::Magic);
    // Any special background needs a redraw. A score or wand cell is collected outright; any other
    // non-plain background loses one layer.
    if (c.background != BACKGROUND_PLAIN)
        redraw_ = true;
    if (c.background == BACKGROUND_SCORE)
        collectScoreCell(index, false);
    else if (c.background == BACKGROUND_WAND)
        collectWandCell(index, false);
    else if (c.background != BACKGROUND_PLAIN)
        removeLayer(index);
}

void GameField::collectScoreCell(int index, bool byLine)
{
    Cell& c = cell(index);
    // The total drops by the background's own value, matching removeLayer, which takes one from
    // both for each layer.
    play_.layers -= BACKGROUND_SCORE;
    c.background = BACKGROUND_PLAIN;
    const int x = centreX(index), y = centreY(index);
    effects().SpawnFlyingCell(x, y, 2, c.x - originX, c.y - originY);
    playSound(GameSound::BonusScore);
    effects().SpawnStarBurst(x, y);
    if (byLine)
        effects().SpawnGlow(x, y, 0);
}

void GameField::collectWandCell(int index, bool byLine)
{
    Cell& c = cell(index);
    play_.layers -= BACKGROUND_WAND;
    c.background = BACKGROUND_PLAIN;
    const int x = centreX(index), y = centreY(index);
    effects().SpawnFlyingCell(x, y, 3, c.x - originX, c.y - originY);
    playSound(GameSound::BonusWand);
    rules.addWand();
    if (byLine)
        effects().SpawnGlow(x, y, 1);
}

void GameField::removeLayer(int index)
{
    Cell& c = cell(index);
    // One layer is peeled per call: 3 becomes 2, and the flying piece is drawn with the new value.
    --c.background;
    --play_.layers;
    effects().SpawnFlyingCell(centreX(index), centreY(index), c.background, c.x - originX, c.y - originY);
    ++frame_.layersCleared;
}
