/*
 * Moves a thrown cell piece. SpawnFlyingCell gives it a random upward speed, a spin and a sideways
 * drift that grows with the cell's distance from the middle column. Update then applies gravity on
 * each step until the piece drops below y 650. Score and wand cells start a spark trail that
 * follows the piece on every moving step, and every piece first waits 21 ms through a negative
 * elapsed.
 */
#include "effects/flying_cell.h"

#include "effects/effect_system.h"
#include "effects/effects_game.h"
#include "effects/emitter_presets.h"
#include "effects/random_offsets.h"
#include "graphics/rotate.h"

#include <memory>

namespace {

constexpr int kScoreCell = 2, kWandCell = 3;
constexpr int kWait = 21;  // ms before the piece moves
constexpr float kBottom = 650.0f;
constexpr float kFall = 0.001f;  // added to vy per ms
constexpr int kMiddleColumnOffset = 336;
constexpr float kDriftPerPixel = 0.00035714285f;

}  // namespace

// Lifetime is not used: the piece ends only when it falls past kBottom. That test comes before the
// move, so the piece is drawn once below the line.
bool FlyingCell::Update(int ms)
{
    elapsed += ms;
    if (elapsed < 0)
        return false;
    if (y > kBottom) {
        bDone = 1;
        return true;
    }
    const float t = static_cast<float>(ms);
    angle += t * spin;
    x += t * vx;
    // vy grows before y moves, so the step's own gravity already counts in its fall.
    vy += t * kFall;
    y += t * vy;
    trail.follow(x, y);
    return false;
}

void FlyingCell::Draw(Sprite* target)
{
    if (target && hasPicture(sprite))
        DrawRotated(target, roundToPixel(x), roundToPixel(y), sprite, angle);
}

void EffectSystem::SpawnFlyingCell(int x, int y, int picture, int columnOffset, int)
{
    // The tip is offered on every call, even one whose picture is out of range.
    game().showTip(Tip::FirstLayer, x, y);
    if (picture < 0 || picture >= CELL_PICTURES)
        return;
    auto cell = std::make_unique<FlyingCell>();
    cell->sprite = cellPicture(picture);
    cell->x = static_cast<float>(x);
    cell->y = static_cast<float>(y);
    if (picture == kScoreCell)
        cell->trail.start(*this, SCORE_CELL_TRAIL);
    else if (picture == kWandCell)
        cell->trail.start(*this, WAND_CELL_TRAIL);
    cell->vy = -0.22f + floatOffset(0.01f);
    // For example, columnOffset 0 gives -336 x 0.000357, about -0.12 px/ms to the left, and 672
    // gives about +0.12, plus the random part.
    cell->vx = floatOffset(0.05f) + static_cast<float>(columnOffset - kMiddleColumnOffset) * kDriftPerPixel;
    cell->spin = floatOffset(0.006f);
    // Add returns the raw pointer it now owns, so the wait is set after ownership passes to the
    // list.
    Add(std::move(cell))->elapsed = -kWait;
}
