// Which player names are valid, and the file names made of them.
#include "game/player_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PlayerNamesTest, EveryNameOfCharactersTheFontsShowIsValid)
{
    struct Case {
        std::string name;
        bool valid;
    };
    const Case cases[] = {
        { "Ann", true },
        { "J.R. O'Neil!", true },
        { "Jean-Luc", true },
        { "\xC9lodie", true },  // Latin-1 letters
        { "\xA3\xD7\xF7", true },  // Latin-1 signs
        { "..", true },           // its files are "%2E%2E.sav"...
        { "a/b\\c", true },
        { std::string(PLAYER_FILE_NAME_MAX, 'a'), true },
        { std::string(PLAYER_FILE_NAME_MAX / 3, '.'), true },
        { "", false },
        { "tab\there", false },
        { std::string("nul\0x", 5), false },
        { "\x1b[2J", false },
        { "\x7f", false },
        { "\x85", false },
        { " Ann", false },  // the INI layer would drop the leading space
        { "Ann ", false },
        { "=Ann", false },  // and a leading '='
        { std::string(PLAYER_FILE_NAME_MAX + 1, 'a'), false },
        { std::string(PLAYER_FILE_NAME_MAX / 3 + 1, '.'), false },  // its file name is too long
    };
    for (const Case& c : cases)
        EXPECT_EQ(isValidPlayerName(c.name), c.valid) << '"' << c.name << '"';
}

// A name of safe characters keeps the files it always had; any other
// character is written out, so that no name reaches outside the folder
// and two names are never one file.
TEST(PlayerNamesTest, FileNamesKeepSafeNamesAndSpellOutTheRest)
{
    struct Case {
        std::string name, file;
    };
    const Case cases[] = {
        { "Ann", "Ann" },
        { "big_bob 2-x", "big_bob 2-x" },
        { "\xC9lodie", "\xC9lodie" },
        { "J.R. O'Neil!", "J%2ER%2E O%27Neil%21" },
        { "..", "%2E%2E" },
        { "../x", "%2E%2E%2Fx" },
        { "a\\b:c", "a%5Cb%3Ac" },
        { "100%", "100%25" },
        { "\xD7", "%D7" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(playerFileName(c.name), c.file) << c.name;
    EXPECT_NE(playerFileName("a%2E"), playerFileName("a."));
}

}  // namespace
