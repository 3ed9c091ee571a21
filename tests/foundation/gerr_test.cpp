/*
 * Exercises the error log in a temporary folder. GERR_CHECK logs its expression only when the
 * value is nonzero, and it hands that value back; GERR_REPORT logs a message, gerrAppend adds text
 * to the report just made, and gerrClose ends a run. The first report of a run opens gerr.log for
 * appending and writes two header lines. Each later test closes the log in TearDown, so it starts
 * a run of its own.
 */
#include "foundation/gerr.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <vector>

namespace {

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

class ErrorLogTest : public ::testing::Test {
protected:
    void TearDown() override { gerrClose(); }
    TempFolder folder;
};

TEST_F(ErrorLogTest, ARunWithoutFailuresWritesNoLog)
{
    GERR_CHECK(0);
    GERR_CHECK(1 == 2);
    gerrClose();
    EXPECT_FALSE(folder.exists("gerr.log"));
}

TEST_F(ErrorLogTest, ReportsExpressionFileLineAndValue)
{
    long long hr = -2005532542;
    // The check on the next line is the one logged, so its line number is taken here.
    int line = __LINE__ + 1;
    GERR_CHECK(hr);
    // The expression is logged as written in the source, followed by its value, here 1.
    GERR_CHECK(!(1 == 1) || 2 > 1);
    gerrClose();
    auto log = lines(folder.read("gerr.log"));
    ASSERT_EQ(log.size(), 4u);
    // The build stamp is a month abbreviation, a day padded with a space, a four-digit year and
    // the time.
    EXPECT_TRUE(std::regex_match(log[0], std::regex("------------------- Compilation data: "
                                                    "[A-Z][a-z]{2} [ 0-9]\\d \\d{4} time: \\d\\d:\\d\\d:\\d\\d "
                                                    "-------------------")))
        << log[0];
    // The run stamp's date has two numbers with no leading zero and a four-digit year, and the
    // time fields are not padded.
    EXPECT_TRUE(std::regex_match(log[1], std::regex("------------------- Run data: [1-9]\\d?:[1-9]\\d?:\\d{4} "
                                                    "time: \\d{1,2}:\\d{1,2}:\\d{1,2} -------------------")))
        << log[1];
    EXPECT_EQ(log[2], std::string(__FILE__) + " line: " + std::to_string(line) + "  -  hr = -2005532542");
    EXPECT_EQ(log[3], std::string(__FILE__) + " line: " + std::to_string(line + 1) +
                          "  -  !(1 == 1) || 2 > 1 = 1");
}

TEST_F(ErrorLogTest, ASecondRunAppendsItsOwnHeader)
{
    GERR_CHECK(5);
    gerrClose();
    GERR_CHECK(6);
    gerrClose();
    auto log = lines(folder.read("gerr.log"));
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[3].rfind("------------------- Compilation data: ", 0), 0u);
}

TEST_F(ErrorLogTest, EvaluatesTheExpressionOnceAndReturnsIt)
{
    int calls = 0;
    auto failing = [&calls] { return ++calls * 7; };
    // The lambda's 7 comes back out of the macro, and the single call shows the expression was
    // evaluated only once.
    EXPECT_EQ(GERR_CHECK(failing()), 7);
    EXPECT_EQ(calls, 1);
}

TEST_F(ErrorLogTest, ALogThatCannotBeOpenedIsTriedAgain)
{
    // A folder named gerr.log stops the log from opening, so the first report is lost rather than
    // kept.
    folder.write("gerr.log/blocker", "");  // a folder where the log should be
    GERR_CHECK(1);
    std::filesystem::remove_all(folder.path() + "/gerr.log");
    GERR_REPORT("the second failure");
    gerrClose();
    auto log = lines(folder.read("gerr.log"));
    ASSERT_EQ(log.size(), 3u);
    // Once the folder is gone the second report opens the log, so only its run's header pair and
    // its line are written.
    EXPECT_NE(log[2].find("  -  the second failure"), std::string::npos);
}

TEST_F(ErrorLogTest, AFailureRepeatedEveryFrameWritesAThousandReportsAndOneLineMore)
{
    for (int frame = 0; frame < 5000; ++frame) {
        GERR_CHECK(frame + 1);
        gerrAppend(" (the frame's detail)\n");
    }
    gerrClose();
    const auto log = lines(folder.read("gerr.log"));
    // Two header lines, then a thousand reports each followed by its appended detail line, then
    // one note that the rest were left out.
    ASSERT_EQ(log.size(), 2u + 2 * 1000 + 1);
    // The thousandth report comes from frame 999, whose value is 999 + 1.
    EXPECT_NE(log[log.size() - 3].find("= 1000"), std::string::npos);
    EXPECT_NE(log.back().find("the rest of this run's are left out"), std::string::npos);
    GERR_REPORT("the next run");
    gerrClose();
    EXPECT_NE(lines(folder.read("gerr.log")).back().find("the next run"), std::string::npos) << "a new share";
}

TEST_F(ErrorLogTest, ALogGrownPastAMegabyteIsMovedAsideByTheNextRun)
{
    // The old log is 1,100,000 bytes, past a megabyte, so the next run renames it over the
    // existing gerr.old.log.
    const std::string old(1100000, 'x');
    folder.write("gerr.log", old);
    folder.write("gerr.old.log", "the log moved aside before");
    GERR_REPORT("a new run");
    gerrClose();
    EXPECT_EQ(folder.read("gerr.old.log"), old);
    const auto log = lines(folder.read("gerr.log"));
    ASSERT_EQ(log.size(), 3u);
    EXPECT_NE(log[2].find("a new run"), std::string::npos);
}

TEST_F(ErrorLogTest, ALogThatCannotBeMovedAsideGoesOnAndSaysSo)
{
    const std::string old(1100000, 'x');
    folder.write("gerr.log", old);
    // A folder named gerr.old.log blocks the rename, so the new run appends after the old text and
    // notes the failed move.
    folder.write("gerr.old.log/kept", "a folder in the way");
    GERR_REPORT("a new run");
    gerrClose();
    const std::string log = folder.read("gerr.log");
    EXPECT_EQ(log.substr(0, old.size()), old);
    EXPECT_NE(log.find("could not be moved aside to \"gerr.old.log\"", old.size()), std::string::npos);
    EXPECT_NE(log.find("a new run", old.size()), std::string::npos);
}

}  // namespace
