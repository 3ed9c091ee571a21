// Effects, particles and the list that runs them.
#include "effects/effect.h"
#include "effects/effect_list.h"
#include "effects/particle.h"
#include "effects_fixture.h"
#include "graphics/sprite_strip.h"

#include <cmath>
#include <memory>

namespace {

using EffectListTest = EffectsTest;

// Counts the effects alive, to see each one destroyed exactly once.
struct Counted : Effect {
    explicit Counted(int& alive) : alive_(alive) { ++alive_; }
    ~Counted() override { --alive_; }
    int& alive_;
};

TEST_F(EffectListTest, AnEffectEndsOnTheUpdateThatReachesItsLifetime)
{
    // UpdateAll answers whether any effect is left after the update, so it turns false on the
    // update that removes the last one.
    EffectList list;
    auto effect = std::make_unique<Effect>();
    effect->lifetime = 500;
    list.Add(std::move(effect));
    EXPECT_TRUE(list.UpdateAll(200));
    EXPECT_TRUE(list.UpdateAll(200));
    // 200 + 200 = 400 is still short of 500, and the third update brings it to exactly 500.
    EXPECT_FALSE(list.UpdateAll(100)) << "finished at 500 and removed at once";
    EXPECT_TRUE(list.empty());
}

TEST_F(EffectListTest, ABoundedParticleLivesUntilItIsOutsideTheScreenArea)
{
    struct Case {
        float x, y;
        bool lives;
    };
    // Across, x of -30 and 830 still live and half a pixel beyond either ends the particle; down,
    // 630 lives and 630.5 does not, and -30.5 up is out as well.
    const Case cases[] = { { 830.0f, 300.0f, true }, { 830.5f, 300.0f, false }, { -30.0f, 300.0f, true },
                           { -30.5f, 300.0f, false }, { 400.0f, -30.5f, false }, { 400.0f, 630.0f, true },
                           { 400.0f, 630.5f, false } };
    for (const Case& c : cases) {
        EffectList list;
        auto p = std::make_unique<Particle>();
        p->bBounded = 1;
        p->lifetime = 1;  // the lifetime does not count for a bounded particle
        p->gravity = 0.0f;
        p->x = c.x;
        p->y = c.y;
        list.Add(std::move(p));
        EXPECT_EQ(list.UpdateAll(20), c.lives) << c.x << ", " << c.y;
    }
}

// Damping multiplies the speed once per update, so after ten updates vx is 0.97^10, about 0.737,
// at 5, 20 or 50 ms alike.
TEST_F(EffectListTest, DampingActsPerUpdateWhateverTheFrameTime)
{
    for (int ms : { 5, 20, 50 }) {
        Particle p;
        p.lifetime = 100000;
        p.gravity = 0.0f;
        p.dampX = 0.97f;
        p.vx = 1.0f;
        for (int n = 0; n < 10; ++n)
            p.Update(ms);
        EXPECT_NEAR(p.vx, std::pow(0.97f, 10.0f), 1e-5f) << ms << " ms frames";
    }
}

TEST_F(EffectListTest, GravityIsAddedPerMillisecond)
{
    for (int ms : { 10, 20, 40 }) {
        Particle p;
        p.lifetime = 100000;
        p.gravity = 0.018f;
        p.Update(ms);
        EXPECT_NEAR(p.vy, 0.0009f * static_cast<float>(ms), 1e-7f) << ms;
    }
}

// Gravity 1 adds 1.0 to vy per 20 ms update, which maxVy caps at 0.3; vx starts at -2 and is
// raised to minVx of -1.
TEST_F(EffectListTest, VelocityLimitsHoldOnlyWhereSet)
{
    Particle p;
    p.lifetime = 100000;
    p.gravity = 1.0f;  // 0.05 pixels per ms per ms
    p.maxVy = 0.3f;
    p.vx = -2.0f;
    p.minVx = -1.0f;
    for (int n = 0; n < 10; ++n)
        p.Update(20);
    EXPECT_FLOAT_EQ(p.vy, 0.3f);
    EXPECT_FLOAT_EQ(p.vx, -1.0f);
}

// The copy taken before the update replays the single signed draw, whose value over 32767 is the
// sideways step from x = 0.
TEST_F(EffectListTest, EachUpdateJittersSidewaysByUpToAPixelWithOneDraw)
{
    Particle p;
    p.lifetime = 100000;
    p.gravity = 0.0f;
    GameRandom replay = nextDraws();
    p.Update(20);
    EXPECT_FLOAT_EQ(p.x, static_cast<float>(replay.nextSigned()) / 32767.0f);
    EXPECT_EQ(gameRandom.state(), replay.state()) << "one draw per update";
}

// Red is added first and blue second at the same spot; red must be the colour left at (11, 11).
TEST_F(EffectListTest, TheEffectAddedFirstIsDrawnOnTop)
{
    Sprite* red = heapSprite(4, 4, rgb565(31, 0, 0));
    Sprite* blue = heapSprite(4, 4, rgb565(0, 0, 31));
    EffectList list;
    for (Sprite* picture : { red, blue }) {
        auto p = std::make_unique<Particle>();
        p->sprite = picture;
        p->lifetime = 100;
        p->x = 10.0f;
        p->y = 10.0f;
        list.Add(std::move(p));
    }
    Sprite* target = heapSprite(32, 32, 0);
    list.DrawAll(target);
    EXPECT_EQ(pixel(target, 11, 11), rgb565(31, 0, 0));
}

TEST_F(EffectListTest, RemovalDestroysOnceAndIgnoresStrangers)
{
    int alive = 0;
    EffectList list, other;
    // Each Counted raises alive on construction and lowers it on destruction, so alive counts the
    // effects not yet destroyed.
    Effect* first = list.Add(std::make_unique<Counted>(alive));
    Effect* middle = list.Add(std::make_unique<Counted>(alive));
    list.Add(std::make_unique<Counted>(alive));
    Effect* stranger = other.Add(std::make_unique<Counted>(alive));
    EXPECT_EQ(list.Add(nullptr), nullptr);
    list.Remove(nullptr);
    // Removing an effect that belongs to another list must leave both lists as they were.
    list.Remove(stranger);
    EXPECT_EQ(other.head(), stranger);
    list.Remove(middle);
    EXPECT_EQ(list.size(), 2);
    // The head is the newest effect, so with the middle one gone the head links straight to the
    // first.
    EXPECT_EQ(list.head()->next, first);
    EXPECT_EQ(first->prev, list.head());
    list.Clear();
    // Clear destroyed both effects still in list; only the stranger, held by other, is alive.
    EXPECT_EQ(alive, 1);
}

// An 8 by 48 picture split into 6 frames is 8 high each; the repeated and the later 2-frame calls
// leave that first split in place.
TEST_F(EffectListTest, AStripIsMadeOnceAndNeverHalfMade)
{
    Sprite* sprite = heapSprite(8, 48, 1);
    makeStrip(sprite, 6, 1000);
    makeStrip(sprite, 6, 1000);
    makeStrip(sprite, 2, 500);
    EXPECT_EQ(sprite->nHeight, 8);
    EXPECT_EQ(sprite->nStored, 6);
    EXPECT_EQ(sprite->nFrames, 1000);

    // A picture that is missing or too short to split stays as it is.
    Sprite missing;
    makeStrip(&missing, 6, 1000);
    // A picture 4 high cannot give 6 frames, so it keeps its one frame and its height.
    Sprite* shortOne = heapSprite(8, 4, 1);
    makeStrip(shortOne, 6, 1000);
    for (const Sprite* s : { static_cast<const Sprite*>(&missing), static_cast<const Sprite*>(shortOne) }) {
        EXPECT_EQ(s->nStored, 1);
        EXPECT_EQ(s->nFrames, 1);
    }
    EXPECT_EQ(shortOne->nHeight, 4);
}

TEST_F(EffectListTest, APlainEffectPlaysItsFramesOnceAndAZeroLifetimeDrawsItsFirst)
{
    // A 2 by 4 strip split in two gives 2 by 2 frames: red opens frame 0 at row 0 and green opens
    // frame 1 at row 2.
    Sprite* strip = heapSprite(2, 4, 0);
    setPixel(strip, 0, 0, rgb565(31, 0, 0));
    setPixel(strip, 0, 2, rgb565(0, 63, 0));
    makeStrip(strip, 2, 1000);
    Effect effect;
    effect.sprite = strip;
    effect.x = 1.0f;
    effect.y = 1.0f;
    Sprite* target = heapSprite(4, 4, 0);
    for (int lifetime : { 0, 100 }) {
        effect.lifetime = lifetime;
        effect.elapsed = 60;
        effect.Draw(target);
        // The 2 by 2 frame drawn centred at (1, 1) covers (0, 0); 60 of 100 ms is past halfway, so
        // frame 1 (green) shows, while a lifetime of 0 stays on frame 0 (red).
        EXPECT_EQ(pixel(target, 0, 0), lifetime ? rgb565(0, 63, 0) : rgb565(31, 0, 0)) << lifetime;
    }
}

}  // namespace
