// Texts of the game's code pages and UTF-8: a message box of translated
// texts shows them as UTF-8, a typed character becomes its code page's
// byte where the code page has one.
#include "platform/code_page_text.h"
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <string>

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
    EXPECT_EQ(platform::codePageByte("\xD0\x96", 1251), 0xC6);  // Zhe
    EXPECT_EQ(platform::codePageByte("\xD0\x96", 1252), 0);
    EXPECT_EQ(platform::codePageByte("\xC5\x81", 1250), 0xA3);  // L with stroke
    EXPECT_EQ(platform::codePageByte("\xE2\x82\xAC", 1252), 0x80);  // euro sign
    EXPECT_EQ(platform::codePageByte("\xE2\x98\x83", 1252), 0);  // snowman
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

}  // namespace
