#pragma once
// Reading the numbers of the command-line tools' options.

#include <cstdlib>

namespace tools {

// A whole decimal number from low to high; false for anything else.
inline bool parseBoundedInt(const char* text, int low, int high, int& value)
{
    char* end = nullptr;
    const long parsed = std::strtol(text, &end, 10);
    if (!*text || *end || parsed < low || parsed > high)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

}  // namespace tools
