// What a level's end does to the game, decided by the play state alone:
// the bonus, the level advance and the highest quest level, the life lost,
// the save, the high scores at the end of the quest and at a game over;
// and what a mode's entry takes from the current player's record only.
#include "game/board/episodes.h"
#include "game/board/play_state.h"
#include "game/player_files.h"
#include "game/program_state.h"
#include "menu/widget.h"
#include "support/field_rig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

class LevelEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        playAs("Dee");
        const LevelMap board = boardFromText({ "110120130140", "120130140110", "130140110120" });
        for (int level : { 1, 2, 3, 15, 20, QUEST_LEVELS })
            ASSERT_TRUE(writeLevelMap(levelMapName(MODE_QUEST, level), board));
        ASSERT_TRUE(writeLevelMap(levelMapName(MODE_PUZZLE, 1), board));
        ASSERT_TRUE(writeLevelMap(levelMapName(MODE_ACTION, 1), board));
        ASSERT_TRUE(writeLevelMap(levelMapName(MODE_CUBE, 1), board));
    }
    void TearDown() override { CurrentPlayerName[0] = 0; }
    static HighScoreTable& questScores() { return mutableHighScoreTable(playMode(MODE_QUEST)); }
    static void playAs(const char* name) { copyText(CurrentPlayerName, name); }
    static SavedRecord recordOf(const char* name) { return PlayerFiles(name).readRecord(); }
    static void writeRecord(const char* name, const SavedRecord& record)
    {
        ASSERT_TRUE(PlayerFiles(name).save(record, MODE_PUZZLE, nullptr));
    }
    LevelEnd win()
    {
        game().reportWon();
        return game().concludeLevel();
    }
    LevelEnd lose()
    {
        game().reportFailed();
        return game().concludeLevel();
    }
    HeadlessGame& game() { return rig.game; }
    FieldRig rig;
};

TEST_F(LevelEndTest, AWonQuestLevelAddsItsBonusAdvancesAndSavesWithoutItsBoard)
{
    ASSERT_TRUE(game().startQuest(2));
    game().scorer.score = 1000;
    game().field.setTimeLeft(12900);
    game().saveGame();
    ASSERT_TRUE(rig.folder.exists("data/profiles/Deequest.map"));
    EXPECT_EQ(win(), LevelEnd::Complete);
    EXPECT_EQ(game().lastBonus(), TIME_BONUS_BASE + 12 * TIME_BONUS_PER_SECOND);
    EXPECT_EQ(game().scorer.score, 1000 + game().lastBonus());
    EXPECT_EQ(game().level, 3);
    EXPECT_EQ(game().boardLevel(), 2) << "the board is the won level's until the next begins";
    EXPECT_FALSE(game().won);
    const SavedRecord record = recordOf("Dee");
    EXPECT_EQ(record.quest.level, 3);
    EXPECT_EQ(record.quest.highestLevel, 3);
    EXPECT_EQ(record.quest.score, game().scorer.score);
    EXPECT_FALSE(rig.folder.exists("data/profiles/Deequest.map"));
    ASSERT_TRUE(game().nextLevel());
    EXPECT_EQ(game().boardLevel(), 3);
}

TEST_F(LevelEndTest, WinningTheLastQuestLevelEntersTheResultIntoTheHighScores)
{
    ASSERT_TRUE(game().startQuest(QUEST_LEVELS));
    game().scorer.score = 123456;
    game().field.setTimeLeft(0);
    EXPECT_EQ(win(), LevelEnd::Complete);
    EXPECT_TRUE(game().questCompleted());
    EXPECT_STREQ(questScores()[0].name, "Dee");
    EXPECT_EQ(questScores()[0].score, 123456 + TIME_BONUS_BASE);
    EXPECT_NE(rig.folder.read("game.ini").find("name0=Dee"), std::string::npos) << "written at once";
    EXPECT_EQ(recordOf("Dee").quest.level, QUEST_COMPLETED);

    EXPECT_FALSE(game().nextLevel());
    EXPECT_TRUE(rig.has("screen winquest"));
    EXPECT_EQ(questScores()[1].score, 0) << "entered once";
}

