// Texts of the game's code pages and UTF-8: a message box of translated
// texts shows them as UTF-8, a typed character becomes its code page's
// byte where the code page has one, UTF-8 is read strictly and cut
// between characters, and a name in UTF-8 is shown by the fonts of any
// code page.
#include "platform/code_page_text.h"
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

TEST(CodePageText, CodePageTextsAreShownAsUtf8)
{
    EXPECT_EQ(platform::utf8FromCodePage("\xCF\xF0\xE8\xE2\xE5\xF2", 1251), "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82");
    EXPECT_EQ(platform::utf8FromCodePage("\xA3\xF3" "d\xBF", 1250), "\xC5\x81\xC3\xB3" "d\xC5\xBC");
    EXPECT_EQ(platform::utf8FromCodePage("K\xE4se \x80", 1252), "K\xC3\xA4se \xE2\x82\xAC");
    std::string text, caption;
    platform::setMessageBoxObserver([&](const std::string& t, const std::string& c) {
        text = t;
        caption = c;
    });
    platform::showMessageBox("\xC4", "\xD3", 1251);
    platform::setMessageBoxObserver({});
    EXPECT_EQ(text, "\xD0\x94");
    EXPECT_EQ(caption, "\xD0\xA3");
}

TEST(CodePageText, ACharacterHasItsByteOnlyInACodePageThatHasIt)
{
    EXPECT_EQ(platform::codePageByteOf(U'\x0416', 1251), 0xC6);  // Zhe
    EXPECT_EQ(platform::codePageByteOf(U'\x0416', 1252), 0);
    EXPECT_EQ(platform::codePageByteOf(U'\x0141', 1250), 0xA3);  // L with stroke
    EXPECT_EQ(platform::codePageByteOf(U'\x20AC', 1252), 0x80);  // euro sign
    EXPECT_EQ(platform::codePageByteOf(U'\x2603', 1252), 0);  // snowman
}

// The data generator stores translations strictly: a text with any
// character its code page lacks, or no UTF-8 at all, has no bytes there.
TEST(CodePageText, ATextIsStoredOnlyWhenEveryCharacterHasItsByte)
{
    EXPECT_EQ(platform::codePageFromUtf8("\xD0\x9F\xD1\x80\xD0\xB8", 1251), "\xCF\xF0\xE8");
    EXPECT_EQ(platform::codePageFromUtf8("K\xC3\xA4se \xE2\x98\x83", 1252), std::nullopt);
    EXPECT_EQ(platform::codePageFromUtf8("\xC3", 1252), std::nullopt);
    EXPECT_EQ(platform::codePageCharacter(0xC6, 1251), U'\u0416');
    EXPECT_EQ(platform::codePageCharacter(0x81, 1252), U'\0');  // unassigned
}

TEST(CodePageText, Utf8IsReadStrictly)
{
    struct Case {
        std::string text;
        bool utf8;
    };
    const Case cases[] = {
        { "", true },
        { "Ann", true },
        { "J\xC3\xBCrgen \xD0\x96 \xE2\x82\xAC \xF0\x9F\x8E\x81", true },  // two, three and four bytes
        { "J\xFCrgen", false },                                      // Windows-1252
        { "\xC3", false },                                           // cut short
        { "\xE2\x82", false },
        { "\xC0\xAF", false },                                       // overlong
        { "\xE0\x80\xAF", false },
        { "\xED\xA0\x80", false },                                   // a surrogate
        { "\xF4\x90\x80\x80", false },                               // above U+10FFFF
        { "\x80", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::isUtf8(c.text), c.utf8) << c.text;
}

TEST(CodePageText, TextIsCutBetweenCharacters)
{
    struct Case {
        std::string text;
        std::size_t count;
        std::string first;
    };
    const Case cases[] = {
        { "Maximilian", 3, "Max" },
        { "\xD0\x96\xD0\x96\xD0\x96", 2, "\xD0\x96\xD0\x96" },
        { "a\xE2\x82\xAC" "b", 2, "a\xE2\x82\xAC" },
        { "ab", 5, "ab" },
        { "\xFF\xFEx", 2, "\xFF\xFE" },  // a byte that is no UTF-8 counts as one
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::firstCharacters(c.text, c.count), c.first) << c.text;
}

// Where the code page (or the font) lacks a character, the nearest the
// fonts have stands in for it.
TEST(CodePageText, ANameIsShownWithTheNearestLettersTheFontsHave)
{
    struct Case {
        std::string utf8;
        int codePage;
        std::string shown;
    };
    const Case cases[] = {
        { "J\xC3\xBCrgen", 1252, "J\xFCrgen" },
        { "J\xC3\xBCrgen", 1250, "J\xFCrgen" },
        { "J\xC3\xBCrgen", 1251, "Jurgen" },
        { "Stra\xC3\x9F" "e \xC3\x86sa", 1251, "Strasse AEsa" },
        { "\xC5\x81\xC3\xB3\x64\xC5\xBA", 1252, "L\xF3" "dz" },  // Lodz with its marks
        { "\xC5\x81\xC3\xB3\x64\xC5\xBA", 1250, "\xA3\xF3" "d\x9F" },
        { "\xD0\xA9\xD1\x83\xD0\xBA\xD0\xB0 \xD0\x81\xD0\xBB\xD0\xBA\xD0\xB0", 1252, "Shchuka Yolka" },
        { "\xD0\x98\xD0\xB3\xD0\xBE\xD1\x80\xD1\x8C", 1250, "Igor" },  // the soft sign left out
        { "\xD0\x98\xD0\xB3\xD0\xBE\xD1\x80\xD1\x8C", 1251, "\xC8\xE3\xEE\xF0\xFC" },
        { "\xE2\x82\xAC", 1251, "\x88" },
        { "\xE6\x9D\x8E \xC3\x97", 1251, "? ?" },  // CJK, the multiplication sign
        { "a\xFF" "b", 1252, "a?b" },                    // no UTF-8
        { "\x01" "Bob", 1252, "\x01" "Bob" },              // ASCII as it is
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::codePageTextToShow(c.utf8, c.codePage), c.shown) << c.utf8 << " in " << c.codePage;

    // A byte the font does not draw: the nearest letters instead.
    std::array<bool, 256> drawn {};
    drawn.fill(true);
    drawn[0xFC] = false;
    EXPECT_EQ(platform::codePageTextToShow("J\xC3\xBCrgen \xC3\xA9", 1252, drawn.data()), "Jurgen \xE9");
}

// Characters beyond the code page, control characters and bytes that are
// no UTF-8 are never typed.
}  // namespace
