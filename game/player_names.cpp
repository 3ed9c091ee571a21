#include "game/player_names.h"

#include <algorithm>

bool isSafePlayerNameChar(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    if (c == ' ' || c == '-' || c == '_')
        return true;
    return c >= 0xC0 && c != 0xD7 && c != 0xF7;
}

bool isSafePlayerName(std::string_view name)
{
    if (name.empty() || name.size() > PLAYER_NAME_MAX || name.front() == ' ' || name.back() == ' ')
        return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return isSafePlayerNameChar(static_cast<unsigned char>(c)); });
}
