// Which player names are valid, the file names made of them, and how a
// name an earlier build wrote in code-page bytes is read.
#include "game/player_names.h"
#include "platform/code_page_text.h"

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
        { "\xC3\x89lodie", true },  // Latin-1 letters
        { "\xC2\xA3\xC3\x97\xC3\xB7", true },  // Latin-1 signs
        { "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", true },  // Cyrillic
        { "\xC5\x9Awi\xC4\x85tek", true },  // Polish letters, one of them below 0xA0 in Windows-1250
        { "J\xC3\xBCrgen \xD0\x98", true },  // letters of two code pages
        { "\xE6\x9D\x8E", false },  // CJK: no font shows it
        { "\xC9lodie", false },  // no UTF-8 (an earlier build's bytes are read before)
        { "..", true },           // its files are "%2E%2E.sav"...
        { "a/b\\c", true },
        { std::string(PLAYER_FILE_NAME_MAX, 'a'), true },
        { std::string(PLAYER_FILE_NAME_MAX / 3, '.'), true },
        { "", false },
        { "tab\there", false },
        { std::string("nul\0x", 5), false },
        { "\x1b[2J", false },
        { "\x7f", false },
        { "\xC2\x85", false },  // a control character of Unicode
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
        { "\xC3\x89lodie", "\xC9lodie" },
        { "J.R. O'Neil!", "J%2ER%2E O%27Neil%21" },
        { "..", "%2E%2E" },
        { "../x", "%2E%2E%2Fx" },
        { "a\\b:c", "a%5Cb%3Ac" },
        { "100%", "100%25" },
        { "\xC3\x97", "%D7" },
        // The bytes of the first code page that holds the name.
        { "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "\xC8\xE2\xE0\xED" },  // Windows-1251
        { "\xC5\x81ukasz", "%A3ukasz" },  // Windows-1250
        { "\xE2\x82\xAC", "%80" },  // the euro sign of Windows-1252, not 1251's 0x88
        // None holds it: UTF-8, every byte above ASCII spelled out.
        { "J\xC3\xBC \xD0\x98", "J%C3%BC %D0%98" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(playerFileName(c.name), c.file) << c.name;
    EXPECT_NE(playerFileName("a%2E"), playerFileName("a."));
}

// UTF-8 is taken as it is; other bytes are read in the code page of the
// language the game started in.
TEST(PlayerNamesTest, ANameIsReadAsUtf8OrAsAnEarlierBuildsBytes)
{
    struct Case {
        std::string stored;
        int codePage;
        std::string name;
    };
    const Case cases[] = {
        { "Ann", 1251, "Ann" },
        { "J\xC3\xBCrgen", 1251, "J\xC3\xBCrgen" },
        { "J\xFCrgen", 1252, "J\xC3\xBCrgen" },
        { "J\xFCrgen", 1251, "J\xD1\x8Crgen" },
        { "\xC8\xE2\xE0\xED", 1251, "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD" },
        { "\xA3ukasz", 1250, "\xC5\x81ukasz" },
    };
    for (const Case& c : cases) {
        setEarlierNameCodePage(c.codePage);
        EXPECT_EQ(nameFromFile(c.stored), c.name) << c.stored << " in " << c.codePage;
    }
    setEarlierNameCodePage(1252);
}

// Earlier builds named the files from the bytes of the code page a name
// was typed in. Whichever of the game's code pages such a name is read in
// (the language it was typed in may be unknown), its UTF-8 names the same
// files as its bytes did.
TEST(PlayerNamesTest, ANameOfAnEarlierBuildKeepsItsFilesWhateverCodePageItIsReadIn)
{
    struct Case {
        std::string bytes, file;
    };
    const Case cases[] = {
        { "J\xFCrgen", "J\xFCrgen" },
        { "\xC8\xE2\xE0\xED", "\xC8\xE2\xE0\xED" },
        { "\xA3ukasz", "%A3ukasz" },
        { "Ann \xA9\xB0", "Ann %A9%B0" },
    };
    for (const Case& c : cases)
        for (const int codePage : { 1252, 1250, 1251 }) {
            setEarlierNameCodePage(codePage);
            const std::string name = nameFromFile(c.bytes);
            EXPECT_TRUE(platform::isUtf8(name)) << c.bytes << " in " << codePage;
            EXPECT_EQ(playerFileName(name), c.file) << c.bytes << " in " << codePage;
        }
    // Every byte above ASCII a name could hold, read in each code page.
    for (int b = 0xA0; b < 0x100; ++b) {
        const std::string bytes = { 'a', static_cast<char>(b) };
        for (const int codePage : { 1252, 1250, 1251 }) {
            setEarlierNameCodePage(codePage);
            EXPECT_EQ(playerFileName(nameFromFile(bytes)), codePageFileName(bytes)) << b << " in " << codePage;
        }
    }
    setEarlierNameCodePage(1252);
}

}  // namespace
