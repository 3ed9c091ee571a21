// The saved-game record and a player's files: the layout byte for byte,
// fields that do not fit, damaged files kept aside, and saves that are all
// or nothing across the record and the board, even when stopped midway.
#include "foundation/gerr.h"
#include "game/board/game_field.h"
#include "game/board/play_state.h"
#include "game/player_files.h"
#include "game/program_state.h"
#include "platform/paths.h"
#include "support/faulty_file_ops.h"
#include "support/field_rig.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <span>

#include <cstring>
#include <filesystem>
#include <sys/stat.h>

namespace {

std::vector<unsigned char> bytesOf(const SavedRecord& record)
{
    const auto bytes = encodeSavedRecord(record);
    return { bytes.begin(), bytes.end() };
}

// A small board that tells which save it came from.
LevelMap boardNumbered(int k)
{
    LevelMap board = boardFromText({ "010020030", "020030010" });
    board.timeSeconds = k & 0xffff;
    return board;
}

TEST(SavedRecord, ANewProfilesPuzzleSaveHoldsOnlyThePuzzleLevel)
{
    SavedRecord record;
    record.puzzleLevel = 7;
    std::vector<unsigned char> expected(SAVED_RECORD_SIZE, 0);
    expected[0] = 7;
    expected[1] = 1;   // action level
    expected[16] = 1;  // quest level
    expected[31] = 1;  // cube level
    EXPECT_EQ(bytesOf(record), expected);
}

TEST(SavedRecord, EveryFieldComesBackAtItsPlace)
{
    SavedRecord record;
    record.puzzleLevel = 3;
    record.action = { 12, 123456, 4, 321, 17, 4567, 890, 2 };
    record.quest = { 33, 654321, 5, 77, 9, 7654, 3, 6, 34 };
    record.cube = { 21, 222222, 0, 999, 8, 1234, 1100, 4 };
    record.tipsOff = true;
    const auto bytes = bytesOf(record);
    EXPECT_EQ(bytes[16], 33);                                    // quest level
    EXPECT_EQ((bytes[17] << 16) | (bytes[18] << 8) | bytes[19], 654321);  // quest score
    EXPECT_EQ(bytes[28], 3);                                     // lives
    EXPECT_EQ(bytes[30], 34);                                    // highest quest level
    EXPECT_EQ((bytes[42] << 8) | bytes[43], 1100);               // cube progress
    EXPECT_EQ(bytes[45], 1);
    SavedRecord read;
    ASSERT_TRUE(decodeSavedRecord(bytes, read));
    EXPECT_EQ(bytesOf(read), bytes);
    EXPECT_EQ(read.quest.highestLevel, 34);
    EXPECT_EQ(read.action.wands, 4);
}

// Each record the game has written reads whole: the fields it holds come
// back, the later ones keep their defaults.
TEST(SavedRecord, TheBestRoundAndTheLevelsGemPointsFollowTheOlderLayouts)
{
    SavedRecord record;
    record.quest.level = 7;
    record.questRelaxed = true;
    record.blitzBest = 45678;
    record.quest.gemPoints = 3250;
    record.action.gemPoints = 1000;
    record.cube.gemPoints = 250;
    const auto bytes = bytesOf(record);
    ASSERT_EQ(bytes.size(), SAVED_RECORD_SIZE);
    EXPECT_EQ((bytes[47] << 16) | (bytes[48] << 8) | bytes[49], 45678);
    EXPECT_EQ((bytes[50] << 16) | (bytes[51] << 8) | bytes[52], 3250);
    EXPECT_EQ((bytes[56] << 16) | (bytes[57] << 8) | bytes[58], 250);
    struct Case {
        std::size_t size;
        bool relaxed;
        int best, questGems, cubeGems;
    };
    for (const Case& c : { Case { 46, false, 0, 0, 0 }, Case { 47, true, 0, 0, 0 }, Case { 50, true, 45678, 0, 0 },
                           Case { 59, true, 45678, 3250, 250 } }) {
        SavedRecord read;
        EXPECT_TRUE(decodeSavedRecord(std::span(bytes).first(c.size), read)) << c.size;
        EXPECT_EQ(read.quest.level, 7) << c.size;
        EXPECT_EQ(read.questRelaxed, c.relaxed) << c.size;
        EXPECT_EQ(read.blitzBest, c.best) << c.size;
        EXPECT_EQ(read.quest.gemPoints, c.questGems) << c.size;
        EXPECT_EQ(read.cube.gemPoints, c.cubeGems) << c.size;
    }
}

TEST(SavedRecord, NumbersTooLargeAreStoredAsTheLargestAndScoresNeverWrap)
{
    SavedRecord record;
    record.quest.score = 16777216;
    record.action.score = 99999999;
    record.cube.elapsedSeconds = 70000;
    record.quest.lives = -1;  // the life taken at game over
    SavedRecord read;
    decodeSavedRecord(bytesOf(record), read);
    EXPECT_EQ(read.quest.score, 16777215);
    EXPECT_EQ(read.action.score, 16777215);
    EXPECT_EQ(read.cube.elapsedSeconds, 65535);
    EXPECT_EQ(read.quest.lives, 255);
}

TEST(SavedRecord, TheLastByteTellsARelaxedQuestAndTheOlderRecordReadsWhole)
{
    SavedRecord record;
    record.quest.level = 5;
    record.tipsOff = true;
    record.questRelaxed = true;
    auto bytes = bytesOf(record);
    EXPECT_EQ(bytes[45], 1) << "tips";
    EXPECT_EQ(bytes[46], 1);
    SavedRecord read;
    ASSERT_TRUE(decodeSavedRecord(bytes, read));
    EXPECT_TRUE(read.questRelaxed);

    bytes.resize(OLDER_SAVED_RECORD_SIZE);
    read = {};
    EXPECT_TRUE(decodeSavedRecord(bytes, read)) << "whole as the older layout";
    EXPECT_EQ(read.quest.level, 5);
    EXPECT_TRUE(read.tipsOff);
    EXPECT_FALSE(read.questRelaxed) << "the quest before the relaxed clock was timed";
}

// A record saved before the relaxed clock is no damaged one.
TEST(PlayerFiles, AnOlderRecordIsReadWithoutBeingKeptAside)
{
    TempFolder folder;
    SavedRecord record;
    record.quest.level = 12;
    auto bytes = bytesOf(record);
    bytes.resize(OLDER_SAVED_RECORD_SIZE);
    folder.writeBytes("data/profiles/Ann.sav", bytes);
    EXPECT_EQ(PlayerFiles("Ann").readRecord().quest.level, 12);
    EXPECT_FALSE(folder.exists("data/profiles/Ann.sav.damaged"));
}

TEST(PlayerFiles, ACutRecordIsUsedAsFarAsItGoesAndCopiedAsideOnce)
{
    TempFolder folder;
    SavedRecord record;
    record.puzzleLevel = 9;
    record.action.level = 14;
    record.quest.level = 22;
    auto bytes = bytesOf(record);
    bytes.resize(20);  // up to the quest score
    folder.writeBytes("data/profiles/Ann.sav", bytes);
    PlayerFiles files("Ann");
    const SavedRecord read = files.readRecord();
    EXPECT_EQ(read.puzzleLevel, 9);
    EXPECT_EQ(read.action.level, 14);
    EXPECT_EQ(read.quest.level, 22);
    EXPECT_EQ(read.cube.level, 1);
    EXPECT_TRUE(folder.exists("data/profiles/Ann.sav")) << "left until a save replaces it";
    EXPECT_EQ(folder.read("data/profiles/Ann.sav.damaged").size(), 20u);

    folder.writeBytes("data/profiles/Ann.sav", { 1, 2, 3 });
    files.readRecord();
    EXPECT_EQ(folder.read("data/profiles/Ann.sav.damaged").size(), 20u) << "the first damaged copy is kept";

    std::filesystem::remove(folder.path() + "/data/profiles/Ann.sav.damaged");
    bytes = bytesOf(record);
    bytes.resize(1000, 7);  // longer than any record: another program's file
    folder.writeBytes("data/profiles/Ann.sav", bytes);
    EXPECT_EQ(files.readRecord().quest.level, 22);
    EXPECT_EQ(folder.read("data/profiles/Ann.sav.damaged").size(), 1000u);
    gerrClose();
    EXPECT_NE(folder.read("gerr.log").find("Ann.sav"), std::string::npos);
}

// A player's file that is there but cannot be read is never replaced by
// what the game made up: moved aside whole (here: larger than the reader
// takes), or, where it cannot even be moved (a folder in its place here,
// as a file without permission in a folder without it), left alone while
// every save is refused.
TEST(PlayerFiles, AFileThatCannotBeReadIsMovedAsideWholeOrNeverWrittenOver)
{
    TempFolder folder;
    gerrClose();  // the log opens in this folder
    folder.write("data/profiles/keep", "");
    const std::string record = folder.path() + "/data/profiles/Ann.sav";
    const auto tooLarge = static_cast<off_t>(platform::kMaxReadSize + 1);
    for (const char* aside : { "Ann.sav.damaged", "Ann.sav.damaged2" }) {
        folder.write("data/profiles/Ann.sav", "");
        ASSERT_EQ(::truncate(record.c_str(), tooLarge), 0);
        PlayerFiles files("Ann");
        EXPECT_EQ(files.readRecord().quest.level, 1) << "the defaults in its place";
        struct stat info {};
        ASSERT_EQ(::stat((folder.path() + "/data/profiles/" + aside).c_str(), &info), 0) << aside;
        EXPECT_EQ(info.st_size, tooLarge) << "moved whole";
        EXPECT_TRUE(files.save(SavedRecord {}, MODE_PUZZLE, nullptr));
    }
    gerrClose();
    EXPECT_NE(folder.read("gerr.log").find("Ann.sav\""), std::string::npos);

    PlayerFiles bo("Bo");
    const LevelMap board = boardNumbered(1);
    ASSERT_TRUE(bo.save(SavedRecord {}, MODE_QUEST, &board));
    ASSERT_EQ(::mkdir((folder.path() + "/data/profiles/Bocube.map").c_str(), 0755), 0);
    EXPECT_FALSE(bo.save(SavedRecord {}, MODE_CUBE, &board));
    EXPECT_EQ(bo.failedFile(), bo.boardPath(MODE_CUBE));
    EXPECT_EQ(bo.loadBoard(MODE_CUBE), std::nullopt);
    ASSERT_EQ(::remove((folder.path() + "/data/profiles/Bo.sav").c_str()), 0);
    ASSERT_EQ(::mkdir((folder.path() + "/data/profiles/Bo.sav").c_str(), 0755), 0);
    EXPECT_FALSE(bo.save(SavedRecord {}, MODE_PUZZLE, nullptr));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() + "/data/profiles/Bo.sav"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() + "/data/profiles/Bocube.map"));
}

