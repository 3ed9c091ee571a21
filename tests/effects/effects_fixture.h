#pragma once
// A headless display in a fresh working folder holding small effect
// pictures of known sizes and colours, and an effect system made from
// them with a seeded gameRandom.

#include "effects/effect_system.h"
#include "effects/effects_game.h"
#include "effects/particle.h"
#include "foundation/game_random.h"
#include "graphics/angle_tables.h"
#include "menu/menu_fixture.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

// The least and the greatest of the values a spawn drew.
struct Span {
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    void add(float value)
    {
        low = std::min(low, value);
        high = std::max(high, value);
    }
};

// Every value seen lies in [from, to] (a draw of -32768 over 32767 may
// pass an end by a float's hair), and many draws came near both ends: the
// whole range is used, on both sides, not one value or one half of it.
inline void expectFillsRange(const Span& span, float from, float to, const char* what)
{
    const float width = to - from, slack = width * 1e-4f;
    EXPECT_GE(span.low, from - slack) << what;
    EXPECT_LE(span.high, to + slack) << what;
    EXPECT_LT(span.low, from + width / 10) << what << ": the low end is never reached";
    EXPECT_GT(span.high, to - width / 10) << what << ": the high end is never reached";
}

// The game screen as the effects see it, recording what they ask of it.
class RecordingGame final : public EffectsGame {
public:
    bool popsPoints() const override { return pops; }
    bool showTip(Tip tip, int x, int y) override
    {
        tips.push_back({ tipSection(tip), x, y });
        return true;
    }
    void addScore(int points) override { score += points; }

    struct Tip {
        int index, x, y;
        bool operator==(const Tip&) const = default;
    };
    bool pops = true;
    int score = 0;
    std::vector<Tip> tips;
};

class EffectsTest : public MenuTest {
protected:
    // Picture sizes of the fixture (one frame).
    static constexpr int SPARK_SIZE = 8;     // 6 frames
    static constexpr int DIAMOND_SIZE = 10;  // 15 frames
    static constexpr int SPLASH_SIZE = 16;   // 8 frames
    static constexpr int CHUNK_SIZE = 6;
    static constexpr int GLOW_SIZE = 20;
    static constexpr int CELL_SIZE = 48;
    static constexpr int CONFETTI_SIZE = 4;  // 15 frames
    static constexpr std::uint32_t SEED = 4711;

    void SetUp() override
    {
        MenuTest::SetUp();
        savedRandom = gameRandom;
        gameRandom.seed(SEED);
        fillAngleTables();
        writeEffectPictures();
    }
    void TearDown() override
    {
        system.reset();
        gameRandom = savedRandom;
        MenuTest::TearDown();
    }

    EffectSystem& effects()
    {
        if (!system) {
            system = std::make_unique<EffectSystem>();
            system->setGame(&game);
        }
        return *system;
    }

    // The effects from the newest to the oldest.
    std::vector<Effect*> listed()
    {
        std::vector<Effect*> all;
        for (Effect* e = effects().head(); e; e = e->next)
            all.push_back(e);
        return all;
    }
    template <typename T>
    std::vector<T*> listedAs()
    {
        std::vector<T*> all;
        for (Effect* e : listed())
            if (auto* t = dynamic_cast<T*>(e))
                all.push_back(t);
        return all;
    }
    void updateFor(int ms, int step = 20)
    {
        for (int t = 0; t < ms; t += step)
            effects().UpdateAll(step);
    }

    // A copy of gameRandom as it is now, to replay the draws a spawn makes.
    static GameRandom nextDraws() { return gameRandom; }

    void writeStrip(const std::string& relative, int size, int frames, unsigned char r, unsigned char g,
                    unsigned char b)
    {
        writePicture(relative, size, size * frames, r, g, b);
    }

    RecordingGame game;
    std::unique_ptr<EffectSystem> system;

private:
    void writeEffectPictures()
    {
        for (int i = 0; i < 8; ++i)
            writeStrip("data/fx/spark" + std::to_string(i) + ".tga", SPARK_SIZE, 6, 8, 16, static_cast<unsigned char>(8 * i + 8));
        for (int i = 1; i <= 4; ++i) {
            writeStrip("data/fx/diamond_small" + std::to_string(i) + ".tga", DIAMOND_SIZE, 15, 0, 200, 0);
            writeStrip("data/fx/diamond_big" + std::to_string(i) + ".tga", DIAMOND_SIZE * 2, 15, 0, 0, 200);
        }
        writeStrip("data/fx/splash.tga", SPLASH_SIZE, 8, 40, 40, 40);
        for (int i = 0; i < 3; ++i)
            writePicture("data/fx/chunk" + std::to_string(i) + ".tga", CHUNK_SIZE, CHUNK_SIZE, 100,
                         static_cast<unsigned char>(50 * i + 50), 0);
        writeStrip("data/fx/glow_green.tga", GLOW_SIZE, 5, 0, 80, 0);
        writeStrip("data/fx/glow_blue.tga", GLOW_SIZE, 5, 0, 0, 80);
        writePicture("data/fx/glow.tga", GLOW_SIZE, GLOW_SIZE, 30, 30, 30);
        for (const char* cell : { "cell0", "cell1", "cell_score", "cell_wand" })
            writePicture(std::string("data/fx/") + cell + ".tga", CELL_SIZE, CELL_SIZE, 200, 100, 50);
        for (const char* piece : { "big1", "small1", "big2", "small2", "big4", "small4", "big5", "small5", "big6",
                                   "small6" })
            writeStrip(std::string("data/fx/konfeti_") + piece + ".tga", CONFETTI_SIZE, 15, 250, 0, 0);
    }

    GameRandom savedRandom;
};
