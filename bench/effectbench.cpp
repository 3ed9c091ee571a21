// A busy moment of play held for 500 frames of 20 ms: every second a
// cascade bursts 40 gifts, throws 10 score and wand cells with their
// trails, starts 4 gems, 20 points popups and a star burst; halfway the
// ten confetti emitters take over the emitter slots (from then on new
// cells fly without trails, as in the game). Each frame is updated and
// drawn into the 800 x 600 back buffer with the run folder's pictures.
// Prints the median time of one frame, the most effects alive at once,
// and the allocations per frame against the effects spawned per frame.
#include "bench/build_run_folder.h"
#include "effects/effect_system.h"
#include "effects/emitter_presets.h"
#include "foundation/game_random.h"
#include "foundation/ini.h"
#include "graphics/angle_tables.h"
#include "graphics/graph.h"
#include "menu/ui_fonts.h"
#include "platform/headless_drivers.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <vector>

namespace {

std::size_t allocations = 0;

}  // namespace

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFrames = 500, kWaveEvery = 50, kConfettiAt = 250;

void wave(EffectSystem& fx)
{
    for (int i = 0; i < 40; ++i)
        fx.SpawnGiftBurst(274 + 48 * (i % 10), 94 + 48 * (i / 10), i % 8);
    for (int i = 0; i < 10; ++i)
        fx.SpawnFlyingCell(274 + 48 * i, 300, 2 + i % 2, 48 * i, 0);
    for (int i = 0; i < 4; ++i)
        fx.SpawnGem(300 + 80 * i, 250, 1 + i % 2);
    for (int i = 0; i < 20; ++i)
        fx.SpawnScorePopup(274 + 24 * i, 200, 50 * (i + 1));
    fx.SpawnStarBurst(416, 250);
}

void takeOverWithConfetti(EffectSystem& fx)
{
    for (int slot = 0; slot < EMITTER_SLOTS; ++slot)
        fx.RemoveEmitter(slot);
    startConfetti(fx);
}

}  // namespace

int main(int argc, char** argv)
{
    const fs::path run = argc > 1 ? fs::path(argv[1]) : fs::path(kBuildRunFolder);
    if (!fs::exists(run / "data" / "fx" / "spark0.tga")) {
        std::fprintf(stderr, "effectbench: no generated data in %s\n", run.c_str());
        return 1;
    }
    fs::current_path(run);
    platform::selectHeadlessDrivers();
    fillAngleTables();
    graphInit(800, 600, 16, 0, nullptr);
    loadUiFonts();
    gameRandom.seed(2024);
    std::vector<double> frameMs;
    frameMs.reserve(kFrames);
    int peakLive = 0;
    std::size_t frameAllocations = 0;
    long long spawnedInFrames = 0;
    {
        EffectSystem fx;
        // The first use of every picture loads it: done before the timing.
        wave(fx);
        takeOverWithConfetti(fx);
        fx.Clear();
        for (int frame = 0; frame < kFrames; ++frame) {
            BackBuffer->FillRect(0, 0, 800, 600, 0xFF000000);
            const std::size_t allocationsBefore = allocations;
            const long long addedBefore = fx.added();
            const auto start = Clock::now();
            if (frame == kConfettiAt)
                takeOverWithConfetti(fx);
            if (frame % kWaveEvery == 0)
                wave(fx);
            fx.UpdateAll(20);
            fx.DrawAll(BackBuffer);
            frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            frameAllocations += allocations - allocationsBefore;
            spawnedInFrames += fx.added() - addedBefore;
            peakLive = std::max(peakLive, fx.size());
        }
    }
    std::nth_element(frameMs.begin(), frameMs.begin() + kFrames / 2, frameMs.end());
    std::printf("effects_frame_ms %.4f\n", frameMs[kFrames / 2]);
    std::printf("peak_live_effects %d\n", peakLive);
    std::printf("allocations_per_frame %.2f\n", static_cast<double>(frameAllocations) / kFrames);
    std::printf("spawned_effects_per_frame %.2f\n", static_cast<double>(spawnedInFrames) / kFrames);
    std::printf("allocations_beyond_spawned %lld\n", static_cast<long long>(frameAllocations) - spawnedInFrames);
    graphClose();
    iniRelease();
    return 0;
}
