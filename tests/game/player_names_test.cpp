// Which player names may become file names.
#include "game/player_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PlayerNamesTest, OnlyNamesOfFileNameCharactersAreSafe)
{
    struct Case {
        std::string name;
        bool safe;
    };
    const Case cases[] = {
        { "Ann", true },
        { "Jean-Luc", true },
        { "big_bob 2", true },
        { "\xC9lodie", true },  // Latin-1 letters
        { "\xDF\xFF\xC0", true },
        { std::string(PLAYER_NAME_MAX, 'a'), true },
        { "", false },
        { "..", false },
        { "../victim", false },
        { "..\\victim", false },
        { "a/b", false },
        { "a\\b", false },
        { "/etc", false },
        { "a.b", false },
        { "C:", false },
        { "a*b?", false },
        { "tab\there", false },
        { std::string("nul\0x", 5), false },
        { "\x1b[2J", false },
        { "\x7f", false },
        { "a\xD7" "b", false },  // multiplication sign
        { "a\xF7" "b", false },  // division sign
        { "\xA0nbsp", false },
        { " Ann", false },  // the INI layer would drop the leading space
        { "Ann ", false },
        { std::string(PLAYER_NAME_MAX + 1, 'a'), false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(isSafePlayerName(c.name), c.safe) << '"' << c.name << '"';
}

}  // namespace
