#pragma once
// A whole file read through the game's path layer, as the game reads it.

#include "platform/paths.h"

#include <string>
#include <string_view>
#include <vector>

inline std::string readThroughPaths(std::string_view name)
{
    std::vector<unsigned char> bytes;
    if (!platform::readWholeFile(name, bytes))
        return "<unreadable>";
    return std::string(bytes.begin(), bytes.end());
}
