// Where the drawing path matters: additive sparks, rotated cells, gems
// with their glow, and the effect system fed by the board.
#include "effects/collect_gem.h"
#include "effects/flying_cell.h"
#include "effects_fixture.h"
#include "game/board/headless_game.h"
#include "graphics/angle_tables.h"
#include "support/field_rig.h"

#include <numbers>

namespace {

using EffectDrawing = EffectsTest;

TEST_F(EffectDrawing, SparksAreAddedToTheBackground)
{
    // The background (10, 20, 10) is already in 5-6-5 components, so the spark's 8-bit colour must
    // be brought down before it is added.
    Sprite* target = heapSprite(64, 64, rgb565(10, 20, 10));
    // The spark is spawned and then moved to (20, 20), so its picture lands on pixels the checks
    // below know.
    effects().SpawnSpark(32, 32);
    Particle* spark = listedAs<Particle>()[0];
    spark->x = 20.0f;
    spark->y = 20.0f;
    effects().DrawAll(target);
    // spark7 of the fixture: 8, 16, 64 in 8-bit colour.
    EXPECT_EQ(pixel(target, 23, 23), rgb565(10 + 1, 20 + 4, 10 + 8));
    // This column is one left of x = 20, where the spark was placed, so the background shows
    // unchanged.
    EXPECT_EQ(pixel(target, 19, 23), rgb565(10, 20, 10));
}

TEST_F(EffectDrawing, AFlyingCellTurnsAboutItsCentre)
{
    // A cell picture whose left half is red and right half blue.
    std::vector<unsigned char> pixels;
    // A 24-bit TGA stores each pixel as blue, green, red, so { 0, 0, 255 } is red and { 255, 0, 0
    // } is blue.
    for (int y = 0; y < CELL_SIZE; ++y)
        for (int x = 0; x < CELL_SIZE; ++x)
            pixels.insert(pixels.end(), x < CELL_SIZE / 2 ? std::initializer_list<unsigned char> { 0, 0, 255 }
                                                          : std::initializer_list<unsigned char> { 255, 0, 0 });
    folder.writeBytes("data/fx/cell1.tga", tgaFile(CELL_SIZE, CELL_SIZE, 24, true, pixels));
    fillAngleTables();
    effects().SpawnFlyingCell(100, 100, 1, 336, 0);
    FlyingCell* cell = listedAs<FlyingCell>()[0];
    EXPECT_EQ(cell->sprite->nWidth, CELL_PICTURE_SIZE);
    const std::uint16_t red = rgb565(31, 0, 0), blue = rgb565(0, 0, 31), grey = rgb565(8, 16, 8);
    // Colours 15 pixels before and after the centre along the axis that
    // crosses the split between the halves.
    struct Case {
        float angle;
        bool vertical;
        std::uint16_t before, after;
    };
    const Case cases[] = {
        { 0.0f, false, red, blue },
        { std::numbers::pi_v<float> / 2, true, red, blue },  // turned clockwise: red on top
        { std::numbers::pi_v<float>, false, blue, red },
    };
    for (const Case& c : cases) {
        Sprite* target = heapSprite(200, 200, grey);
        cell->angle = c.angle;
        effects().DrawAll(target);
        // 85 and 115 lie 15 pixels either side of the centre at 100, well inside the 24-pixel half
        // of the 48-pixel cell.
        EXPECT_EQ(c.vertical ? pixel(target, 100, 85) : pixel(target, 85, 100), c.before) << c.angle;
        EXPECT_EQ(c.vertical ? pixel(target, 100, 115) : pixel(target, 115, 100), c.after) << c.angle;
        // A pixel 28 above the centre is past half the cell at every angle tried, so the grey
        // background must show there.
        EXPECT_EQ(pixel(target, 100, 72), grey) << "the transparent surround of the picture";
    }
}

TEST_F(EffectDrawing, AGemShowsItsDiamondOverItsGlow)
{
    Sprite* target = heapSprite(200, 200, 0);
    effects().SpawnGem(100, 100, 1);
    effects().DrawAll(target);
    // The small diamond's 8-bit green of 200 becomes 200 >> 2 = 50 in the 6-bit green field.
    EXPECT_EQ(pixel(target, 100, 100), rgb565(0, 200 >> 2, 0)) << "the diamond";
    // With the 20-pixel glow centred on x = 100, x = 91 is its second column and lies outside the
    // 10-pixel diamond, so only the grey glow, 30 in each channel, shows there.
    EXPECT_EQ(pixel(target, 100 - GLOW_SIZE / 2 + 1, 100), rgb565(30 >> 3, 30 >> 2, 30 >> 3)) << "the glow around it";
}

TEST_F(EffectDrawing, TheBoardStartsItsBurstsInTheEffectSystem)
{
    folder.write("data/common.ini", "[properties]\ngift_velocity=0.5\nfall_velocity=0.1\ndying_velocity=0.1\n");
    NoFieldMedia media;
    HeadlessGame play(media, effects());
    play.startLevel(boardFromText({ "010010020010" }), MODE_PUZZLE, 1, false);
    play.clickCell(2);
    play.clickCell(3);
    std::size_t mostParticles = 0;
    // Fifty frames of 20 ms give the bursts a second to appear; the maximum is kept because
    // particles die while newer ones are born.
    for (int i = 0; i < 50; ++i) {
        play.frame(20);
        mostParticles = std::max(mostParticles, listedAs<Particle>().size());
    }
    EXPECT_GE(mostParticles, 3u * 8u) << "three gift bursts";
}

}  // namespace
