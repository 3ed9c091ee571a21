// The effects the game starts: what each spawn creates, within which
// ranges its pieces are drawn, and how they move and end.
#include "effects/collect_gem.h"
#include "effects/emitter_presets.h"
#include "effects/flying_cell.h"
#include "effects/score_popup.h"
#include "effects_fixture.h"

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <set>
#include <tuple>
#include <utility>

namespace {

using Catalogue = EffectsTest;

// Over 700 ms the popup climbs 12.25 px, from 200 to 187.75, without moving sideways, and 20 ms
// later it is gone. With game.pops cleared the spawn adds nothing.
TEST_F(Catalogue, AScorePopupRisesForSevenHundredMillisecondsOutsideThePuzzleMode)
{
    effects().SpawnScorePopup(100, 200, 50);
    auto popups = listedAs<ScorePopup>();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_STREQ(popups[0]->text(), "+50");
    updateFor(700);
    ASSERT_EQ(listed().size(), 1u);
    EXPECT_NEAR(popups[0]->y, 187.75f, 1e-3f);
    EXPECT_FLOAT_EQ(popups[0]->x, 100.0f);
    updateFor(20);
    EXPECT_TRUE(listed().empty());

    game.pops = false;
    effects().SpawnScorePopup(100, 200, 50);
    EXPECT_TRUE(listed().empty()) << "a mode without points shows none";
}

TEST_F(Catalogue, AScorePopupTextIsCutToSevenCharacters)
{
    // A plus sign and the first six digits fill the seven characters.
    effects().SpawnScorePopup(0, 0, 123456789);
    EXPECT_STREQ(listedAs<ScorePopup>()[0]->text(), "+123456");
}

TEST_F(Catalogue, AGiftBurstIsFiveColouredSparksTwoWhiteOnesAndASplash)
{
    // Colour 3 gives eight particles: five sparks of that colour, two of spark 7, and the splash.
    effects().SpawnGiftBurst(300, 200, 3);
    auto all = listedAs<Particle>();
    ASSERT_EQ(all.size(), 8u);
    // Newest first: the splash, then sparks 6 down to 0.
    Particle* splash = all[0];
    EXPECT_EQ(splash->lifetime, 500);
    EXPECT_EQ(splash->sprite->nStored, 8);
    // The splash is centred on the spawn point, with an eight-frame strip, a 500 ms life and no
    // gravity.
    EXPECT_FLOAT_EQ(splash->x, 300.0f - SPLASH_SIZE / 2);
    EXPECT_FLOAT_EQ(splash->gravity, 0.0f);
    std::set<float> sideways;
    for (int i = 0; i < 7; ++i) {
        // The list is newest first, so spark i is entry 7 - i.
        const Particle* p = all[static_cast<std::size_t>(7 - i)];
        EXPECT_EQ(p->sprite, effects().spark(i < 5 ? 3 : 7)) << i;
        EXPECT_FLOAT_EQ(p->x, 300.0f - SPARK_SIZE / 2);
        EXPECT_FLOAT_EQ(p->y, 200.0f - SPARK_SIZE / 2);
        EXPECT_LT(p->vy, 0.0f) << "thrown upward";
        EXPECT_FLOAT_EQ(p->dampX, 0.98f);
        EXPECT_FLOAT_EQ(p->gravity, 0.018f);
        EXPECT_TRUE(p->bAdditive);
        sideways.insert(p->vx);
    }
    // Seven distinct vx values show that no two sparks share a sideways speed.
    EXPECT_EQ(sideways.size(), 7u) << "each spark flies its own way";
}

TEST_F(Catalogue, ABadGiftBurstsWithTheSplashAlone)
{
    // Colours 8 and -1 get the splash alone; Clear empties the list between them.
    for (int colour : { 8, -1 }) {
        effects().Clear();
        effects().SpawnGiftBurst(300, 200, colour);
        EXPECT_EQ(listed().size(), 1u) << colour;
    }
}

TEST_F(Catalogue, ChunksOfTheLastLockAreAlphaPiecesTheOthersAlternateAdditively)
{
    struct Case {
        int locksLeft;
        std::vector<const char*> pictures;  // i = 0..3
        bool additive;
    };
    // With no locks left every piece is chunk2, drawn with alpha. With two left the pieces
    // alternate chunk1 and chunk0, drawn additively.
    const Case cases[] = {
        { 0, { "chunk2", "chunk2", "chunk2", "chunk2" }, false },
        { 2, { "chunk1", "chunk0", "chunk1", "chunk0" }, true },
    };
    for (const Case& c : cases) {
        effects().Clear();
        effects().SpawnChunks(400, 300, c.locksLeft);
        auto all = listedAs<Particle>();
        ASSERT_EQ(all.size(), 4u);
        std::set<std::pair<float, float>> places;
        for (int i = 0; i < 4; ++i) {
            // Newest first again: piece i is entry 3 - i.
            const Particle* p = all[static_cast<std::size_t>(3 - i)];
            EXPECT_NE(std::strstr(p->sprite->szName, c.pictures[static_cast<std::size_t>(i)]), nullptr) << i;
            EXPECT_EQ(p->bAdditive != 0, c.additive);
            EXPECT_LT(p->vy, 0.0f) << "thrown upward";
            EXPECT_FLOAT_EQ(p->gravity, 0.02f);
            places.insert({ p->x, p->y });
        }
        // Four distinct corners show that each piece starts from its own offset.
        EXPECT_EQ(places.size(), 4u) << "each piece from its own place of the lock";
    }
}

// Over many spawns every piece keeps to its ranges: its life, its speed
// upward and sideways, and (chunks) its place around the lock's centre;
// and every range is used to both of its ends. Gift at (300, 200), lock
// at (400, 300); places are the pictures' top-left corners.
TEST_F(Catalogue, BurstSparksAndChunksKeepToTheirRangesAndUseThemWhole)
{
    struct Range {
        float from, to;
    };
    struct Case {
        const char* effect;
        void (*spawn)(EffectSystem&);
        Range lifetime, vx, vy, x, y;
    };
    // Corners are the spawn point less half the picture size. Burst sparks all start at one
    // corner; chunks start within 24 px of theirs.
    constexpr float burstX = 300 - SPARK_SIZE / 2, burstY = 200 - SPARK_SIZE / 2;
    constexpr float chunkX = 400 - CHUNK_SIZE / 2, chunkY = 300 - CHUNK_SIZE / 2;
    const Case cases[] = {
        { "gift burst", [](EffectSystem& e) { e.SpawnGiftBurst(300, 200, 3); }, { 500, 900 }, { -0.12f, 0.12f },
          { -0.255f, -0.055f }, { burstX, burstX }, { burstY, burstY } },
        { "chunks", [](EffectSystem& e) { e.SpawnChunks(400, 300, 1); }, { 300, 700 }, { -0.1f, 0.1f },
          { -0.3f, -0.1f }, { chunkX - 24, chunkX + 24 }, { chunkY - 24, chunkY + 24 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        Span lifetime, vx, vy, x, y;
        // Sixty spawns give enough draws to reach both ends of each range.
        for (int spawn = 0; spawn < 60; ++spawn) {
            effects().Clear();
            c.spawn(effects());
            for (const Particle* p : listedAs<Particle>()) {
                // The splash has its own fixed values, so only sparks and chunks are measured.
                if (p->sprite == effects().picture(GamePicture::Splash))
                    continue;
                lifetime.add(static_cast<float>(p->lifetime));
                vx.add(p->vx);
                vy.add(p->vy);
                x.add(p->x);
                y.add(p->y);
            }
        }
        expectFillsRange(lifetime, c.lifetime.from, c.lifetime.to, "lifetime");
        expectFillsRange(vx, c.vx.from, c.vx.to, "vx");
        expectFillsRange(vy, c.vy.from, c.vy.to, "vy");
        for (auto [span, range, what] : { std::tuple { x, c.x, "x" }, std::tuple { y, c.y, "y" } }) {
            // A one-value range is checked by its exact ends, since there is nothing between them
            // to fill.
            if (range.from == range.to) {
                EXPECT_EQ(span.low, range.from) << what;
                EXPECT_EQ(span.high, range.to) << what;
            } else {
                expectFillsRange(span, range.from, range.to, what);
            }
        }
    }
}

TEST_F(Catalogue, SparkSparkleAndStarBurstCountsAndSpeeds)
{
    effects().SpawnSpark(100, 100);
    ASSERT_EQ(listed().size(), 1u);
    const Particle* spark = listedAs<Particle>()[0];
    // A single spark has vertical damping 0.95 and lives at least 400 ms and under 800 ms.
    EXPECT_FLOAT_EQ(spark->dampY, 0.95f);
    EXPECT_GE(spark->lifetime, 400);
    EXPECT_LT(spark->lifetime, 800);

    effects().Clear();
    effects().SpawnSparkle(100, 100);
    auto sparkle = listedAs<Particle>();
    // A sparkle is ten spark-7 pieces moving mostly sideways: at most 0.6 across and 0.05 up or
    // down.
    ASSERT_EQ(sparkle.size(), 10u);
    for (const Particle* p : sparkle) {
        EXPECT_EQ(p->sprite, effects().spark(7));
        EXPECT_LE(std::fabs(p->vx), 0.6f);
        EXPECT_LE(std::fabs(p->vy), 0.05f);
        EXPECT_FLOAT_EQ(p->dampX, 0.97f);
    }

    effects().Clear();
    effects().SpawnStarBurst(100, 100);
    auto stars = listedAs<Particle>();
    ASSERT_EQ(stars.size(), 20u);
    for (const Particle* p : stars) {
        // The twenty stars all leave at speed 0.6, within 1e-4, whatever their direction.
        EXPECT_NEAR(std::hypot(p->vx, p->vy), 0.6f, 1e-4f) << "every direction at the same speed";
        EXPECT_FLOAT_EQ(p->dampY, 0.93f);
    }
}

TEST_F(Catalogue, GlowsComeInTwoVariantsAndTheTimeBarFlashSitsOnTheBar)
{
    // Variant 2 spawns nothing. Variant 1 gives a five-frame glow of 1000 ms centred on the point.
    effects().SpawnGlow(50, 60, 2);
    EXPECT_TRUE(listed().empty());
    effects().SpawnGlow(50, 60, 1);
    const Particle* glow = listedAs<Particle>()[0];
    EXPECT_EQ(glow->sprite->nStored, 5);
    EXPECT_EQ(glow->lifetime, 1000);
    EXPECT_FLOAT_EQ(glow->x, 50.0f - GLOW_SIZE / 2);

    // The time bar picture is written as a 296 by 22 yellow JPEG. The flash lives 500 ms, and its
    // position less half that size is (268, 535).
    folder.writeBytes("data/timebar_n.jpg", jpegFile(296, 22, 3, std::array<unsigned char, 3> { 255, 255, 0 }.data()));
    effects().SpawnTimeBarFlash();
    const Effect* flash = listed()[0];
    EXPECT_EQ(flash->lifetime, 500);
    EXPECT_FLOAT_EQ(flash->x - 296 / 2, 268.0f);
    EXPECT_FLOAT_EQ(flash->y - 22 / 2, 535.0f);
}

TEST_F(Catalogue, AGemDriftsTowardTheMiddleColumn)
{
    struct Case {
        int x;
        float vx;
    };
    // A gem at x 410 does not drift. At 200 px to either side it drifts 0.08 toward 410, and every
    // gem rises at between 0.15 and 0.25.
    for (const Case& c : { Case { 410, 0.0f }, Case { 210, 0.08f }, Case { 610, -0.08f } }) {
        effects().Clear();
        effects().SpawnGem(c.x, 300, 1);
        const CollectGem* gem = listedAs<CollectGem>()[0];
        EXPECT_NEAR(gem->vx, c.vx, 1e-6f) << c.x;
        EXPECT_LE(gem->vy, -0.15f);
        EXPECT_GE(gem->vy, -0.25f);
    }
}

TEST_F(Catalogue, AGemBouncesThreeTimesAndPaysItsPoints)
{
    struct Case {
        int size;
        int points;
        bool popup;
    };
    // Size 1 pays 250 and size 2 pays 1000. With game.pops cleared the points are still paid but
    // no popup appears.
    const Case cases[] = { { 1, 250, true }, { 2, 1000, true }, { 2, 1000, false } };
    for (const Case& c : cases) {
        effects().Clear();
        game.score = 0;
        game.pops = c.popup;
        effects().SpawnGem(410, 300, c.size);
        CollectGem* gem = listedAs<CollectGem>()[0];
        // The gem's lowest y is 545 less half its height, with 1 px allowed.
        const float floor = 545.0f - static_cast<float>(gem->sprite->nHeight / 2);
        int bounces = 0;
        float lastVy = gem->vy;
        while (!listedAs<CollectGem>().empty()) {
            effects().UpdateAll(20);
            if (!listedAs<CollectGem>().empty()) {
                // A bounce is counted when vy turns from down to up. The third bounce removes the
                // gem, so only two are seen.
                if (gem->vy < 0 && lastVy > 0)
                    ++bounces;
                EXPECT_LE(gem->y, floor + 1.0f);
                lastVy = gem->vy;
            }
        }
        EXPECT_EQ(bounces, 2) << "the third bounce collects it";
        EXPECT_EQ(game.score, c.points);
        EXPECT_EQ(listedAs<ScorePopup>().size(), c.popup ? 1u : 0u);
        if (c.popup) {
            std::string expected = "+";
            expected += std::to_string(c.points);
            EXPECT_EQ(listedAs<ScorePopup>()[0]->text(), expected);
        }
    }
}

TEST_F(Catalogue, AFlyingCellAsksForItsTipWaitsTwentyOneMillisecondsThenFallsOut)
{
    effects().SpawnFlyingCell(300, 200, 1, 48, 96);
    // Kind 1 asks at once for tip 2 at the spawn point.
    EXPECT_EQ(game.tips, (std::vector<RecordingGame::Tip> { { 2, 300, 200 } }));
    FlyingCell* cell = listedAs<FlyingCell>()[0];
    // elapsed starts at -21, so the first 20 ms update leaves the cell in place and the second
    // moves it.
    EXPECT_EQ(cell->elapsed, -21);
    EXPECT_EQ(cell->trail.slot(), -1) << "only score and wand cells leave a trail";
    effects().UpdateAll(20);
    EXPECT_FLOAT_EQ(cell->x, 300.0f);
    EXPECT_FLOAT_EQ(cell->y, 200.0f);
    effects().UpdateAll(20);
    EXPECT_LT(cell->y, 200.0f) << "thrown upward";
    EXPECT_LT(cell->x, 300.0f) << "a cell left of the middle column drifts left";
    int frames = 0;
    // A cap of 500 frames of 20 ms, ten seconds, bounds the wait for the cell to fall out.
    while (!listedAs<FlyingCell>().empty() && frames < 500) {
        ++frames;
        effects().UpdateAll(20);
    }
    EXPECT_LT(frames, 500);
}

// From the middle column a cell rises with a random sideways part alone,
// as often left as right; its spin turns either way.
TEST_F(Catalogue, AFlyingCellFromTheMiddleColumnRisesStraight)
{
    Span vx, vy, spin;
    for (int n = 0; n < 200; ++n) {
        effects().Clear();
        // Offset 336 is the middle column here, so vx is only the random part.
        effects().SpawnFlyingCell(400, 300, 0, 336, 0);
        const FlyingCell* cell = listedAs<FlyingCell>()[0];
        vx.add(cell->vx);
        vy.add(cell->vy);
        spin.add(cell->spin);
    }
    expectFillsRange(vx, -0.05f, 0.05f, "vx: no drift beyond the random part");
    expectFillsRange(vy, -0.23f, -0.21f, "vy");
    expectFillsRange(spin, -0.006f, 0.006f, "spin");
}

// The column adds a drift away from the middle and changes nothing else:
// from the same draws, cells six columns either side rise alike and drift
// apart by the same amount, about a tenth of a pixel per ms.
TEST_F(Catalogue, AFlyingCellDriftsAwayFromTheMiddleColumnByItsDistance)
{
    auto thrown = [this](int columnOffset) {
        effects().Clear();
        // Reseeding gives each throw the same draws, so any difference comes from the column.
        gameRandom.seed(SEED);
        effects().SpawnFlyingCell(400, 300, 0, columnOffset, 0);
        const FlyingCell* cell = listedAs<FlyingCell>()[0];
        return std::tuple { cell->vx, cell->vy, cell->spin };
    };
    const auto [middleVx, middleVy, middleSpin] = thrown(336);
    for (const int offset : { 48, 624 }) {
        SCOPED_TRACE(offset);
        const auto [vx, vy, spin] = thrown(offset);
        EXPECT_FLOAT_EQ(vy, middleVy);
        EXPECT_FLOAT_EQ(spin, middleSpin);
        // Offsets 48 and 624 lie 288 either side of 336, and each shifts vx by about 0.103 away
        // from the middle.
        EXPECT_NEAR(vx - middleVx, offset < 336 ? -0.103f : 0.103f, 0.001f);
    }
}

TEST_F(Catalogue, ScoreAndWandCellsTrailSparksThatFollowThem)
{
    effects().SpawnFlyingCell(300, 200, 2, 0, 0);
    effects().SpawnFlyingCell(300, 200, 3, 0, 0);
    auto cells = listedAs<FlyingCell>();
    ASSERT_EQ(cells.size(), 2u);
    // cells[0] is the newer wand cell. The older score cell took slot 0 first, and the wand cell
    // got slot 1.
    const int wandSlot = cells[0]->trail.slot(), scoreSlot = cells[1]->trail.slot();
    EXPECT_EQ(scoreSlot, 0);
    EXPECT_EQ(wandSlot, 1);
    updateFor(100);
    const Emitter* trail = effects().emitterAt(scoreSlot);
    ASSERT_NE(trail, nullptr);
    // After 100 ms the score trail's emitter sits at the cell's position rounded to a pixel.
    EXPECT_EQ(trail->x, roundToPixel(cells[1]->x));
    EXPECT_EQ(trail->y, roundToPixel(cells[1]->y));
    effects().Clear();
    // Clear gives every emitter slot back.
    EXPECT_EQ(effects().freeEmitterSlots(), EMITTER_SLOTS);
}

TEST_F(Catalogue, TheConfettiTakesEverySlotSoAFlyingCellGoesWithoutTrail)
{
    startConfetti(effects());
    EXPECT_EQ(effects().freeEmitterSlots(), 0);
    effects().SpawnFlyingCell(300, 200, 2, 0, 0);
    EXPECT_EQ(listedAs<FlyingCell>()[0]->trail.slot(), -1);
    // With no slot free the cell's trail is -1, and RemoveEmitter(-1) returns -1 without freeing
    // any of the confetti's slots.
    EXPECT_EQ(effects().RemoveEmitter(-1), -1);
    updateFor(2000);
    EXPECT_EQ(effects().freeEmitterSlots(), 0) << "the flying cell freed no one else's slot";
    auto pieces = listedAs<Particle>();
    ASSERT_FALSE(pieces.empty());
    for (const Particle* p : pieces) {
        EXPECT_TRUE(p->bBounded);
        EXPECT_EQ(p->sprite->nStored, 15);
        // Each confetti piece stays bounded, uses a 15-frame strip and falls at between 0.03 and
        // 0.09, with float slack.
        EXPECT_GE(p->vy, 0.03f - 1e-6f);
        EXPECT_LE(p->vy, 0.09f + 1e-6f);
    }
}

TEST_F(Catalogue, GemsInFlightArePaidAtOnceWhenTheGameIsSaved)
{
    effects().SpawnGem(410, 300, 1);
    effects().SpawnGem(300, 300, 2);
    effects().SpawnScorePopup(400, 300, 50);
    effects().UpdateAll(20);
    effects().creditGemsInFlight();
    // The two gems pay 250 and 1000 on the spot and leave the list.
    EXPECT_EQ(game.score, 1250);
    EXPECT_TRUE(listedAs<CollectGem>().empty());
    EXPECT_EQ(listedAs<ScorePopup>().size(), 1u) << "the rest of the show goes on";
    for (int i = 0; i < 200; ++i)
        effects().UpdateAll(20);
    // After 200 more frames the score still stands at 1250.
    EXPECT_EQ(game.score, 1250) << "never paid twice";
}

TEST_F(Catalogue, AMissingPictureGivesEffectsThatRunAndDrawNothing)
{
    // Removing data/fx takes away the effect pictures before any spawn.
    std::filesystem::remove_all(std::filesystem::path(folder.path()) / "data" / "fx");
    Sprite* target = heapSprite(800, 600, 0);
    effects().SpawnGiftBurst(400, 300, 2);
    effects().SpawnChunks(400, 300, 1);
    effects().SpawnFlyingCell(400, 300, 3, 0, 0);
    effects().SpawnGem(400, 300, 2);
    effects().SpawnGlow(400, 300, 0);
    effects().SpawnTimeBarFlash();
    startConfetti(effects());
    // Up to 300 frames are run and drawn into an 800 by 600 target, stopping early when UpdateAll
    // returns false.
    for (int i = 0; i < 300 && effects().UpdateAll(20); ++i)
        effects().DrawAll(target);
    // Every seventh pixel in each direction is sampled for anything drawn.
    for (int y = 0; y < 600; y += 7)
        for (int x = 0; x < 800; x += 7)
            ASSERT_EQ(pixel(target, x, y), 0) << x << ", " << y;
    // Each spark strip holds one stored frame.
    for (int i = 0; i < SPARK_COLOURS; ++i)
        EXPECT_EQ(effects().spark(i)->nStored, 1) << "no half-made strip";
}

}  // namespace
