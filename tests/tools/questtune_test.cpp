/*
 * Runs the questtune tool on a rig folder that holds small quest level maps, then reads its
 * plain-text table back: a header line, one row per level, and a verdict line. SetUp writes level
 * 1 before every test, and tests that need more levels call writeSmallLevel again. The questtune
 * helper always puts the folder path last, and medianOf reads the fourth column of the first row.
 * The tests cover the exit code that follows the verdict, runs that repeat exactly for the same
 * seeds, rejected arguments, and the rows an episode produces.
 */
#include "support/field_rig.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

// A run folder (the rig's working folder with its tuning) holding one small
// quest level 1 (and, where a test writes them, more of the same): six by
// five layered cells, four colours, a minute.
class QuesttuneTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(writeSmallLevel(1)); }

    // Returns writeLevelMap's result so that callers can assert on it. Each of the five rows is
    // built from the same text.
    static bool writeSmallLevel(int level)
    {
        LevelMap map = boardFromText(std::vector<std::string>(5, "1.01.01.01.01.01.0"));
        map.gifts = {1, 1, 1, 1, 0, 0, 0, 0, 0, 0};
        map.timeSeconds = 60;
        return writeLevelMap("data\\LEVELS\\QUEST\\level" + std::to_string(level) + ".map", map);
    }

    ToolRun questtune(const std::string& arguments) const
    {
        // The folder is always appended last. Tests that must leave out the folder or repeat it
        // call runTool directly.
        return runTool("questtune", arguments + " " + rig.folder.path());
    }

    // The median seconds used, from a one-level table's row.
    static double medianOf(const ToolRun& run)
    {
        std::istringstream lines(run.out);
        std::string header, row, wins;
        std::getline(lines, header);
        std::getline(lines, row);
        std::istringstream cells(row);
        int level = 0;
        double limit = 0.0, median = 0.0;
        // Wins is read as a word because it holds a fraction. If the row is missing or malformed,
        // extraction stops and median stays 0.0.
        cells >> level >> limit >> wins >> median;
        return median;
    }

    FieldRig rig;
};

TEST_F(QuesttuneTest, PrintsOneRowPerLevelAndTheVerdict)
{
    const ToolRun run = questtune("--level 1 --seeds 3");
    std::istringstream lines(run.out);
    std::string header, row, verdict, rest;
    std::getline(lines, header);
    std::getline(lines, row);
    std::getline(lines, verdict);
    // rfind with position 0 only matches at the start, so this checks that the header begins with
    // that text.
    EXPECT_EQ(header.rfind("level  limit s  wins", 0), 0u) << run.all();
    std::istringstream cells(row);
    int level = 0;
    double limit = 0.0, median = 0.0, ratio = 0.0;
    std::string wins, check;
    cells >> level >> limit >> wins >> median >> ratio;
    EXPECT_EQ(level, 1);
    EXPECT_EQ(limit, 60.0);
    // Wins looks like "n/3", so the text from the slash on must show the seed count as the
    // denominator.
    EXPECT_EQ(wins.substr(wins.find('/')), "/3") << row;
    EXPECT_GT(median, 0.0);
    // The tolerance allows for rounding in the printed columns.
    EXPECT_NEAR(ratio, median / limit, 0.006);
    // The last word of the row is the level's check. Only "ok" gives exit code 0, and the same
    // word decides the count in the verdict.
    check = row.substr(row.find_last_of(' ') + 1);
    EXPECT_EQ(run.code, check == "ok" ? 0 : 1) << row;
    EXPECT_EQ(verdict, check == "ok" ? "questtune: 1 of 1 levels meet the bar" : "questtune: 0 of 1 levels meet the bar");
    // The verdict must be the last line of the output.
    EXPECT_FALSE(std::getline(lines, rest));
    // Both runs must print the same text byte for byte.
    EXPECT_EQ(questtune("--level 1 --seeds 3").out, run.out) << "the same seeds play the same games";
}

TEST_F(QuesttuneTest, WrongArgumentsAndMissingMapsExitWithTwo)
{
    const std::string run = rig.folder.path();
    // Each entry must be rejected. Examples are a missing folder or a missing option value, a zero
    // or non-numeric count, out-of-range values, an unknown option, two folders, a folder that
    // doesn't exist, and a level or episode whose maps were never written.
    for (const std::string& arguments : std::vector<std::string> {"", "--seeds 0 " + run, "--seeds x " + run, "--level 0 " + run,
                                         "--level 41 " + run, "--level", "--fast " + run, run + " " + run,
                                         std::string("/no/such/folder"), "--level 2 " + run, "--pace slow " + run,
                                         "--pace", "--episode 0 " + run, "--episode 7 " + run, "--episode 2 " + run}) {
        SCOPED_TRACE(arguments);
        const ToolRun result = runTool("questtune", arguments);
        EXPECT_EQ(result.code, 2);
        // Exactly one line of error text is printed on stderr.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1);
    }
}

// A newcomer plays the same games for the same seeds, and with a move
// every five seconds and the first move the board offers takes longer
// over the level than a person.
TEST_F(QuesttuneTest, ANewcomerPlaysTheSameForASeedAndSlowerThanAPerson)
{
    const ToolRun newcomer = questtune("--pace newcomer --level 1 --seeds 3");
    // The order of the options must not change the output.
    EXPECT_EQ(questtune("--level 1 --seeds 3 --pace newcomer").out, newcomer.out) << newcomer.all();
    const ToolRun person = questtune("--level 1 --seeds 3");
    EXPECT_EQ(questtune("--pace person --level 1 --seeds 3").out, person.out) << "the person's pace is the default";
    EXPECT_GT(medianOf(newcomer), medianOf(person)) << newcomer.out << person.out;
}

TEST_F(QuesttuneTest, AnEpisodePlaysEachOfItsLevels)
{
    // Levels 2 to 5 are written so that episode 1 finds every map it plays.
    for (int level = 2; level <= 5; ++level)
        ASSERT_TRUE(writeSmallLevel(level));
    const ToolRun run = questtune("--episode 1 --seeds 1 --pace newcomer");
    std::istringstream lines(run.out);
    std::string line;
    std::getline(lines, line);
    for (int level = 1; level <= 5; ++level) {
        ASSERT_TRUE(std::getline(lines, line)) << run.all();
        // stoi reads the leading level number, so the rows must come in order from 1 to 5.
        EXPECT_EQ(std::stoi(line), level) << line;
    }
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_NE(line.find(" of 5 levels meet the bar"), std::string::npos) << line;
}

}  // namespace
