/*
 * Draws the collector row from two pictures loaded in the constructor: one slot per scorer slot,
 * with a gem over each of the first collectorFilled slots.
 */
#include "game/gem_collector_drawing.h"

#include "foundation/game_pictures.h"
#include "game/board/game_field.h"
#include "game/board/scorer.h"
#include "graphics/graph.h"

namespace {

constexpr int kTop = 10, kSlotStep = 48;
constexpr int kGemOffsetX = 18, kGemOffsetY = 13;

}  // namespace

GemCollectorDrawing::GemCollectorDrawing()
    : slot_(graphLoadSprite(pictureName(GamePicture::CollectorSlot), nullptr, 0)),
      gem_(graphLoadSprite(pictureName(GamePicture::CollectorGem), nullptr, 0))
{
}

void GemCollectorDrawing::draw(Sprite* target, const Scorer& scorer, const PlayMode& mode) const
{
    if (!target || !mode.scores)
        return;
    // Slots are 48 apart, so the row's midpoint is 398 + collectorShift for any slot count; for
    // example, 3 slots give left = 326 + shift.
    const int left = 398 - 24 * scorer.collectorSlots + mode.collectorShift;
    for (int i = 0; i < scorer.collectorSlots; ++i) {
        const int x = left + kSlotStep * i;
        target->Draw(x, kTop, slot_, OP_ALPHA, 0);
        if (i < scorer.collectorFilled)
            target->Draw(x + kGemOffsetX, kTop + kGemOffsetY, gem_, OP_ALPHA, 0);
    }
}
