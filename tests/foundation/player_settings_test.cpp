// The player's settings through the settings file: every key read and
// written back as it was, a damaged value costing only its own key (read
// as the game has always read it), and a file that is no text giving the
// shipped settings.
#include "foundation/ini.h"
#include "foundation/player_settings.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct KeyText {
    SettingKey key;
    const char* name;
    const char* first;   // two sets of values as the file writes them,
    const char* second;  // unlike between keys of one kind
};
const KeyText kKeys[] = {
    { SettingKey::x, "x", "12", "-1" },
    { SettingKey::y, "y", "34", "0" },
    { SettingKey::xs, "xs", "1600", "800" },
    { SettingKey::ys, "ys", "1200", "600" },
    { SettingKey::FullScreen, "FullScreen", "1", "0" },
    { SettingKey::Color32, "Color32", "32", "7" },
    { SettingKey::NOTCustom, "NOTCustom", "0", "1" },
    { SettingKey::music, "music", "0.250000", "1.000000" },
    { SettingKey::sound, "sound", "0.500000", "0.000000" },
    { SettingKey::RelaxedClock, "RelaxedClock", "1", "0" },
    { SettingKey::Language, "Language", "pl", "" },
    { SettingKey::name, "name", "Giftfall test", "Giftfall" },
};

std::vector<SettingKey> everyKey()
{
    std::vector<SettingKey> keys;
    for (const KeyText& k : kKeys)
        keys.push_back(k.key);
    return keys;
}

class PlayerSettingsFile : public ::testing::Test {
protected:
    void SetUp() override { iniRelease(); }
    void TearDown() override { iniRelease(); }

    // The file with these lines in [main], read afresh, as at the program's entry.
    bool readFrom(const std::string& lines)
    {
        folder.write("game.ini", "[main]\r\n" + lines + "[highscores]\r\nname0=Ann\r\n");
        iniRelease();
        return readPlayerSettings();
    }
    // Every setting written into a file that holds none of them.
    void writeEveryKeyAfresh()
    {
        folder.write("game.ini", "[main]\r\nother=1\r\n");
        iniRelease();
        ASSERT_EQ(writePlayerSettings(everyKey()), SettingsWrite::written);
        iniRelease();
        EXPECT_STREQ(iniGetString("game.ini", "main", "other"), "1") << "the file's other keys stay";
    }
    static std::string written(const char* key) { return iniGetString("game.ini", "main", key); }

    TempFolder folder;
};

TEST_F(PlayerSettingsFile, EverySettingIsWrittenBackAsItWasRead)
{
    for (const bool first : { true, false }) {
        std::string lines;
        for (const KeyText& k : kKeys)
            lines += std::string(k.name) + "=" + (first ? k.first : k.second) + "\r\n";
        ASSERT_TRUE(readFrom(lines));
        writeEveryKeyAfresh();
        for (const KeyText& k : kKeys)
            EXPECT_EQ(written(k.name), first ? k.first : k.second) << k.name;
    }
}

TEST_F(PlayerSettingsFile, ADamagedValueCostsOnlyItsOwnKey)
{
    struct Damage {
        const char* name;
        const char* text;
        const char* readAs;
    };
    const Damage damages[] = {
        { "x", "left", "0" },          { "xs", "wide", "0" },
        { "ys", "", "0" },             { "FullScreen", "yes", "0" },
        { "Color32", "deep", "0" },    { "NOTCustom", "-1", "1" },
        { "music", "nan", "0.700000" }, { "sound", "-nan", "0.700000" },
        { "music", "4", "1.000000" },  { "sound", "-2", "0.000000" },
        { "RelaxedClock", "yes", "0" }, { "RelaxedClock", "1x", "0" },
        { "music", "0.25", "0.250000" }, { "sound", "inf", "1.000000" },
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(std::string(d.name) + "=" + d.text);
        std::string lines;
        for (const KeyText& k : kKeys)
            lines += std::string(k.name) + "=" + (k.name == std::string(d.name) ? d.text : k.first) + "\r\n";
        ASSERT_TRUE(readFrom(lines));
        writeEveryKeyAfresh();
        for (const KeyText& k : kKeys)
            EXPECT_EQ(written(k.name), k.name == std::string(d.name) ? d.readAs : k.first) << k.name;
    }
}

// Saved as UTF-16: whatever an earlier read gave, the shipped settings, and
// the file is never written over.
TEST_F(PlayerSettingsFile, AFileThatIsNoTextGivesTheShippedSettings)
{
    std::string lines;
    for (const KeyText& k : kKeys)
        lines += std::string(k.name) + "=" + k.first + "\r\n";
    ASSERT_TRUE(readFrom(lines));
    const std::string text = "[main]\r\nxs=1600\r\nsound=0.2\r\n";
    const std::string utf16 = asUtf16(text);
    folder.write("game.ini", utf16);
    iniRelease();
    EXPECT_FALSE(readPlayerSettings());
    EXPECT_EQ(writePlayerSettings(everyKey()), SettingsWrite::leftAlone);
    EXPECT_EQ(folder.read("game.ini"), utf16);

    writeEveryKeyAfresh();
    const std::pair<const char*, const char*> shipped[] = {
        { "x", "-1" },         { "y", "-1" },      { "xs", "0" },           { "ys", "0" },
        { "FullScreen", "0" }, { "Color32", "0" }, { "NOTCustom", "0" },    { "music", "0.700000" },
        { "sound", "0.700000" }, { "RelaxedClock", "0" }, { "Language", "" }, { "name", "Giftfall" },
    };
    for (const auto& [key, text] : shipped)
        EXPECT_EQ(written(key), text) << key;
}

}  // namespace