// A board that cannot be read is moved, not copied: a copy of what could
// not be read would be empty, and the board itself lost at the next save.
TEST(PlayerFiles, ABoardThatCannotBeReadIsMovedAsideWhole)
{
    TempFolder folder;
    PlayerFiles files("Cy");
    const LevelMap board = boardNumbered(3);
    ASSERT_TRUE(files.save(SavedRecord {}, MODE_ACTION, &board));
    const std::string path = folder.path() + "/data/profiles/Cyaction.map";
    const auto tooLarge = static_cast<off_t>(platform::kMaxReadSize + 1);
    ASSERT_EQ(::truncate(path.c_str(), tooLarge), 0);
    EXPECT_EQ(files.loadBoard(MODE_ACTION), std::nullopt);
    struct stat info {};
    ASSERT_EQ(::stat((path + ".damaged").c_str(), &info), 0);
    EXPECT_EQ(info.st_size, tooLarge);
    EXPECT_FALSE(folder.exists("data/profiles/Cyaction.map"));
}

TEST(PlayerFiles, ABoardIsUsedOnlyUnderTheRecordItWasSavedWith)
{
    TempFolder folder;
    PlayerFiles files("Bo");
    SavedRecord record;
    record.quest.level = 4;
    const LevelMap board = boardNumbered(4);
    ASSERT_TRUE(files.save(record, MODE_QUEST, &board));
    auto loaded = files.loadBoard(MODE_QUEST);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->timeSeconds, 4);
    EXPECT_EQ(files.loadBoard(MODE_ACTION), std::nullopt);

    record.puzzleLevel = 6;  // a save of another mode leaves the quest board
    ASSERT_TRUE(files.save(record, MODE_PUZZLE, nullptr));
    EXPECT_TRUE(files.loadBoard(MODE_QUEST).has_value());

    record.quest.level = 5;  // a record written without its board
    const auto bytes = encodeSavedRecord(record);
    ASSERT_TRUE(platform::writeWholeFile(files.recordPath(), bytes.data(), bytes.size()));
    EXPECT_EQ(files.loadBoard(MODE_QUEST), std::nullopt);
}

