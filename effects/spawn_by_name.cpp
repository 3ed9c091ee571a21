#include "effects/spawn_by_name.h"

#include "effects/effect_system.h"
#include "effects/emitter_presets.h"
#include "platform/text_compare.h"

#include <array>

namespace {

struct NamedSpawn {
    std::string_view name;
    void (*spawn)(EffectSystem&, int x, int y, int arg, int arg2);
};

constexpr std::array<NamedSpawn, 11> kSpawns = { {
    { "scorepopup", [](EffectSystem& s, int x, int y, int a, int) { s.SpawnScorePopup(x, y, a); } },
    { "flyingcell", [](EffectSystem& s, int x, int y, int a, int b) { s.SpawnFlyingCell(x, y, a, b, 0); } },
    { "spark", [](EffectSystem& s, int x, int y, int, int) { s.SpawnSpark(x, y); } },
    { "giftburst", [](EffectSystem& s, int x, int y, int a, int) { s.SpawnGiftBurst(x, y, a); } },
    { "chunks", [](EffectSystem& s, int x, int y, int a, int) { s.SpawnChunks(x, y, a); } },
    { "sparkle", [](EffectSystem& s, int x, int y, int, int) { s.SpawnSparkle(x, y); } },
    { "starburst", [](EffectSystem& s, int x, int y, int, int) { s.SpawnStarBurst(x, y); } },
    { "glow", [](EffectSystem& s, int x, int y, int a, int) { s.SpawnGlow(x, y, a); } },
    { "timebarflash", [](EffectSystem& s, int, int, int, int) { s.SpawnTimeBarFlash(); } },
    { "gem", [](EffectSystem& s, int x, int y, int a, int) { s.SpawnGem(x, y, a); } },
    { "confetti", [](EffectSystem& s, int, int, int, int) { startConfetti(s); } },
} };

}  // namespace

bool spawnByName(EffectSystem& system, std::string_view name, int x, int y, int arg, int arg2)
{
    for (const NamedSpawn& entry : kSpawns)
        if (sameTextIgnoringCase(entry.name, name)) {
            entry.spawn(system, x, y, arg, arg2);
            return true;
        }
    return false;
}
