// Any bytes as the cursor file: a picture is read only within the bytes,
// with as many pixels as its sides say and its hot spot as stored.
#include "fuzz_fresh_state.h"
#include "graphics/cursor_file.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    startFromFreshState();
    CursorImage cursor;
    if (!parseCursorFile(std::span(data, size), cursor))
        return 0;
    if (cursor.width <= 0 || cursor.height <= 0 ||
        cursor.pixels.size() != static_cast<std::size_t>(cursor.width) * static_cast<std::size_t>(cursor.height))
        __builtin_trap();
    return 0;
}
