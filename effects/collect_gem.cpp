/*
 * A collected gem flies toward the screen's middle under gravity, bouncing on a floor line until
 * its bounces run out, and then scores. SpawnGem sets its start velocity, small or big diamond
 * picture with its strip, glow and trail, and plays a sound. Each Update moves the trail, steps
 * the position by velocity times the elapsed ms, adds gravity and calls bounce; once bounce
 * reports the last bounce, collect adds the points, spawns a popup and sparkle and plays a sound,
 * and the gem is marked done.
 */
#include "effects/collect_gem.h"

#include "effects/effect_system.h"
#include "effects/effects_game.h"
#include "effects/emitter_presets.h"
#include "effects/random_offsets.h"
#include "graphics/sprite.h"
#include "graphics/sprite_strip.h"
#include "sound/sound_group.h"

#include <memory>

namespace {

constexpr int kFloor = 545;              // less half the diamond's height
constexpr int kMiddleX = 410;
// Spawned at x = 300, vx = (410 - 300) * 0.0004 = 0.044 pixels per ms.
constexpr float kTowardMiddle = 0.0004f;  // vx per pixel from the middle
constexpr float kFall = 0.0005f;          // added to vy per ms
constexpr float kFastestRebound = -0.5f;
constexpr float kRebound = -0.4f;
constexpr int kDiamondFrames = 15;

}  // namespace

bool CollectGem::Update(int ms)
{
    trail.follow(x, y);
    elapsed += ms;
    const float t = static_cast<float>(ms);
    x += t * vx;
    y += t * vy;
    vy += t * kFall;
    // Update returns false while the gem still flies and true once it has been collected and
    // marked done.
    if (!bounce(t))
        return false;
    collect();
    bDone = 1;
    return true;
}

// True when that was the last bounce.
bool CollectGem::bounce(float t)
{
    // The picture's half height is subtracted so its bottom, not its centre, meets kFloor.
    const float floor = static_cast<float>(kFloor - halfHeight(sprite));
    if (y <= floor)
        return false;
    --bouncesLeft;
    // Undoes this step's vertical move so the gem is back above the floor.
    y -= t * vy;
    // Then each rebound turns vy around at 40 %: falling at 0.3 it leaves at -0.12; any vy below
    // -0.5 is first set to -0.5.
    if (vy < kFastestRebound)
        vy = kFastestRebound;
    vy *= kRebound;
    return bouncesLeft <= 0;
}

void CollectGem::collect()
{
    const int px = roundToPixel(x), py = roundToPixel(y);
    system_.game().addScore(points());
    system_.SpawnScorePopup(px, py, points());
    system_.SpawnSparkle(px, py);
    PlaySoundGroup(system_.collectGemSound(), 10, 10, 10, 10);
}

void CollectGem::Draw(Sprite* target)
{
    if (!target)
        return;
    const int px = roundToPixel(x), py = roundToPixel(y);
    if (hasPicture(glow))
        target->Draw(px - halfWidth(glow), py - halfHeight(glow), glow, OP_ADD, 0);
    if (hasPicture(sprite))
        target->Draw(px - halfWidth(sprite), py - halfHeight(sprite), sprite, OP_ALPHA, elapsed);
}

void EffectSystem::SpawnGem(int x, int y, int size)
{
    const bool small = size == 1;  // every other size is a big gem
    auto gem = std::make_unique<CollectGem>(*this);
    gem->x = static_cast<float>(x);
    gem->y = static_cast<float>(y);
    gem->kind = small ? 0 : 1;
    gem->glow = picture(GamePicture::Glow);
    const int which = choiceDraw(DIAMOND_KINDS);
    gem->sprite = small ? smallDiamond(which) : bigDiamond(which);
    makeStrip(gem->sprite, kDiamondFrames, small ? 1000 : 500);
    gem->trail.start(*this, GEM_TRAIL);
    PlaySoundGroup(small ? line4() : line5(), 10, 10, 10, 10);
    gem->vx = static_cast<float>(kMiddleX - x) * kTowardMiddle;
    // Starts upward at about 0.2 pixels per ms, varied by floatOffset.
    gem->vy = -0.2f + floatOffset(0.05f);
    Add(std::move(gem));
}