// The save counts once the record is written: a board that then cannot
// take its place is logged, and the next load puts it there.
TEST(PlayerFiles, ABoardLeftBesideItsPlaceIsLoggedAndTakenUpByTheNextLoad)
{
    TempFolder folder;
    PlayerFiles files("Di");
    const LevelMap first = boardNumbered(1), second = boardNumbered(2);
    ASSERT_TRUE(files.save(SavedRecord {}, MODE_QUEST, &first));
    SavedRecord record;
    record.quest.level = 2;
    {
        FaultyFileOps ops;
        ops.failAt(FaultyFileOps::Step::rename, 3);  // the board's map, the record, the board into place
        EXPECT_TRUE(files.save(record, MODE_QUEST, &second));
    }
    EXPECT_TRUE(folder.exists("data/profiles/Diquest.map.next"));
    gerrClose();
    EXPECT_NE(folder.read("gerr.log").find("saved board not put in place; the next load puts it there: "
                                           "\"data\\profiles\\Diquest.map.next\""),
              std::string::npos)
        << folder.read("gerr.log");
    const auto loaded = files.loadBoard(MODE_QUEST);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->timeSeconds, 2);
    EXPECT_FALSE(folder.exists("data/profiles/Diquest.map.next"));
}

TEST(PlayerFiles, TwoPlayersKeepTheirOwnAndDeletingOneLeavesTheOther)
{
    TempFolder folder;
    PlayerFiles ann("Ann"), anna("Anna");
    SavedRecord record;
    const LevelMap board = boardNumbered(1);
    for (int mode : { MODE_QUEST, MODE_ACTION, MODE_CUBE }) {
        ann.save(record, mode, &board);
        anna.save(record, mode, &board);
    }
    ann.deleteAll();
    EXPECT_EQ(folder.list("data/profiles"),
              (std::vector<std::string> { "Anna.sav", "Annaaction.map", "Annacube.map", "Annaquest.map" }));
}