TEST_F(LevelEndTest, ALostLevelCostsALifeAndTheLastOneEntersTheScoreOnce)
{
    struct Case {
        int lives;
        LevelEnd end;
        int livesAfter;
        bool entered;
    };
    const Case cases[] = {
        { 3, LevelEnd::TimeUp, 2, false },
        { 1, LevelEnd::TimeUp, 0, false },
        { 0, LevelEnd::GameOver, -1, true },
        { -1, LevelEnd::GameOver, -1, false },  // lost again after "yes" at the game over
    };
    for (const Case& c : cases) {
        questScores()[0] = {};
        ASSERT_TRUE(game().startQuest(2));
        game().lives = c.lives;
        game().scorer.score = 4000;
        game().saveGame();
        EXPECT_EQ(lose(), c.end) << c.lives;
        EXPECT_EQ(game().lives, c.livesAfter) << c.lives;
        EXPECT_EQ(questScores()[0].score == 4000, c.entered) << c.lives;
        EXPECT_EQ(recordOf("Dee").quest.lives, c.livesAfter < 0 ? 255 : c.livesAfter) << c.lives;
        EXPECT_FALSE(rig.folder.exists("data/profiles/Deequest.map")) << c.lives;
    }
}

TEST_F(LevelEndTest, AGameOverNamesItsScreenAndAPuzzleItsOwn)
{
    EXPECT_STREQ(levelEndScreen(LevelEnd::Complete), "levelcomplete");
    EXPECT_STREQ(levelEndScreen(LevelEnd::GameOver), "gameover");
    ASSERT_TRUE(game().startPuzzle(1));
    EXPECT_EQ(win(), LevelEnd::PuzzleSolved);
    EXPECT_EQ(recordOf("Dee").puzzleLevel, 2);
    EXPECT_EQ(game().lastBonus(), 0);
}

// A puzzle whose board has gifts but no move ends as such: its screen
// says so, and the end saves nothing and costs no life.
TEST_F(LevelEndTest, APuzzleWithoutAMoveEndsAsSuchAndSavesNothingNorCostsALife)
{
    ASSERT_TRUE(writeLevelMap(levelMapName(MODE_PUZZLE, 1), boardFromText({ "010020", "030040" })));
    ASSERT_TRUE(game().startPuzzle(1));
    game().saveGame();
    const std::string saved = rig.folder.read("data/profiles/Dee.sav");
    const int lives = game().lives;
    rig.frames(3);
    ASSERT_TRUE(game().failed);
    const LevelEnd end = game().concludeLevel();
    EXPECT_EQ(end, LevelEnd::NoMoves);
    EXPECT_STREQ(levelEndScreen(end), "nomovespuzzle");
    EXPECT_EQ(game().lives, lives);
    EXPECT_EQ(game().level, 1);
    EXPECT_EQ(rig.folder.read("data/profiles/Dee.sav"), saved);
    EXPECT_FALSE(game().failed || game().endedWithoutMove());
}

// One player's quest never reaches another's record or map.
TEST_F(LevelEndTest, TheHighestQuestLevelIsTheCurrentPlayersAlone)
{
    ASSERT_TRUE(game().startQuest(20));
    win();
    EXPECT_EQ(recordOf("Dee").quest.highestLevel, 21);

    playAs("Kit");
    ASSERT_TRUE(game().startQuest(1));
    game().saveGame();
    EXPECT_LT(recordOf("Kit").quest.highestLevel, 2);
    win();
    EXPECT_EQ(recordOf("Kit").quest.highestLevel, 2);

    playAs("Dee");
    ASSERT_TRUE(game().startQuest(1));
    game().saveGame();
    EXPECT_EQ(recordOf("Dee").quest.highestLevel, 21) << "kept when a player replays an episode";
}

// Entering action or cube without a board of the mode is a new game for
// the tips, whatever the player has played elsewhere; with a board the
// game goes on and the first tips stay shown.
TEST_F(LevelEndTest, TheEndlessModesShowTheirFirstTipsToAPlayerNewToThem)
{
    ASSERT_TRUE(game().startQuest(1));
    game().saveGame();  // a record of the quest only
    for (int mode : { MODE_ACTION, MODE_CUBE }) {
        ASSERT_TRUE(game().startMode(playMode(mode)));
        EXPECT_EQ(game().level, 1);
        EXPECT_FALSE(game().tipShown[0]) << mode;
        EXPECT_FALSE(game().tipShown[2]) << mode;
        game().saveGame();  // now with a board of the mode
        ASSERT_TRUE(game().startMode(playMode(mode)));
        EXPECT_TRUE(game().tipShown[0] && game().tipShown[2]) << mode << " goes on";
    }
}

