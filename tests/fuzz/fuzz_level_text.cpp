// Any text as a level source, as the level compiler reads it: a level it
// accepts encodes into a map that reads back the same, and its
// description (what the map viewer prints) compiles to the same map again.
#include "fuzz_fresh_state.h"
#include "game/board/level_map.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    startFromFreshState();
    LevelMap map;
    std::string problem;
    if (!parseLevelText(std::string_view(reinterpret_cast<const char*>(data), size), map, problem)) {
        if (problem.empty())
            __builtin_trap();
        return 0;
    }
    const std::vector<unsigned char> bytes = encodeLevelMap(map);
    LevelMap decoded, again;
    if (!decodeLevelMap(bytes, decoded, problem) || encodeLevelMap(decoded) != bytes)
        __builtin_trap();
    if (!parseLevelText(describeLevelMap(map), again, problem) || encodeLevelMap(again) != bytes)
        __builtin_trap();
    return 0;
}