// A player's saves and finished levels: steps 1, 2, 4 and 5 save the record
// with its board, steps 3 and 6 finish a level (the record, then the board
// removed). The steps are stopped after each of their file operations in
// turn, as a killed program would stop there; whatever they left, the
// record and the board that loading gives belong together, and the next
// step saves over it as usual.
constexpr int kSteps = 6;

void takeStep(PlayerFiles& files, int k)
{
    SavedRecord record;
    record.quest.score = k;
    const LevelMap board = boardNumbered(k);
    if (k % 3 == 0) {
        files.save(record, MODE_QUEST, nullptr);
        files.deleteBoard(MODE_QUEST);
    } else {
        files.save(record, MODE_QUEST, &board);
    }
}

// The step whose record loads, after checking that its board (or none,
// after a finished level) comes with it.
int loadedStep(TempFolder& folder)
{
    platform::forgetDirectoryListings();
    PlayerFiles files("Kid");
    const SavedRecord record = files.readRecord();
    if (folder.exists("data/profiles/Kid.sav")) {
        EXPECT_EQ(folder.read("data/profiles/Kid.sav").size(), SAVED_RECORD_SIZE);
    }
    const int k = record.quest.score;
    const auto board = files.loadBoard(MODE_QUEST);
    if (k % 3 == 0) {
        EXPECT_EQ(board, std::nullopt) << "a finished level's board under step " << k;
    } else if (!board) {
        ADD_FAILURE() << "step " << k << " lost its board";
    } else {
        EXPECT_EQ(board->timeSeconds, k) << "a board of another step";
    }
    return k;
}

