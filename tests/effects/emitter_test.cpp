// Emitters: their particles, their slots, and the trails that own them.
#include "effects/collect_gem.h"
#include "effects/emitter_presets.h"
#include "effects/flying_cell.h"
#include "effects_fixture.h"
#include "menu/sparkle.h"

#include <set>
#include <vector>

namespace {

using Emitters = EffectsTest;

EmitterSettings spreadSettings()
{
    return { 100, 50, 20, 10, 0.1f, -0.2f, 0.05f, 0.02f, 0.9f, 0.8f, 0.003f, 500, 100, 40, 10,
             "data\\fx\\spark1.tga", 6, 1, 0 };
}

// Particles appear within the spread box around the emitter (up to 20
// pixels either way across, 10 up and down; each update also jitters a
// particle sideways by up to a pixel), at speeds around (0.1, -0.2) by up
// to 0.05 and 0.02, living 400 to 600 ms; every range is used whole.
TEST_F(Emitters, ItsParticlesStartWithinItsSpreadAtSpeedsAndLivesInTheirRanges)
{
    EmitterSettings settings = spreadSettings();
    settings.dampX = settings.dampY = 1.0f;          // updates of 0 ms leave the speeds as drawn
    settings.periodBase = settings.periodRange = 0;  // a particle at every update
    effects().AddEmitter(settings);
    Span x, y, vx, vy, lifetime;
    for (int n = 0; n < 300; ++n) {
        effects().UpdateAll(0);
        const auto* p = dynamic_cast<const Particle*>(effects().head());
        ASSERT_NE(p, nullptr);
        x.add(p->x);
        y.add(p->y);
        vx.add(p->vx);
        vy.add(p->vy);
        lifetime.add(static_cast<float>(p->lifetime));
    }
    EXPECT_EQ(effects().size(), 300);
    expectFillsRange(x, 100 - 20 - 1, 100 + 20 + 1, "x");
    expectFillsRange(y, 50 - 10, 50 + 10, "y");
    expectFillsRange(vx, 0.05f, 0.15f, "vx");
    expectFillsRange(vy, -0.22f, -0.18f, "vy");
    expectFillsRange(lifetime, 400, 600, "lifetime");
}

// A particle takes the emitter's picture, damping, gravity and drawing,
// moves and ages from the frame it appears in, and goes in the frame its
// life runs out.
TEST_F(Emitters, ItsParticlesTakeItsLookAndMotionAndLiveTheirLifetime)
{
    effects().AddEmitter(spreadSettings());
    effects().UpdateAll(20);
    const auto particles = listedAs<Particle>();
    ASSERT_EQ(particles.size(), 1u) << "the first at once";
    const Particle* p = particles[0];
    EXPECT_EQ(p->sprite->nStored, 6);
    EXPECT_FLOAT_EQ(p->dampX, 0.9f);
    EXPECT_FLOAT_EQ(p->dampY, 0.8f);
    EXPECT_FLOAT_EQ(p->gravity, 0.003f);
    EXPECT_TRUE(p->bAdditive);
    EXPECT_FALSE(p->bBounded);
    EXPECT_EQ(p->elapsed, 20) << "updated in the frame it appeared in";

    effects().RemoveEmitter(0);
    const int lifetime = p->lifetime;
    int frames = 1;
    while (!listed().empty() && frames < 100) {
        effects().UpdateAll(20);
        ++frames;
    }
    EXPECT_GE(frames * 20, lifetime) << "not gone before its life ran out";
    EXPECT_LT((frames - 1) * 20, lifetime) << "gone in the frame it did";
}

// Periods of 30 to 49 ms at frames of 20 ms: the first particle at once,
// then one every second or third frame, and both gaps come.
TEST_F(Emitters, AnEmitterSpawnsAtOnceThenEveryTwoOrThreeFrames)
{
    effects().AddEmitter(spreadSettings());
    std::vector<int> spawnedIn;
    for (int frame = 0; frame < 200; ++frame) {
        const long long before = effects().added();
        effects().UpdateAll(20);
        const long long added = effects().added() - before;
        ASSERT_LE(added, 1) << frame;
        if (added == 1)
            spawnedIn.push_back(frame);
    }
    ASSERT_FALSE(spawnedIn.empty());
    EXPECT_EQ(spawnedIn.front(), 0);
    std::set<int> gaps;
    for (std::size_t i = 1; i < spawnedIn.size(); ++i)
        gaps.insert(spawnedIn[i] - spawnedIn[i - 1]);
    EXPECT_EQ(gaps, (std::set<int> { 2, 3 }));
}

TEST_F(Emitters, APeriodOfTwoSpawnsOneParticleEveryFrame)
{
    effects().AddEmitter(SCORE_CELL_TRAIL);
    for (int n = 1; n <= 10; ++n) {
        effects().UpdateAll(20);
        EXPECT_EQ(listed().size(), static_cast<std::size_t>(n));
    }
}

TEST_F(Emitters, SlotsFillInOrderAndRemovalAnswersAsCallersStoreIt)
{
    for (int i = 0; i < EMITTER_SLOTS; ++i)
        EXPECT_EQ(effects().AddEmitter(spreadSettings()), i);
    EXPECT_EQ(effects().AddEmitter(spreadSettings()), -1);
    EXPECT_EQ(effects().RemoveEmitter(4), -1);
    EXPECT_EQ(effects().RemoveEmitter(4), 4) << "an empty slot comes back unchanged";
    for (int outside : { -1, -7, EMITTER_SLOTS, 1000 })
        EXPECT_EQ(effects().RemoveEmitter(outside), -1) << outside;
    EXPECT_EQ(effects().freeEmitterSlots(), 1);
    EXPECT_EQ(effects().AddEmitter(spreadSettings()), 4);

    effects().MoveEmitter(2, 7, 8);
    EXPECT_EQ(effects().emitterAt(2)->x, 7);
    effects().MoveEmitter(-1, 7, 8);
    effects().MoveEmitter(EMITTER_SLOTS, 7, 8);
}

TEST_F(Emitters, AnImageThatIsNotThereGivesAnEmitterWithoutPicture)
{
    EmitterSettings settings = spreadSettings();
    settings.image = "data\\fx\\nothing.tga";
    const int slot = effects().AddEmitter(settings);
    EXPECT_EQ(slot, 0);
    effects().UpdateAll(20);
    EXPECT_EQ(listedAs<Particle>()[0]->sprite, nullptr);
}

// A trail's slot freed by someone else and taken by a new emitter stays
// with the newcomer when the cell ends.
TEST_F(Emitters, AnEndingTrailFreesOnlyItsOwnEmitter)
{
    effects().SpawnFlyingCell(300, 200, 2, 0, 0);
    FlyingCell* cell = listedAs<FlyingCell>()[0];
    const int slot = cell->trail.slot();
    ASSERT_EQ(slot, 0);
    effects().RemoveEmitter(slot);
    ASSERT_EQ(effects().AddEmitter(spreadSettings()), slot);
    effects().Remove(cell);
    EXPECT_NE(effects().emitterAt(slot), nullptr);
}

TEST_F(Emitters, ClearingWhileTrailsLiveFreesEverySlotOnce)
{
    effects().SpawnFlyingCell(300, 200, 2, 0, 0);
    effects().SpawnGem(300, 200, 2);
    effects().SpawnFlyingCell(300, 200, 3, 0, 0);
    startConfetti(effects());
    EXPECT_EQ(effects().freeEmitterSlots(), 0);
    updateFor(200);
    effects().Clear();
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(effects().freeEmitterSlots(), EMITTER_SLOTS);
    effects().SpawnGem(300, 200, 1);
    EXPECT_EQ(listedAs<CollectGem>()[0]->trail.slot(), 0);
}

TEST_F(Emitters, TheSameSeedGivesTheSameParticles)
{
    const auto run = [this] {
        gameRandom.seed(99);
        effects().Clear();
        effects().SpawnGiftBurst(400, 300, 1);
        effects().SpawnStarBurst(200, 200);
        effects().SpawnFlyingCell(300, 200, 3, 0, 0);
        effects().SpawnGem(600, 300, 1);
        updateFor(400);
        std::vector<float> state;
        for (const Effect* e : listed())
            state.insert(state.end(), { e->x, e->y, e->vx, e->vy, static_cast<float>(e->lifetime) });
        return state;
    };
    const auto first = run();
    EXPECT_GT(first.size(), 50u);
    EXPECT_EQ(run(), first);
}

TEST_F(Emitters, TheCurrentSystemSparklesForTheMenus)
{
    makeEffectsCurrent(&effects());
    ASSERT_NE(spawnSparkle, nullptr);
    spawnSparkle(100, 100);
    EXPECT_EQ(listed().size(), 10u);
    system.reset();
    EXPECT_EQ(Effects, nullptr) << "a destroyed current system is current no more";
    EXPECT_EQ(spawnSparkle, nullptr);
}

}  // namespace
