// The high-score tables of the modes: where a result enters, how an
// endless game's row rises, that each table is saved at once in its own
// section of game.ini, and that a damaged section costs only its table.
#include "foundation/gerr.h"
#include "foundation/ini.h"
#include "game/board/play_modes.h"
#include "game/program_state.h"
#include "menu/widget.h"
#include "support/high_score_tables.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Row {
    std::string name;
    int score;
    bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& row) { return out << row.name << ' ' << row.score; }

const PlayMode& quest() { return playMode(MODE_QUEST); }
const PlayMode& action() { return playMode(MODE_ACTION); }

class HighScoresTest : public ::testing::Test {
protected:
    // The player is a game global: none before and after (the tables start
    // empty in every test).
    void SetUp() override { TearDown(); }
    void TearDown() override
    {
        iniRelease();
        CurrentPlayerName[0] = 0;
    }
    // The rows given, then empty ones.
    static void setTable(const std::vector<Row>& rows, const PlayMode& mode = quest())
    {
        HighScoreTable& entries = mutableHighScoreTable(mode);
        entries.fill({});
        for (std::size_t i = 0; i < rows.size(); ++i) {
            std::strcpy(entries[i].name, rows[i].name.c_str());
            entries[i].score = rows[i].score;
        }
    }
    static std::vector<Row> table(const PlayMode& mode = quest())
    {
        std::vector<Row> rows;
        for (const HighScore& entry : highScoreTable(mode))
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
    // Rows written "Bo 1000, Ann 900", then empty ones.
    static std::vector<Row> rowsOf(const std::string& text)
    {
        std::vector<Row> rows;
        std::istringstream in(text);
        Row row;
        while (in >> row.name >> row.score) {
            rows.push_back(row);
            in.ignore(1, ',');
        }
        rows.resize(HIGH_SCORE_COUNT, Row { "", 0 });
        return rows;
    }
    // A table of one row.
    static std::vector<Row> oneRow(const std::string& name, int score)
    {
        std::vector<Row> rows(HIGH_SCORE_COUNT, Row { "", 0 });
        rows[0] = { name, score };
        return rows;
    }
    // The player whose result goes into the i-th table: "P0", "P1"...
    static std::string playerOfMode(std::size_t i) { return std::string("P").append(std::to_string(i)); }
    static std::vector<const PlayMode*> scoredModes()
    {
        std::vector<const PlayMode*> modes;
        for (const PlayMode& mode : playModes())
            if (mode.highScores)
                modes.push_back(&mode);
        return modes;
    }
    // What is on disk, as the next start reads it.
    static void readAnew()
    {
        emptyHighScoreTables();
        iniRelease();
        readHighScores();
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
        EXPECT_EQ(addHighScore(quest(), c.score), c.rank) << c.score;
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
        EXPECT_EQ(addHighScore(quest(), score), 0) << score;
        EXPECT_EQ(table(), oneRow("Ann", score)) << score;
    }
}

// Fifteen characters in every language, a name in UTF-8 never cut inside
// a character.
TEST_F(HighScoresTest, NamesAreCutToFifteenCharacters)
{
    const auto times = [](int n, const std::string& text) {
        std::string repeated;
        for (int i = 0; i < n; ++i)
            repeated += text;
        return repeated;
    };
    struct Case {
        std::string name, row;
    };
    const Case cases[] = {
        { "Maximilianus-Augustus", "Maximilianus-Au" },
        { times(20, "\xD0\x96"), times(15, "\xD0\x96") },  // Zhe, two bytes each
        { times(14, "a") + "\xC3\xBC" + "b", times(14, "a") + "\xC3\xBC" },
        { times(15, "\xE2\x82\xAC") + "!", times(15, "\xE2\x82\xAC") },  // euro signs, three bytes each
    };
    for (const Case& c : cases) {
        setTable({});
        copyText(CurrentPlayerName, c.name.c_str());
        addHighScore(quest(), 10);
        EXPECT_EQ(std::string(highScoreTable(quest())[0].name), c.row) << c.name;
    }
}

// game.ini of an earlier build holds names in code-page bytes: they are
// read in the code page of the language the game starts in, and every
// table holding them is written in UTF-8 with the next save of any table.
TEST_F(HighScoresTest, AnEarlierBuildsNamesAreReadAndWrittenBackInUtf8)
{
    const std::string earlier = "[highscores]\r\nname0=J\xFCrgen\r\nscore0=900\r\n"
                                "[highscores_cube]\r\nname0=\xC9lodie-Fran\xE7ois\r\nscore0=800\r\n";
    folder.write("game.ini", earlier);
    readAnew();
    EXPECT_EQ(table(), oneRow("J\xC3\xBCrgen", 900));
    EXPECT_EQ(table(playMode(MODE_CUBE)), oneRow("\xC3\x89lodie-Fran\xC3\xA7ois", 800)) << "fifteen characters whole";
    EXPECT_EQ(folder.read("game.ini"), earlier) << "reading writes nothing";

    std::strcpy(CurrentPlayerName, "Bob");
    addHighScore(action(), 700);
    const std::string written = folder.read("game.ini");
    for (const char* row : { "name0=J\xC3\xBCrgen\r\n", "name0=\xC3\x89lodie-Fran\xC3\xA7ois\r\n", "name0=Bob\r\n" })
        EXPECT_NE(written.find(row), std::string::npos) << row;
    EXPECT_EQ(written.find("J\xFCrgen"), std::string::npos);
    readAnew();
    EXPECT_EQ(table(), oneRow("J\xC3\xBCrgen", 900));
    EXPECT_EQ(table(playMode(MODE_CUBE)), oneRow("\xC3\x89lodie-Fran\xC3\xA7ois", 800));
}

TEST_F(HighScoresTest, ANewResultIsInGameIniAtOnce)
{
    folder.write("game.ini", "[main]\r\nmusic=0.5\r\n");
    setTable(fullTable());
    std::strcpy(CurrentPlayerName, "Ann");
    addHighScore(quest(), 950);
    const std::vector<Row> entered = table();

    // A crash now: the next start reads what is on disk.
    readAnew();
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
    EXPECT_EQ(addHighScore(quest(), 950, true), 1);
    std::strcpy(CurrentPlayerName, "Bo");
    EXPECT_EQ(addHighScore(quest(), 2000), 0);
    for (int i = 0; i < HIGH_SCORE_COUNT; ++i)
        EXPECT_EQ(highScoreTable(quest())[static_cast<std::size_t>(i)].relaxed, i == 2) << i;

    readAnew();
    EXPECT_STREQ(highScoreTable(quest())[2].name, "Ann");
    for (int i = 0; i < HIGH_SCORE_COUNT; ++i)
        EXPECT_EQ(highScoreTable(quest())[static_cast<std::size_t>(i)].relaxed, i == 2) << i;
    EXPECT_EQ(iniGetInt("game.ini", "highscores", "relaxed1"), 0) << "the mark moved on with its row";
}

// A quest table from before the other modes' tables and the marks loads
// as it was, unmarked, and is written back byte for byte, without marks;
// the other tables follow it.
TEST_F(HighScoresTest, AnEarlierQuestTableLoadsUnmarkedAndStaysAsItWas)
{
    std::string file = "[highscores]\r\n";
    for (int i = 0; i < HIGH_SCORE_COUNT; ++i)
        file += "name" + std::to_string(i) + "=Old" + std::to_string(i) + "\r\nscore" + std::to_string(i) + "=" +
                std::to_string(1000 - 100 * i) + "\r\n";
    folder.write("game.ini", file);
    readHighScores();
    EXPECT_EQ(table(), fullTable());
    for (const HighScore& entry : highScoreTable(quest()))
        EXPECT_FALSE(entry.relaxed);
    writeHighScores();
    const std::string written = folder.read("game.ini");
    EXPECT_EQ(written.substr(0, file.size()), file) << "written back byte for byte";
    EXPECT_NE(written.find("[highscores_action]"), std::string::npos);
    std::strcpy(CurrentPlayerName, "New");
    addHighScore(quest(), 450);
    EXPECT_EQ(folder.read("game.ini").find("relaxed"), std::string::npos);
}

// Only "1" marks: anything else a hand-edited file holds reads unmarked.
TEST_F(HighScoresTest, OnlyAOneMarksAnEntry)
{
    folder.write("game.ini", "[highscores]\r\nrelaxed0=1\r\nrelaxed1=yes\r\nrelaxed2=2\r\nrelaxed3=\r\nrelaxed4=1x\r\n");
    readHighScores();
    EXPECT_TRUE(highScoreTable(quest())[0].relaxed);
    for (int i = 1; i < HIGH_SCORE_COUNT; ++i)
        EXPECT_FALSE(highScoreTable(quest())[static_cast<std::size_t>(i)].relaxed) << i;
}

// Each mode that keeps a table has its own, saved in its own section and
// read back from it; the puzzle has none and nothing enters it.
TEST_F(HighScoresTest, EachModeKeepsItsTableInItsOwnSection)
{
    folder.write("game.ini", "[main]\r\nmusic=0.5\r\n");
    const std::vector<const PlayMode*> modes = scoredModes();
    ASSERT_EQ(modes.size(), 4u) << "the quest, action, cube and blitz";
    for (std::size_t i = 0; i < modes.size(); ++i) {
        const std::string player = playerOfMode(i);
        std::strcpy(CurrentPlayerName, player.c_str());
        EXPECT_EQ(addHighScore(*modes[i], 100 * static_cast<int>(i + 1)), 0) << modes[i]->highScores;
    }
    std::vector<std::string> sections { "main" };
    for (std::size_t i = 0; i < modes.size(); ++i) {
        const std::vector<Row> expected = oneRow(playerOfMode(i), 100 * static_cast<int>(i + 1));
        EXPECT_EQ(table(*modes[i]), expected) << modes[i]->highScores;
        EXPECT_EQ(std::string(iniGetString("game.ini", modes[i]->highScores, "name0")), expected[0].name);
        sections.push_back(modes[i]->highScores);
    }

    std::strcpy(CurrentPlayerName, "Ann");
    const PlayMode& puzzle = playMode(MODE_PUZZLE);
    EXPECT_EQ(addHighScore(puzzle, 5000), -1);
    EXPECT_EQ(raiseHighScore(puzzle, -1, 5000), -1);
    EXPECT_EQ(table(puzzle), std::vector<Row>(HIGH_SCORE_COUNT, Row { "", 0 }));
    EXPECT_EQ(iniListSections("game.ini"), sections) << "no section for the puzzle";

    readAnew();
    for (std::size_t i = 0; i < modes.size(); ++i)
        EXPECT_EQ(table(*modes[i]), oneRow(playerOfMode(i), 100 * static_cast<int>(i + 1)))
            << modes[i]->highScores;
}

// A section whose scores are no whole numbers from 0 up, best first, is
// damaged: its table reads empty (said in gerr.log), a missing section too,
// and the other tables load and stay in game.ini when a result enters.
TEST_F(HighScoresTest, ADamagedOrMissingSectionReadsEmptyAndLeavesTheOthers)
{
    struct Case {
        const char* action;  // the action table's section
        bool damaged;
    };
    const Case cases[] = {
        { "name0=Bo\r\nscore0=lots\r\n", true },
        { "name0=Bo\r\nscore0=500\r\nscore4=12abc\r\n", true },
        { "name0=Bo\r\nscore0=-5\r\n", true },
        { "name0=Bo\r\nscore0=99999999999\r\n", true },
        { "name0=Bo\r\nscore0=0x500\r\n", true },
        { "name0=Bo\r\nscore0=500\r\nname1=Cy\r\nscore1=600\r\n", true },  // rising
        { "name0=Bo\r\nscore0=500 \t\r\n", false },
        { "name0=Bo\r\nscore0=500\r\nscore1=\r\n", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        gerrClose();
        std::remove("gerr.log");
        folder.write("game.ini", std::string("[highscores]\r\nname0=Ann\r\nscore0=900\r\n[highscores_action]\r\n") +
                                     c.action + "[highscores_cube]\r\nname0=Dee\r\nscore0=700\r\n");
        readAnew();
        EXPECT_EQ(table(quest()), oneRow("Ann", 900));
        EXPECT_EQ(table(playMode(MODE_CUBE)), oneRow("Dee", 700));
        EXPECT_EQ(table(playMode(MODE_BLITZ)), oneRow("", 0)) << "a missing section";
        EXPECT_EQ(table(action()), c.damaged ? oneRow("", 0) : oneRow("Bo", 500));
        gerrClose();
        const std::string log = folder.exists("gerr.log") ? folder.read("gerr.log") : "";
        EXPECT_EQ(log.find("[highscores_action]") != std::string::npos, c.damaged) << log;
        EXPECT_EQ(log.find("[highscores_blitz]"), std::string::npos) << "a missing section is no damage";

        std::strcpy(CurrentPlayerName, "Eve");
        addHighScore(action(), 50);
        addHighScore(playMode(MODE_BLITZ), 60);
        readAnew();
        EXPECT_EQ(table(quest()), oneRow("Ann", 900));
        EXPECT_EQ(table(playMode(MODE_CUBE)), oneRow("Dee", 700));
        EXPECT_EQ(table(playMode(MODE_BLITZ)), oneRow("Eve", 60));
        EXPECT_EQ(table(action())[c.damaged ? 0 : 1], (Row { "Eve", 50 }));
    }
}

// A file saved as UTF-16 reads as no text: every table empty, and the
// file is never written over.
TEST_F(HighScoresTest, AGameIniThatIsNoTextReadsEmptyTablesAndIsLeftAsItIs)
{
    std::string utf16 = "\xff\xfe";
    for (char ch : std::string("[highscores]\r\nname0=Bo\r\nscore0=900\r\n")) {
        utf16 += ch;
        utf16 += '\0';
    }
    folder.write("game.ini", utf16);
    readAnew();
    for (const PlayMode* mode : scoredModes())
        EXPECT_EQ(table(*mode), oneRow("", 0)) << mode->highScores;
    std::strcpy(CurrentPlayerName, "Ann");
    EXPECT_EQ(addHighScore(quest(), 500), 0);
    EXPECT_EQ(raiseHighScore(action(), -1, 700), 0);
    writeHighScores();
    EXPECT_EQ(folder.read("game.ini"), utf16);
}

// An endless game keeps one row, which rises with its score: the player's
// row that holds the score before (or, that unknown, the player's best not
// above the new score) moves up to it; without such a row (it fell out, or
// every row of the player's is above) the score enters as a new result.
TEST_F(HighScoresTest, AnEndlessGamesRowRisesWithItsScore)
{
    const std::string start = "Bo 1000, Ann 900, Cy 800, Ann 700, Bo 600, Ann 500, Dee 400, Dee 300, Dee 200, Dee 100";
    struct Case {
        const char* player;
        int previous, score;
        int rank;
        std::string expected;
    };
    const Case cases[] = {
        // The row holding the score before moves up.
        { "Ann", 700, 850, 2, "Bo 1000, Ann 900, Ann 850, Cy 800, Bo 600, Ann 500, Dee 400, Dee 300, Dee 200, Dee 100" },
        { "Ann", 500, 500, 5, start },
        // Unknown before: the player's best row not above the score.
        { "Ann", -1, 750, 3, "Bo 1000, Ann 900, Cy 800, Ann 750, Bo 600, Ann 500, Dee 400, Dee 300, Dee 200, Dee 100" },
        { "Ann", -1, 950, 1, "Bo 1000, Ann 950, Cy 800, Ann 700, Bo 600, Ann 500, Dee 400, Dee 300, Dee 200, Dee 100" },
        // The game's row fell out: a new row, the last falling out.
        { "Ann", 300, 650, 4, "Bo 1000, Ann 900, Cy 800, Ann 700, Ann 650, Bo 600, Ann 500, Dee 400, Dee 300, Dee 200" },
        // Another player's row of that score is not the player's.
        { "Ann", 600, 620, 4, "Bo 1000, Ann 900, Cy 800, Ann 700, Ann 620, Bo 600, Ann 500, Dee 400, Dee 300, Dee 200" },
        // The player's only row is above the score: another game's.
        { "Cy", -1, 650, 4, "Bo 1000, Ann 900, Cy 800, Ann 700, Cy 650, Bo 600, Ann 500, Dee 400, Dee 300, Dee 200" },
        { "Ann", -1, 50, -1, start },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.player) + " " + std::to_string(c.previous) + " to " + std::to_string(c.score));
        folder.write("game.ini", "[main]\r\nmusic=0.5\r\n");
        setTable(rowsOf(start), action());
        writeHighScores();
        std::strcpy(CurrentPlayerName, c.player);
        EXPECT_EQ(raiseHighScore(action(), c.previous, c.score), c.rank);
        EXPECT_EQ(table(action()), rowsOf(c.expected));
        readAnew();
        EXPECT_EQ(table(action()), rowsOf(c.expected)) << "saved at once";
    }

    // The player's row is found by the name as the table holds it, cut to
    // 15 characters.
    setTable(rowsOf("Maximilianus-Au 500, Bo 400"), action());
    std::strcpy(CurrentPlayerName, "Maximilianus-Augustus");
    EXPECT_EQ(raiseHighScore(action(), 500, 700), 0);
    EXPECT_EQ(table(action()), rowsOf("Maximilianus-Au 700, Bo 400"));
}

}  // namespace