// A game's saves go to the player who began it, even when another is the
// current player by then (the last save as the program ends).
TEST_F(LevelEndTest, AGamesSavesGoToThePlayerWhoBeganIt)
{
    playAs("Ann");
    ASSERT_TRUE(game().startQuest(2));
    playAs("Bob");
    game().saveGame();
    EXPECT_EQ(recordOf("Ann").quest.level, 2);
    EXPECT_TRUE(rig.folder.exists("data/profiles/Annquest.map"));
    EXPECT_FALSE(rig.folder.exists("data/profiles/Bob.sav"));
    ASSERT_TRUE(game().startQuest(3));
    game().saveGame();
    EXPECT_EQ(recordOf("Bob").quest.level, 3) << "a new game takes the current player";
}

// A game continued from its saved board keeps what its level scored beside
// the level score: the gems' points and a full collector's bonus.
TEST_F(LevelEndTest, AContinuedLevelKeepsItsGemPointsAndCollectorBonus)
{
    for (int mode : { MODE_ACTION, MODE_CUBE }) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(game().startMode(playMode(mode)));
        game().scorer.levelGemPoints = 1250;
        game().scorer.collectorFilled = game().scorer.collectorSlots;
        game().saveGame();
        game().scorer.levelGemPoints = 0;
        ASSERT_TRUE(game().startMode(playMode(mode)));
        EXPECT_EQ(game().scorer.levelGemPoints, 1250);
        EXPECT_EQ(game().scorer.levelCollectorBonus, COLLECTOR_BONUS);
    }
    ASSERT_TRUE(game().startQuest(2));
    game().scorer.levelGemPoints = 500;
    game().saveGame();
    ASSERT_TRUE(game().continueQuest(2));
    EXPECT_EQ(game().scorer.levelGemPoints, 500);
    EXPECT_EQ(game().scorer.levelCollectorBonus, 0);
}

// An endless game has one row of its mode's table: none before its first
// won level, then the same row rising with each level won, also after the
// game was left and continued.
TEST_F(LevelEndTest, AnEndlessGamesRowAppearsAtItsFirstWinAndRises)
{
    for (int mode : { MODE_ACTION, MODE_CUBE }) {
        SCOPED_TRACE(mode);
        const HighScoreTable& table = highScoreTable(playMode(mode));
        ASSERT_TRUE(game().startMode(playMode(mode)));
        game().scorer.score = 1500;
        game().saveGame();
        EXPECT_EQ(table[0].score, 0) << "no row before a level is won";
        for (int score : { 2000, 3500 }) {
            game().scorer.score = score;
            EXPECT_EQ(win(), LevelEnd::Complete);
            ASSERT_TRUE(game().nextLevel());
            EXPECT_STREQ(table[0].name, "Dee");
            EXPECT_EQ(table[0].score, score);
            EXPECT_EQ(table[1].score, 0) << "one row for the game";
        }
        ASSERT_TRUE(game().startMode(playMode(mode)));  // continued, as after a restart
        game().scorer.score = 5000;
        win();
        EXPECT_EQ(table[0].score, 5000);
        EXPECT_EQ(table[1].score, 0);
    }
    EXPECT_EQ(highScoreTable(playMode(MODE_QUEST))[0].score, 0);
}

// The tip of the time running low is judged against the level that goes
// on, not the one the game last played.
TEST_F(LevelEndTest, ContinuingTheQuestClearsTheTipsForTheLevelItContinues)
{
    struct Case {
        int played, saved;
        bool lowTimeTipShown;
    };
    for (const Case& c : { Case { 1, 15, true }, Case { 20, 3, false } }) {
        ASSERT_TRUE(game().startQuest(c.played));
        SavedRecord record;
        record.quest.level = c.saved;
        record.quest.lives = 3;
        writeRecord("Dee", record);
        ASSERT_TRUE(game().continueQuest(1));
        EXPECT_EQ(game().level, c.saved);
        EXPECT_EQ(game().tipShown[1], c.lowTimeTipShown) << c.saved;
    }
}

}  // namespace
