// Emitters: their particles, their slots, and the trails that own them.
#include "effects/collect_gem.h"
#include "effects/emitter_presets.h"
#include "effects/flying_cell.h"
#include "effects_fixture.h"
#include "menu/sparkle.h"

namespace {

using Emitters = EffectsTest;

EmitterSettings spreadSettings()
{
    return { 100, 50, 20, 10, 0.1f, -0.2f, 0.05f, 0.02f, 0.9f, 0.8f, 0.003f, 500, 100, 40, 10,
             "data\\fx\\spark1.tga", 6, 1, 0 };
}

TEST_F(Emitters, AnEmitterSpawnsFromItsDrawsInOrderThenWaitsItsPeriod)
{
    const int slot = effects().AddEmitter(spreadSettings());
    ASSERT_EQ(slot, 0);
    GameRandom replay = nextDraws();
    effects().UpdateAll(20);
    auto all = listedAs<Particle>();
    ASSERT_EQ(all.size(), 1u);
    const Particle* p = all[0];
    const int x = 100 + 20 * replay.nextSigned() / 32768;
    const int y = 50 + 10 * replay.nextSigned() / 32768;
    EXPECT_NEAR(p->y, static_cast<float>(y) + 20 * p->vy, 1e-3f);
    const float vx = 0.1f + 0.05f * static_cast<float>(replay.nextSigned()) / 32767.0f;
    const float vy = -0.2f + 0.02f * static_cast<float>(replay.nextSigned()) / 32767.0f;
    const int lifetime = 500 + 100 * replay.nextSigned() / 32768;
    const int period = 40 + 10 * replay.nextSigned() / 32768;
    EXPECT_EQ(p->lifetime, lifetime);
    EXPECT_FLOAT_EQ(p->dampX, 0.9f);
    EXPECT_FLOAT_EQ(p->dampY, 0.8f);
    EXPECT_FLOAT_EQ(p->gravity, 0.003f);
    EXPECT_TRUE(p->bAdditive);
    EXPECT_EQ(p->sprite->nStored, 6);
    // The new particle was updated once in the same frame: undo that step.
    replay.nextSigned();  // its jitter
    const float vx1 = vx * 0.9f;
    EXPECT_NEAR(p->vx, vx1, 1e-6f);
    EXPECT_NEAR(p->vy, (vy + 20 * 0.003f * 0.05f) * 0.8f, 1e-6f);
    EXPECT_NEAR(p->x, static_cast<float>(x) + 20 * vx1, 1.0f + 1e-3f) << "within the jitter";
    EXPECT_EQ(gameRandom.state(), replay.state());

    // Periods of 30 to 49 ms: a particle every second or third frame.
    int spawned = 0;
    for (int frame = 1; frame <= 10; ++frame) {
        const auto before = listed().size();
        effects().UpdateAll(20);
        spawned += static_cast<int>(listed().size() - before);
    }
    EXPECT_GE(spawned, 3);
    EXPECT_LE(spawned, 5);
    EXPECT_GE(period, 30);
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
