/*
 * Maps effect names to spawn calls through a table built from the field-effect list plus two menu
 * entries. Each entry wraps an EffectSystem member in a lambda that takes the five packed
 * arguments, and spawnByName calls the first entry whose name matches without regard to case.
 */
#include "effects/spawn_by_name.h"

#include "effects/effect_system.h"
#include "effects/emitter_presets.h"
#include "platform/text_compare.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {

// x, y, arg, arg2 and 0: an effect takes as many of them as it has
// parameters, in that order.
using SpawnArguments = std::array<int, 5>;

struct NamedSpawn {
    std::string_view name;
    void (*spawn)(EffectSystem&, const SpawnArguments&);
};

// Expands the index pack into one array element per parameter, so a spawn of three parameters gets
// x, y and arg.
template <typename... Parameters, std::size_t... I>
void callWith(EffectSystem& system, void (EffectSystem::*spawn)(Parameters...), const SpawnArguments& arguments,
              std::index_sequence<I...>)
{
    (system.*spawn)(arguments[I]...);
}

template <typename... Parameters>
void callWith(EffectSystem& system, void (EffectSystem::*spawn)(Parameters...), const SpawnArguments& arguments)
{
    // A spawn of more than five parameters fails the build instead of reading past the array.
    static_assert(sizeof...(Parameters) <= std::tuple_size_v<SpawnArguments>);
    callWith(system, spawn, arguments, std::index_sequence_for<Parameters...> {});
}

#define GIFTFALL_NAMED_SPAWN(Name, spawnName, parameters, arguments) \
    { spawnName, [](EffectSystem& s, const SpawnArguments& a) { callWith(s, &EffectSystem::Spawn##Name, a); } },

// The board's effects, then the ones only the menus start.
constexpr NamedSpawn kSpawns[] = {
    GIFTFALL_FIELD_EFFECTS(GIFTFALL_NAMED_SPAWN)
    { "spark", [](EffectSystem& s, const SpawnArguments& a) { s.SpawnSpark(a[0], a[1]); } },
    { "confetti", [](EffectSystem& s, const SpawnArguments&) { startConfetti(s); } },
};

#undef GIFTFALL_NAMED_SPAWN

}  // namespace

bool spawnByName(EffectSystem& system, std::string_view name, int x, int y, int arg, int arg2)
{
    // The search is linear, so with duplicate names only the first entry in the table is ever
    // started.
    for (const NamedSpawn& entry : kSpawns)
        if (sameTextIgnoringCase(entry.name, name)) {
            entry.spawn(system, { x, y, arg, arg2, 0 });
            return true;
        }
    return false;
}
