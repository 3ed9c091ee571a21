#include "game/player_names.h"

#include <algorithm>

namespace {

// Characters that every file system takes in a name, and that never form
// "." or "..": letters, digits, space, '-', '_' and the Latin-1 letters
// 0xC0-0xFF (without the signs 0xD7 and 0xF7).
bool keptInFileName(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    if (c == ' ' || c == '-' || c == '_')
        return true;
    return c >= 0xC0 && c != 0xD7 && c != 0xF7;
}

}  // namespace

bool isPlayerNameChar(unsigned char c) { return (c >= 0x20 && c < 0x7F) || c >= 0xA0; }

bool isValidPlayerName(std::string_view name)
{
    if (name.empty() || name.front() == ' ' || name.front() == '=' || name.back() == ' ')
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) { return isPlayerNameChar(static_cast<unsigned char>(c)); }) &&
           playerFileName(name).size() <= PLAYER_FILE_NAME_MAX;
}

std::string playerFileName(std::string_view name)
{
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string file;
    file.reserve(name.size());
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (keptInFileName(c)) {
            file.push_back(ch);
        } else {
            file.push_back('%');
            file.push_back(kHex[c >> 4]);
            file.push_back(kHex[c & 0xF]);
        }
    }
    return file;
}