TEST(PlayerFiles, SavesStoppedAtAnyOperationLeaveTheGameBeforeOrAfterNeverAMix)
{
    bool finished = false;
    for (int operations = 0; !finished; ++operations) {
        SCOPED_TRACE(operations);
        TempFolder folder;
        int stoppedIn = kSteps + 1;
        {
            FaultyFileOps ops;
            ops.stopAfter(operations);
            PlayerFiles files("Kid");
            for (int k = 1; k <= kSteps && !ops.stopped(); ++k) {
                takeStep(files, k);
                stoppedIn = ops.stopped() ? k : stoppedIn;
            }
            finished = !ops.stopped();
        }
        const int k = loadedStep(folder);
        EXPECT_TRUE(k == stoppedIn - 1 || k == stoppedIn) << "step " << k << " loaded, stopped in " << stoppedIn;
        PlayerFiles files("Kid");
        takeStep(files, k + 1);
        EXPECT_EQ(loadedStep(folder), k + 1) << "the step after the stop";
        ASSERT_LT(operations, 1000) << "steps that never end";
    }
}

}  // namespace

namespace {

// The play state of a player with saved games, in a folder of quest maps.
class SavedPlay : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::strcpy(CurrentPlayerName, "Dee");
        const LevelMap board = boardFromText({ "110120130140", "120130140110", "130140110120" });
        for (int level : { 1, 2, 3 })
            ASSERT_TRUE(writeLevelMap(levelMapName(MODE_QUEST, level), board));
        ASSERT_TRUE(writeLevelMap(levelMapName(MODE_PUZZLE, 4), board));
    }
    void TearDown() override { CurrentPlayerName[0] = '\0'; }
    FieldRig rig;
};

TEST_F(SavedPlay, ALostLevelIsReplayedFromItsOwnMapWithALifeLess)
{
    rig.game.startQuest(2);
    rig.game.lives = 3;
    rig.click(0);  // something on the board differs from its map
    rig.game.field.cell(5).background = 0;
    rig.game.saveGame();
    ASSERT_TRUE(rig.folder.exists("data/profiles/Deequest.map"));
    // What the "time up" screen does.
    --rig.game.lives;
    rig.game.saveLevelEnd();
    EXPECT_FALSE(rig.folder.exists("data/profiles/Deequest.map"));

    HeadlessGame again(rig.media, rig.effects, rig.records);  // the game started anew
    ASSERT_TRUE(again.continueQuest(1));
    EXPECT_EQ(again.level, 2);
    EXPECT_EQ(again.lives, 2);
    EXPECT_EQ(again.field.cell(5).background, 1) << "the level's own map";
}

TEST_F(SavedPlay, AGameOverNeverGrantsItsLivesBack)
{
    rig.game.startQuest(3);
    rig.game.scorer.score = 4000;
    rig.game.lives = -1;  // the life taken at game over
    rig.game.saveGame();
    EXPECT_EQ(static_cast<unsigned char>(rig.folder.read("data/profiles/Dee.sav")[28]), 255);

    HeadlessGame again(rig.media, rig.effects, rig.records);
    ASSERT_TRUE(again.continueQuest(1));
    EXPECT_EQ(again.lives, START_LIVES) << "a new quest";
    EXPECT_EQ(again.scorer.score, 0);
    EXPECT_EQ(again.level, 1);
}

