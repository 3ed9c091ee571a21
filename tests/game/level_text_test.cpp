/*
 * Checks that parseLevelText turns level text into a LevelMap and that describeLevelMap prints
 * that map back as the same text. It also checks that encodeLevelMap and decodeLevelMap carry a
 * map through the binary form without loss. Further tests cover comments, CRLF line ends, trimmed
 * trailing blanks and default settings. They also cover short rows padded with holes and the
 * line-numbered message each kind of bad input produces.
 */
#include "game/board/level_map.h"

#include <gtest/gtest.h>

namespace {

// This text is both the parser's input and the exact text describeLevelMap must print, so it has
// to stay in the printer's own form. That means settings in this order, then three characters per
// cell, five cells to a row over three rows.
constexpr const char* kLevel =
    "origin 64 80\n"
    "width 5\n"
    "height 3\n"
    "mode 0\n"
    "GIFTS 1 1 1 1 0 0 0 0 1 0\n"
    "BONUSES 10 20 0 0 0\n"
    "time 90\n"
    "000102#  13t1.0\n"
    "2b34r00000.2100\n"
    "#  #  #  4.0#  \n";

TEST(LevelText, ReadsWhatItPrints)
{
    LevelMap map;
    std::string problem;
    // ASSERT stops the test here on failure, so the cell reads below never index a map that failed
    // to parse; the streamed problem shows why it failed.
    ASSERT_TRUE(parseLevelText(kLevel, map, problem)) << problem;
    EXPECT_EQ(map.width, 5);
    EXPECT_EQ(map.height, 3);
    // Cells are stored row by row, so index = row * width + column; with width 5, cells[1] is the
    // second cell of the first row.
    EXPECT_EQ(map.cells[1].code, 1);
    EXPECT_EQ(map.cells[1].extra, 2);
    EXPECT_EQ(map.cells[3].code, CODE_TELEPORT);
    EXPECT_EQ(map.cells[3].extra, 3);
    // cells[5] is the first cell of the second row (5 = 1 * 5 + 0).
    EXPECT_EQ(map.cells[5].code, 9);
    EXPECT_EQ(map.cells[5].extra, 3);
    EXPECT_EQ(map.cells[6].code, CODE_RAINBOW);
    // cells[10] is the first cell of the third row (10 = 2 * 5), a "#" hole, so it is not present.
    EXPECT_FALSE(map.cells[10].present);
    // The print must match the input byte for byte, including the settings that were only read,
    // not checked above.
    EXPECT_EQ(describeLevelMap(map), kLevel);

    // through the binary format and back
    std::vector<unsigned char> bytes = encodeLevelMap(map);
    // A fresh map, so nothing left over from the first parse can make the decoded print match.
    LevelMap again;
    ASSERT_TRUE(decodeLevelMap(bytes, again, problem));
    EXPECT_EQ(describeLevelMap(again), kLevel);
}

TEST(LevelText, TakesCommentsTrailingBlanksLostAndDefaults)
{
    LevelMap map;
    std::string problem;
    // The ';' comment and the blank line are skipped, and CRLF is accepted. With no settings
    // lines, originX falls back to 250, the width comes from the longest row (6 characters, 2
    // cells) and the height from the 2 grid rows. "#" with its trailing blanks cut still reads as
    // a hole.
    ASSERT_TRUE(parseLevelText("; a comment\r\n\r\n000#\r\n1.11.1\r\n", map, problem)) << problem;
    EXPECT_EQ(map.originX, 250);
    EXPECT_EQ(map.width, 2);
    EXPECT_EQ(map.height, 2);
    EXPECT_FALSE(map.cells[1].present);
    EXPECT_EQ(map.cells[2].extra, 1);
}

TEST(LevelText, CellsMissingAtTheEndOfARowAreHoles)
{
    LevelMap map;
    std::string problem;
    // The width is fixed at 3, so the rows "000" (one cell) and "#" (one hole) are padded with
    // holes. The third row "000000" holds two cells and one hole; three rows give the height of 3.
    ASSERT_TRUE(parseLevelText("width 3\n000\n#\n000000", map, problem)) << problem;
    const bool present[] = {true, false, false, false, false, false, true, true, false};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(map.cells[static_cast<std::size_t>(i)].present != 0, present[i]) << "cell " << i;
}

// Pairs a bad input with a piece of the message it must produce; the check is a substring search,
// so only the start of a message needs to be given.
struct BadText {
    const char* text;
    const char* problem;
};

TEST(LevelText, NamesTheLineOfAMistake)
{
    const BadText cases[] = {
        {"origin 1\n000\n", "line 1: expected 2 numbers"},
        {"origin 800 0\n000\n", "line 1: the board lies outside the screen"},
        {"origin 0 600\n000\n", "line 1: the board lies outside the screen"},
        {"GIFTS 1 1 1 1 1 1 1 1 1 300\n000\n", "line 1: expected 10 numbers from 0 to 255"},
        {"time 5 6\n000\n", "line 1: unexpected \"6\""},
        {"000\n500\n", "line 2: background must be 0 to 4"},
        {"0x0\n", "line 1: gift must be"},
        {"08t\n", "line 1: a teleport gift needs a colour"},
        {"00z\n", "line 1: lock must be"},
        {"#x \n", "line 1: a hole is"},
        {"width 1\n000000\n", "line 2: the row is longer than 1 cells"},
        {"height 3\n000\n", "line 2: the grid has 1 rows, not 3"},
        {"000\ntime 4\n", "line 2: settings come before the grid"},
        {"width 15\nheight 10\n000\n000\n000\n000\n000\n000\n000\n000\n000\n000\n", "more than 140 cells"},
        {"; nothing\n", "the grid is missing"},
    };
    // Each case gets its own map and message, so text from one failure cannot satisfy the next
    // check.
    for (const BadText& c : cases) {
        LevelMap map;
        std::string problem;
        EXPECT_FALSE(parseLevelText(c.text, map, problem)) << c.text;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.text << " gave: " << problem;
    }
}

}  // namespace
