// The effects made of plain particles: sparks, bursts, chunks, sparkles,
// star bursts, glows, and the time bar flash.
#include "effects/effect_system.h"
#include "effects/particle.h"
#include "effects/random_offsets.h"
#include "graphics/angle_tables.h"
#include "graphics/sprite_strip.h"

#include <memory>

namespace {

constexpr int kWhiteSpark = 7;
constexpr int kBurstSparks = 7;
// The first five sparks of a burst take the gift's colour, and the last two are white.
constexpr int kBurstColouredSparks = 5;
constexpr int kChunkPieces = 4;
constexpr int kSparkleSparks = 10;
constexpr int kStarBurstSparks = 20;

// A signed draw as an angle (r x pi / 32768 radians) in 256 steps a turn.
int angleIndex(int r) { return static_cast<int>(static_cast<float>(r) * 0.00009587672f * 40.7437f) & 255; }

// A particle whose picture is centred on (x, y).
std::unique_ptr<Particle> centredParticle(Sprite* sprite, int x, int y)
{
    auto p = std::make_unique<Particle>();
    p->sprite = sprite;
    // The halves are truncated, so a picture 15 wide starts 7 pixels left of x.
    p->x = static_cast<float>(x - halfWidth(sprite));
    p->y = static_cast<float>(y - halfHeight(sprite));
    return p;
}

}  // namespace

void EffectSystem::SpawnSpark(int x, int y)
{
    auto p = centredParticle(spark(kWhiteSpark), x, y);
    p->lifetime = 600 + intOffset(200);
    p->vx = floatOffset(0.1f);
    p->vy = floatOffset(0.1f);
    p->dampY = 0.95f;
    p->gravity = 0.018f;
    p->bAdditive = 1;
    Add(std::move(p));
}

void EffectSystem::SpawnGiftBurst(int x, int y, int colour)
{
    // Colours beyond the sparks (8, the bad gift) burst without sparks.
    if (colour >= 0 && colour < SPARK_COLOURS) {
        for (int i = 0; i < kBurstSparks; ++i) {
            auto p = centredParticle(spark(i < kBurstColouredSparks ? colour : kWhiteSpark), x, y);
            p->lifetime = 700 + intOffset(200);
            p->vy = -0.055f - 0.2f * unitDraw();
            p->dampX = 0.98f;
            p->vx = floatOffset(0.12f);
            p->gravity = 0.018f;
            p->bAdditive = 1;
            Add(std::move(p));
        }
    }
    // The splash has no velocity or gravity and plays its frames over 500 ms in place.
    auto splash = centredParticle(picture(GamePicture::Splash), x, y);
    splash->lifetime = 500;
    splash->gravity = 0.0f;
    splash->bAdditive = 1;
    Add(std::move(splash));
}

void EffectSystem::SpawnChunks(int x, int y, int locksLeft)
{
    for (int i = 0; i < kChunkPieces; ++i) {
        // With locks left, odd pieces take Chunk0 and even ones Chunk1. With none left, all four
        // take Chunk2 and are drawn blended instead of added.
        Sprite* piece = locksLeft == 0 ? picture(GamePicture::Chunk2)
                                       : picture(i % 2 == 1 ? GamePicture::Chunk0 : GamePicture::Chunk1);
        auto p = std::make_unique<Particle>();
        p->sprite = piece;
        p->lifetime = 500 + intOffset(200);
        p->vy = -0.1f - 0.2f * unitDraw();
        p->vx = floatOffset(0.1f);
        // Each piece has its own random x and y offset from the centre, drawn with range 24.
        const int offsetX = intOffset(24);
        const int offsetY = intOffset(24);
        p->x = static_cast<float>(x + offsetX - halfWidth(piece));
        p->y = static_cast<float>(y + offsetY - halfHeight(piece));
        p->gravity = 0.02f;
        p->bAdditive = locksLeft != 0 ? 1 : 0;
        Add(std::move(p));
    }
}

void EffectSystem::SpawnSparkle(int x, int y)
{
    for (int i = 0; i < kSparkleSparks; ++i) {
        auto p = centredParticle(spark(kWhiteSpark), x, y);
        p->lifetime = 300 + intOffset(100);
        p->vy = floatOffset(0.05f);
        p->dampX = 0.97f;
        // A wide sideways spread against a small vertical one, damped by 0.97 sideways, makes a
        // flat horizontal flash.
        p->vx = floatOffset(0.6f);
        p->gravity = 0.0f;
        p->bAdditive = 1;
        Add(std::move(p));
    }
}

void EffectSystem::SpawnStarBurst(int x, int y)
{
    for (int i = 0; i < kStarBurstSparks; ++i) {
        const int lifetime = 400 + intOffset(100);
        // One signed draw picks a direction out of 256. Every spark starts at speed 0.6, so they
        // fly out in a ring that slows by 0.93 per update.
        const int k = angleIndex(gameRandom.nextSigned());
        // Each spark draws its own colour from all eight.
        auto p = centredParticle(spark(choiceDraw(SPARK_COLOURS)), x, y);
        p->lifetime = lifetime;
        p->vx = fCosTable[k] * 0.6f;
        p->vy = fSinTable[k] * 0.6f;
        p->dampX = p->dampY = 0.93f;
        p->gravity = 0.0f;
        p->bAdditive = 1;
        Add(std::move(p));
    }
}

void EffectSystem::SpawnGlow(int x, int y, int variant)
{
    // Any variant other than 0 and 1 spawns nothing.
    if (variant != 0 && variant != 1)
        return;
    auto p = centredParticle(picture(variant == 0 ? GamePicture::GlowGreen : GamePicture::GlowBlue), x, y);
    p->lifetime = 1000;
    p->gravity = 0.0f;
    p->bAdditive = 1;
    Add(std::move(p));
}

void EffectSystem::SpawnTimeBarFlash()
{
    // A plain Effect draws centred on x, y, so the centre is derived from the fixed top-left
    // corner 268, 535. It never moves and ends after its 500 ms strip.
    constexpr int kLeft = 268, kTop = 535;
    auto flash = std::make_unique<Effect>();
    flash->sprite = picture(GamePicture::TimeBarFlash);
    flash->x = static_cast<float>(kLeft + halfWidth(flash->sprite));
    flash->y = static_cast<float>(kTop + halfHeight(flash->sprite));
    flash->lifetime = 500;
    Add(std::move(flash));
}
