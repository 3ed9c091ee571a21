// The game's settings: the relaxed clock comes back as written beside the
// other settings, a damaged value falls back to the default, and the tips
// setting goes to the player's record and back with a game's save and
// continue.
#include "foundation/ini.h"
#include "foundation/player_settings.h"
#include "game/board/play_state.h"
#include "game/player_files.h"
#include "game/program_state.h"
#include "game/settings.h"
#include "menu/widget.h"
#include "support/field_rig.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

class GameSettingsFile : public ::testing::Test {
protected:
    void SetUp() override { iniRelease(); }
    void TearDown() override { iniRelease(); }
    TempFolder folder;
};

TEST_F(GameSettingsFile, EveryKeyComesBackAsWrittenBesideTheOtherSettings)
{
    for (const bool relaxed : { true, false }) {
        folder.write("game.ini", "[main]\r\nmusic=0.5\r\nLanguage=de\r\n");
        iniRelease();
        playerSettings().relaxedClock = relaxed;
        ASSERT_EQ(writePlayerSettings(std::array { SettingKey::RelaxedClock }), SettingsWrite::written);
        iniRelease();  // the next run reads the file afresh
        playerSettings().relaxedClock = !relaxed;
        readPlayerSettings();
        EXPECT_EQ(gameSettings().relaxedClock(), relaxed);
        EXPECT_EQ(iniGetInt("game.ini", "main", "RelaxedClock"), relaxed ? 1 : 0);
        EXPECT_FLOAT_EQ(iniGetFloat("game.ini", "main", "music"), 0.5f);
        EXPECT_STREQ(iniGetString("game.ini", "main", "Language"), "de");
    }
}

TEST_F(GameSettingsFile, ADamagedValueReadsAsTheDefault)
{
    const PlayerSettings defaults;
    for (const char* file : { "[main]\r\nRelaxedClock=on\r\n", "[main]\r\nRelaxedClock=01\r\n",
                              "[main]\r\nRelaxedClock=1.0\r\n" }) {
        folder.write("game.ini", file);
        iniRelease();
        playerSettings().relaxedClock = !defaults.relaxedClock;
        readPlayerSettings();
        EXPECT_EQ(gameSettings().relaxedClock(), defaults.relaxedClock) << file;
    }
}

// The tips setting is the player's, kept in the record ("tips off") by a
// save and taken back by a continued game.
TEST(TipsSetting, GoesWithThePlayersRecord)
{
    FieldRig rig;
    copyText(CurrentPlayerName, "Dee");
    ASSERT_TRUE(writeLevelMap(levelMapName(MODE_QUEST, 1),
                              boardFromText({ "110120130140", "120130140110", "130140110120" })));
    for (const bool tips : { false, true }) {
        ASSERT_TRUE(rig.game.startQuest(1));
        rig.settings.tips = tips;  // the tip dialog's box, during the game
        rig.game.saveGame();
        EXPECT_EQ(PlayerFiles("Dee").readRecord().tipsOff, !tips);

        HeldPlaySettings other;
        other.tips = !tips;
        HeadlessGame again(rig.media, rig.effects, rig.records, other);
        ASSERT_TRUE(again.continueQuest(1));
        EXPECT_EQ(other.tips, tips);
    }
    CurrentPlayerName[0] = 0;
}

}  // namespace
