// The relaxed clock: half as long again for a quest level begun while it
// is on, never for one already begun or a saved board that goes on; the
// setting in "game.ini"; and the mark a relaxed quest's high score wears.
#include "foundation/gerr.h"
#include "foundation/ini.h"
#include "foundation/player_settings.h"
#include "game/board/play_state.h"
#include "game/player_files.h"
#include "game/program_state.h"
#include "game/board/relaxed_clock.h"
#include "game/settings.h"
#include "menu/widget.h"
#include "support/faulty_file_ops.h"
#include "support/field_rig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace {

TEST(RelaxedClockRule, HalfAsLongAgainInWholeSecondsRoundedUp)
{
    struct Case {
        int mapMs;
        bool relaxed;
        int limitMs;
    };
    const Case cases[] = {
        { 55000, false, 55000 }, { 55000, true, 83000 }, { 60000, true, 90000 },
        { 145000, true, 218000 }, { 1000, true, 2000 }, { 0, true, 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(questTimeLimit(c.mapMs, c.relaxed), c.limitMs) << c.mapMs << (c.relaxed ? " relaxed" : "");
}

class RelaxedQuest : public ::testing::Test {
protected:
    void SetUp() override
    {
        copyText(CurrentPlayerName, "Dee");
        LevelMap board = boardFromText({ "110120130140", "120130140110", "130140110120" });
        board.timeSeconds = 60;
        for (int level : { 1, 2 })
            ASSERT_TRUE(writeLevelMap(levelMapName(MODE_QUEST, level), board));
    }
    void TearDown() override { CurrentPlayerName[0] = 0; }
    HeadlessGame& game() { return rig.game; }
    FieldRig rig;
};

TEST_F(RelaxedQuest, ALevelBegunWhileRelaxedHasHalfAsLongAgainAndKeepsItWhenTheSettingChanges)
{
    for (const bool relaxed : { false, true }) {
        rig.settings.relaxed = relaxed;
        ASSERT_TRUE(game().startQuest(1));
        const int limit = relaxed ? 90000 : 60000;
        EXPECT_EQ(game().field.clock().timeLimit, limit) << relaxed;
        EXPECT_EQ(game().field.clock().timeLeft, limit) << relaxed;
        rig.settings.relaxed = !relaxed;  // changed during the level
        rig.frames(10);
        EXPECT_EQ(game().field.clock().timeLimit, limit) << relaxed;
        ASSERT_TRUE(game().restartLevel());
        EXPECT_EQ(game().field.clock().timeLimit, relaxed ? 60000 : 90000) << "the level begun again counts it";
    }
}

// A saved board goes on with the limit and the time left it was saved
// with, whatever the setting is now.
TEST_F(RelaxedQuest, ASavedGameGoesOnWithItsOwnTimeLeft)
{
    for (const bool savedRelaxed : { false, true }) {
        rig.settings.relaxed = savedRelaxed;
        ASSERT_TRUE(game().startQuest(2));
        game().field.setTimeLeft(41700);
        game().saveGame();

        rig.settings.relaxed = !savedRelaxed;
        HeadlessGame again(rig.media, rig.effects, rig.records, rig.settings);
        ASSERT_TRUE(again.continueQuest(1));
        EXPECT_EQ(again.level, 2);
        EXPECT_EQ(again.field.clock().timeLeft, 41000) << savedRelaxed << ": whole seconds, as saved";
        EXPECT_EQ(again.field.clock().timeLimit, savedRelaxed ? 90000 : 60000) << savedRelaxed;
    }
}

// A quest game that began any level with the relaxed clock is a relaxed
// one until a new quest begins, through saves and continues; its entry in
// the high scores is marked.
TEST_F(RelaxedQuest, ARelaxedQuestsHighScoreIsMarked)
{
    struct Case {
        bool atStart, atContinue;
        bool marked;
    };
    const Case cases[] = {
        { false, false, false },
        { true, false, true },
        { false, true, true },
        { true, true, true },
    };
    for (const Case& c : cases) {
        rig.settings.relaxed = c.atStart;
        ASSERT_TRUE(game().startQuest(1));
        game().reportWon();
        game().concludeLevel();  // saved without its board: level 2 begins anew

        rig.settings.relaxed = c.atContinue;
        HeadlessGame again(rig.media, rig.effects, rig.records, rig.settings);
        ASSERT_TRUE(again.continueQuest(1));
        ASSERT_EQ(again.level, 2);
        EXPECT_EQ(again.relaxedQuest, c.marked);
        again.lives = 0;  // the last life
        again.scorer.score = 2500;
        again.reportFailed();
        ASSERT_EQ(again.concludeLevel(), LevelEnd::GameOver);
        EXPECT_EQ(highScoreTable(playMode(MODE_QUEST))[0].score, 2500);
        EXPECT_EQ(highScoreTable(playMode(MODE_QUEST))[0].relaxed, c.marked) << c.atStart << c.atContinue;
    }
}

TEST_F(RelaxedQuest, ANewQuestBegunTimedIsTimedAgain)
{
    rig.settings.relaxed = true;
    ASSERT_TRUE(game().startQuest(1));
    game().saveGame();
    EXPECT_TRUE(PlayerFiles("Dee").readRecord().questRelaxed);
    rig.settings.relaxed = false;
    ASSERT_TRUE(game().startQuest(1));
    EXPECT_FALSE(game().relaxedQuest);
    game().saveGame();
    EXPECT_FALSE(PlayerFiles("Dee").readRecord().questRelaxed);
}

// The endless modes have no clock to relax: their entries are never marked.
TEST_F(RelaxedQuest, AnEndlessGamesEntryIsNeverMarked)
{
    rig.settings.relaxed = true;
    ASSERT_TRUE(game().startQuest(1));
    ASSERT_TRUE(
        writeLevelMap(levelMapName(MODE_ACTION, 1), boardFromText({ "110120130140", "120130140110", "130140110120" })));
    ASSERT_TRUE(game().startMode(playMode(MODE_ACTION)));
    game().scorer.score = 900;
    game().enterHighScore();
    EXPECT_EQ(highScoreTable(playMode(MODE_ACTION))[0].score, 900);
    EXPECT_FALSE(highScoreTable(playMode(MODE_ACTION))[0].relaxed);
}

class RelaxedClockSetting : public ::testing::Test {
protected:
    void SetUp() override { iniRelease(); }
    void TearDown() override { iniRelease(); }
    TempFolder folder;
};

TEST_F(RelaxedClockSetting, IsKeptInGameIniAcrossRuns)
{
    folder.write("game.ini", "[main]\r\nmusic=0.5\r\n");
    for (const bool on : { true, false }) {
        setRelaxedClock(on);
        iniRelease();  // the next run reads the file afresh
        playerSettings().relaxedClock = !on;
        readPlayerSettings();
        EXPECT_EQ(gameSettings().relaxedClock(), on);
    }
    EXPECT_FLOAT_EQ(iniGetFloat("game.ini", "main", "music"), 0.5f) << "the other settings stay";
}

TEST_F(RelaxedClockSetting, IsOffWhenAbsentOrDamaged)
{
    struct Case {
        const char* file;  // nullptr: no game.ini at all
        bool on;
    };
    const Case cases[] = {
        { nullptr, false },
        { "[main]\r\nmusic=0.5\r\n", false },
        { "[main]\r\nRelaxedClock=\r\n", false },
        { "[main]\r\nRelaxedClock=yes\r\n", false },
        { "[main]\r\nRelaxedClock=2\r\n", false },
        { "[main]\r\nRelaxedClock=-1\r\n", false },
        { "[main]\r\nRelaxedClock=1x\r\n", false },
        { "[main]\r\nRelaxedClock=on\r\n", false },
        { "[main]\r\nRelaxedClock=01\r\n", false },
        { "[main]\r\nRelaxedClock=1.0\r\n", false },
        { "[other]\r\nRelaxedClock=1\r\n", false },
        { "[main]\r\nRelaxedClock=1\r\n", true },
    };
    for (const Case& c : cases) {
        if (c.file)
            folder.write("game.ini", c.file);
        iniRelease();
        playerSettings().relaxedClock = !c.on;
        readPlayerSettings();
        EXPECT_EQ(gameSettings().relaxedClock(), c.on) << (c.file ? c.file : "no file");
    }
}

// A file saved as UTF-16 reads as no text: off, and never written over.
TEST_F(RelaxedClockSetting, AFileThatIsNoTextReadsOffAndIsLeftAlone)
{
    const std::string utf16("\xff\xfe[\0m\0a\0i\0n\0]\0", 14);
    folder.write("game.ini", utf16);
    iniRelease();
    playerSettings().relaxedClock = true;
    readPlayerSettings();
    EXPECT_FALSE(gameSettings().relaxedClock());
    setRelaxedClock(true);
    EXPECT_TRUE(gameSettings().relaxedClock()) << "on for this run";
    EXPECT_EQ(folder.read("game.ini"), utf16);
}

// game.ini that cannot be written: the setting holds for this run, and
// the error log names the file once.
TEST_F(RelaxedClockSetting, ASettingThatCannotBeWrittenIsLoggedAndHoldsForTheRun)
{
    folder.write("game.ini", "[main]\r\nmusic=0.5\r\n");
    gerrClose();  // the log opens in this folder
    {
        FaultyFileOps ops;
        ops.failAt(FaultyFileOps::Step::createTemp, 1);
        setRelaxedClock(true);
    }
    EXPECT_TRUE(gameSettings().relaxedClock());
    EXPECT_EQ(folder.read("game.ini"), "[main]\r\nmusic=0.5\r\n");
    gerrClose();
    const std::string log = folder.read("gerr.log");
    EXPECT_NE(log.find("relaxed clock setting not written: \"game.ini\""), std::string::npos) << log;
    EXPECT_EQ(log.find("game.ini"), log.rfind("game.ini")) << "once";
}

}  // namespace
