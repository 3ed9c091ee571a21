// The high-score table: where a result enters, and that it is saved at once.
#include "foundation/ini.h"
#include "game/program_state.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct Row {
    std::string name;
    int score;
    bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& row) { return out << row.name << ' ' << row.score; }

class HighScoresTest : public ::testing::Test {
protected:
    // The table and the player are the game's globals: empty before and after.
    void SetUp() override { TearDown(); }
    void TearDown() override
    {
        iniRelease();
        setTable({});
        CurrentPlayerName[0] = 0;
    }
    // The rows given, then empty ones.
    static void setTable(const std::vector<Row>& rows)
    {
        for (int i = 0; i < HIGH_SCORE_COUNT; ++i) {
            const Row row = i < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(i)] : Row { "", 0 };
            HighScores[i] = {};
            std::strcpy(HighScores[i].name, row.name.c_str());
            HighScores[i].score = row.score;
        }
    }
    static std::vector<Row> table()
    {
        std::vector<Row> rows;
        for (const HighScore& entry : HighScores)
            rows.push_back({ entry.name, entry.score });
        return rows;
    }
    static std::vector<Row> fullTable()
    {
        std::vector<Row> rows;
        for (int i = 0; i < HIGH_SCORE_COUNT; ++i)
            rows.push_back({ "Old" + std::to_string(i), 1000 - 100 * i });
        return rows;
    }

    TempFolder folder;
};

TEST_F(HighScoresTest, AResultEntersBeforeTheFirstScoreThatIsNotGreater)
{
    struct Case {
        int score;
        int rank;
    };
    // Scores 1000, 900, ... 100.
    const Case cases[] = {
        { 5000, 0 }, { 1000, 0 }, { 950, 1 }, { 900, 1 }, { 101, 9 }, { 100, 9 }, { 99, -1 }, { -5, -1 },
    };
    std::strcpy(CurrentPlayerName, "New");
    for (const Case& c : cases) {
        setTable(fullTable());
        EXPECT_EQ(addHighScore(c.score), c.rank) << c.score;
        std::vector<Row> expected = fullTable();
        if (c.rank >= 0) {
            expected.insert(expected.begin() + c.rank, { "New", c.score });
            expected.pop_back();
        }
        EXPECT_EQ(table(), expected) << c.score;
    }
}

TEST_F(HighScoresTest, TheFirstResultInAFreshTableTakesTheTopRow)
{
    std::strcpy(CurrentPlayerName, "Ann");
    for (int score : { 0, 1234 }) {
        setTable({});
        EXPECT_EQ(addHighScore(score), 0) << score;
        std::vector<Row> expected(HIGH_SCORE_COUNT, Row { "", 0 });
        expected[0] = { "Ann", score };
        EXPECT_EQ(table(), expected) << score;
    }
}

TEST_F(HighScoresTest, NamesAreCutToFifteenCharacters)
{
    std::strcpy(CurrentPlayerName, "Maximilianus-Augustus");
    addHighScore(10);
    EXPECT_STREQ(HighScores[0].name, "Maximilianus-Au");
}

TEST_F(HighScoresTest, ANewResultIsInGameIniAtOnce)
{
    folder.write("game.ini", "[main]\r\nmusic=0.5\r\n");
    setTable(fullTable());
    std::strcpy(CurrentPlayerName, "Ann");
    addHighScore(950);
    const std::vector<Row> entered = table();

    // A crash now: the next start reads what is on disk.
    setTable({});
    iniRelease();
    readHighScores();
    EXPECT_EQ(table(), entered);
    EXPECT_FLOAT_EQ(iniGetFloat("game.ini", "main", "music"), 0.5f) << "the other settings stay";
}

// A relaxed quest's result competes by its score and wears its mark
// wherever it moves; the marks are kept in game.ini beside the rows.
TEST_F(HighScoresTest, AMarkedResultKeepsItsMarkInTheTableAndInGameIni)
{
    folder.write("game.ini", "[main]\r\nmusic=0.5\r\n");
    setTable(fullTable());
    std::strcpy(CurrentPlayerName, "Ann");
    EXPECT_EQ(addHighScore(950, true), 1);
    std::strcpy(CurrentPlayerName, "Bo");
    EXPECT_EQ(addHighScore(2000), 0);
    for (int i = 0; i < HIGH_SCORE_COUNT; ++i)
        EXPECT_EQ(HighScores[i].relaxed, i == 2) << i;

    setTable({});
    iniRelease();
    readHighScores();
    EXPECT_STREQ(HighScores[2].name, "Ann");
    for (int i = 0; i < HIGH_SCORE_COUNT; ++i)
        EXPECT_EQ(HighScores[i].relaxed, i == 2) << i;
    EXPECT_EQ(iniGetInt("game.ini", "highscores", "relaxed1"), 0) << "the mark moved on with its row";
}

// A table from before the marks loads as it was, unmarked, and a table
// that never held a marked result is written without them.
TEST_F(HighScoresTest, ATableWithoutMarksLoadsUnmarkedAndStaysWithout)
{
    std::string file = "[highscores]\r\n";
    for (int i = 0; i < HIGH_SCORE_COUNT; ++i)
        file += "name" + std::to_string(i) + "=Old" + std::to_string(i) + "\r\nscore" + std::to_string(i) + "=" +
                std::to_string(1000 - 100 * i) + "\r\n";
    folder.write("game.ini", file);
    readHighScores();
    EXPECT_EQ(table(), fullTable());
    for (const HighScore& entry : HighScores)
        EXPECT_FALSE(entry.relaxed);
    writeHighScores();
    EXPECT_EQ(folder.read("game.ini"), file) << "written back byte for byte";
    std::strcpy(CurrentPlayerName, "New");
    addHighScore(450);
    EXPECT_EQ(folder.read("game.ini").find("relaxed"), std::string::npos);
}

// Only "1" marks: anything else a hand-edited file holds reads unmarked.
TEST_F(HighScoresTest, OnlyAOneMarksAnEntry)
{
    folder.write("game.ini", "[highscores]\r\nrelaxed0=1\r\nrelaxed1=yes\r\nrelaxed2=2\r\nrelaxed3=\r\nrelaxed4=1x\r\n");
    readHighScores();
    EXPECT_TRUE(HighScores[0].relaxed);
    for (int i = 1; i < HIGH_SCORE_COUNT; ++i)
        EXPECT_FALSE(HighScores[i].relaxed) << i;
}

}  // namespace
