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
    void SetUp() override { iniRelease(); }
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

}  // namespace