TEST_F(SavedPlay, ANewProfilesPuzzleGameSavesThePuzzleLevelAlone)
{
    ASSERT_TRUE(rig.game.startPuzzle(4));
    rig.game.saveGame();
    const std::string record = rig.folder.read("data/profiles/Dee.sav");
    ASSERT_EQ(record.size(), SAVED_RECORD_SIZE);
    EXPECT_EQ(record[0], 4);
    EXPECT_EQ(record[16], 1) << "quest level";
    EXPECT_EQ(rig.folder.list("data/profiles"), std::vector<std::string> { "Dee.sav" });
    EXPECT_EQ(rig.game.savedPuzzleLevel(), 4);
}

// Nothing can be saved (a file stands where the profiles folder must be,
// as with a read-only folder or a full disk): the player is told once,
// with the file's name, and plays on.
TEST_F(SavedPlay, SavesThatFailAreToldOnce)
{
    rig.folder.write("data/profiles", "not a folder");
    rig.game.startQuest(1);
    rig.game.saveGame();
    rig.game.saveGame();
    rig.game.saveLevelEnd();
    const std::vector<std::string> told = rig.starting("saving failed");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("data/profiles/Deequest.map"), std::string::npos) << "the file that failed: " << told[0];
    EXPECT_FALSE(rig.game.saved);
    EXPECT_EQ(rig.folder.read("data/profiles"), "not a folder");
}

// The record is read once per start: a record moved aside while it is read
// (here: larger than the reader takes) gives a new game at level 1 that
// saves, not a game of no level that never does.
TEST_F(SavedPlay, ARecordMovedAsideWhileReadGivesANewGameThatSaves)
{
    ASSERT_TRUE(
        writeLevelMap("data\\levels\\baseaction.map", boardFromText({ "110120130140", "120130140110", "130140110120" })));
    rig.folder.write("data/profiles/Dee.sav", "");
    const auto tooLarge = static_cast<off_t>(platform::kMaxReadSize + 1);
    ASSERT_EQ(::truncate((rig.folder.path() + "/data/profiles/Dee.sav").c_str(), tooLarge), 0);
    ASSERT_TRUE(rig.game.startMode(playMode(MODE_ACTION)));
    EXPECT_EQ(rig.game.level, 1);
    rig.game.saveGame();
    EXPECT_TRUE(rig.game.saved);
    EXPECT_EQ(rig.folder.read("data/profiles/Dee.sav").size(), SAVED_RECORD_SIZE);
    EXPECT_TRUE(rig.folder.exists("data/profiles/Dee.sav.damaged"));
}

// A name of signs saves in the profiles folder under its spelled-out file
// name, never beside it.
TEST_F(SavedPlay, APlayerNamedWithSignsSavesUnderASpelledOutFileName)
{
    std::strcpy(CurrentPlayerName, "../Dee");
    rig.game.startQuest(1);
    rig.game.saveGame();
    EXPECT_EQ(rig.folder.list("data/profiles"),
              (std::vector<std::string> { "%2E%2E%2FDee.sav", "%2E%2E%2FDeequest.map" }));
    EXPECT_FALSE(rig.folder.exists("Dee.sav"));
    EXPECT_FALSE(rig.folder.exists("data/Dee.sav"));

    HeadlessGame again(rig.media, rig.effects, rig.records);
    ASSERT_TRUE(again.continueQuest(1));
    EXPECT_TRUE(again.saved || again.level == 1);
}

TEST_F(SavedPlay, APlayerWhoseNameIsNoNamePlaysWithoutSaves)
{
    std::strcpy(CurrentPlayerName, "tab\there");
    rig.game.startQuest(1);
    rig.game.saveGame();
    EXPECT_FALSE(rig.folder.exists("data/profiles"));
}

}  // namespace
