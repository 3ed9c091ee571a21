#include "game/border_frame.h"
#include "game/board_picture_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Border tile i paints row i and column i of a 20 x 20 block at its top-left
// corner in its own colour and leaves the rest transparent. On a square,
// pixel (i, i) then tells whether tile i was drawn there, and pixel (i, j)
// which of tiles i and j was drawn last: together, the tiles in drawing
// order.
constexpr std::uint16_t tileColour(int tile) { return static_cast<std::uint16_t>(tile + 1); }

// A square of the frame in cells from the grid origin: column -1 and 14 and
// row -1 and 10 lie outside the grid.
using Square = std::pair<int, int>;  // column, row

struct BorderCase {
    const char* name;
    std::array<const char*, 10> board;
    bool closedFrame;  // the frame around the whole grid, before the changes
    std::vector<std::pair<Square, const char*>> changes;  // tiles in drawing order; "" none
};

void PrintTo(const BorderCase& c, std::ostream* out) { *out << c.name; }

// The frame around a grid without holes.
std::map<Square, std::string> closedFrame()
{
    std::map<Square, std::string> squares;
    for (int c = 0; c < 14; ++c) {
        squares[{c, -1}] = "17 9 16";
        squares[{c, 10}] = "19 11 18";
    }
    for (int r = 0; r < 10; ++r) {
        squares[{-1, r}] = "10 12 13";
        squares[{14, r}] = "14 15 8";
    }
    squares[{-1, -1}] = "1";
    squares[{14, -1}] = "0";
    squares[{-1, 10}] = "2";
    squares[{14, 10}] = "3";
    return squares;
}

// One line per square with tiles, row by row: "column,row: tiles".
std::string describe(const std::map<Square, std::string>& squares)
{
    std::map<std::pair<int, int>, std::string> byRow;
    for (const auto& [square, tiles] : squares)
        if (!tiles.empty())
            byRow[{square.second, square.first}] = tiles;
    std::ostringstream text;
    for (const auto& [place, tiles] : byRow)
        text << place.second << "," << place.first << ": " << tiles << "\n";
    return text.str();
}

std::string expectedFrame(const BorderCase& c)
{
    std::map<Square, std::string> squares = c.closedFrame ? closedFrame() : std::map<Square, std::string> {};
    for (const auto& [square, tiles] : c.changes)
        squares[square] = tiles;
    return describe(squares);
}

const std::array<const char*, 10> FULL = {
    "oooooooooooooo", "oooooooooooooo", "oooooooooooooo", "oooooooooooooo", "oooooooooooooo",
    "oooooooooooooo", "oooooooooooooo", "oooooooooooooo", "oooooooooooooo", "oooooooooooooo"};

const BorderCase CASES[] = {
    {"ClosedFrameAroundAFullGrid", FULL, true, {}},
    {"SingleHoleInTheMiddle",
     {"oooooooooooooo", "oooooooooooooo", "oooooooooooooo", "oooooooooooooo", "oooooo.ooooooo",
      "oooooooooooooo", "oooooooooooooo", "oooooooooooooo", "oooooooooooooo", "oooooooooooooo"},
     true,
     {{{6, 4}, "10 5 6 8 4 7 9 11"}}},
    {"HoleAtEachCorner",
     {".oooooooooooo.", "oooooooooooooo", "oooooooooooooo", "oooooooooooooo", "oooooooooooooo",
      "oooooooooooooo", "oooooooooooooo", "oooooooooooooo", "oooooooooooooo", ".oooooooooooo."},
     true,
     {{{0, 0}, "10 5 13 9 16"}, {{13, 0}, "8 4 14 9 17"}, {{0, 9}, "10 12 6 11 18"}, {{13, 9}, "8 15 7 11 19"},
      {{0, -1}, "1"}, {{13, -1}, "0"}, {{0, 10}, "2"}, {{13, 10}, "3"},
      {{-1, 0}, "1"}, {{14, 0}, "0"}, {{-1, 9}, "2"}, {{14, 9}, "3"},
      {{-1, -1}, ""}, {{14, -1}, ""}, {{-1, 10}, ""}, {{14, 10}, ""}}},
    {"NotchesInTheTopAndLeftEdges",
     {"ooooo.oooooooo", "oooooooooooooo", "oooooooooooooo", "oooooooooooooo", ".ooooooooooooo",
      "oooooooooooooo", "oooooooooooooo", "oooooooooooooo", "oooooooooooooo", "oooooooooooooo"},
     true,
     {{{5, 0}, "10 5 13 8 4 14 9"}, {{5, -1}, "0 1"}, {{0, 4}, "10 5 6 9 16 11 18"}, {{-1, 4}, "2 1"}}},
    {"Ring",
     {"..............", "..............", "..............", ".....oooo.....", ".....o..o.....",
      ".....oooo.....", "..............", "..............", "..............", ".............."},
     false,
     {{{4, 2}, "1"}, {{5, 2}, "9 17 16"}, {{6, 2}, "9 17 16"}, {{7, 2}, "9 17 16"}, {{8, 2}, "9 17 16"}, {{9, 2}, "0"},
      {{4, 3}, "10 12 13"}, {{4, 4}, "10 12 13"}, {{4, 5}, "10 12 13"},
      {{9, 3}, "8 15 14"}, {{9, 4}, "8 15 14"}, {{9, 5}, "8 15 14"},
      {{4, 6}, "2"}, {{5, 6}, "11 19 18"}, {{6, 6}, "11 19 18"}, {{7, 6}, "11 19 18"}, {{8, 6}, "11 19 18"},
      {{9, 6}, "3"},
      {{6, 4}, "8 4 7 9 17 11 19"}, {{7, 4}, "10 5 6 9 16 11 18"}}},
    {"Plus",
     {"..............", "..............", "..............", "..............", ".....o........",
      "....ooo.......", ".....o........", "..............", "..............", ".............."},
     false,
     {{{4, 4}, "10 5 13 9 16"}, {{6, 4}, "8 4 14 9 17"}, {{4, 6}, "10 12 6 11 18"}, {{6, 6}, "8 15 7 11 19"},
      {{5, 3}, "9 17 16"}, {{5, 7}, "11 19 18"}, {{3, 5}, "10 12 13"}, {{7, 5}, "8 15 14"},
      {{4, 3}, "1"}, {{6, 3}, "0"}, {{3, 4}, "1"}, {{7, 4}, "0"},
      {{3, 6}, "2"}, {{7, 6}, "3"}, {{4, 7}, "2"}, {{6, 7}, "3"}}},
    {"LInTheTopLeftCorner",
     {"o.............", "o.............", "ooo...........", "..............", "..............",
      "..............", "..............", "..............", "..............", ".............."},
     false,
     {{{-1, -1}, "1"}, {{0, -1}, "17 9 16"}, {{1, -1}, "0"},
      {{-1, 0}, "10 12 13"}, {{-1, 1}, "10 12 13"}, {{-1, 2}, "10 12 13"}, {{-1, 3}, "2"},
      {{1, 0}, "8 15 14"}, {{1, 1}, "8 4 14 9 17"}, {{2, 1}, "9 17 16"}, {{3, 1}, "0"},
      {{3, 2}, "8 15 14"}, {{3, 3}, "3"}, {{0, 3}, "11 19 18"}, {{1, 3}, "11 19 18"}, {{2, 3}, "11 19 18"}}},
};

class BoardBorderTest : public BoardPictureTest, public ::testing::WithParamInterface<BorderCase> {
protected:
    void SetUp() override
    {
        BoardPictureTest::SetUp();
        // Room for the squares outside the grid on every side.
        target = heapSprite(2 * ORIGIN + 14 * CELL_SIZE, 2 * ORIGIN + 10 * CELL_SIZE, BLANK);
        for (int tile = 0; tile < BORDER_TILES; ++tile)
            field.pictures.tiles[static_cast<std::size_t>(tile)] = markingTile(tile);
    }

    static Sprite* markingTile(int tile)
    {
        Sprite* sprite = heapSprite(CELL_SIZE, CELL_SIZE, tileColour(tile), 0);
        for (int k = 0; k < BORDER_TILES; ++k) {
            sprite->pAlpha[static_cast<std::size_t>(k * CELL_SIZE + tile)] = 255;
            sprite->pAlpha[static_cast<std::size_t>(tile * CELL_SIZE + k)] = 255;
        }
        return sprite;
    }

    // The tiles drawn on the square at (x, y), in drawing order.
    std::string tilesOn(int x, int y) const
    {
        std::vector<int> drawn;
        for (int tile = 0; tile < BORDER_TILES; ++tile)
            if (pixel(target, x + tile, y + tile) == tileColour(tile))
                drawn.push_back(tile);
        // A tile's place in the order: how many of the others it was drawn after.
        std::map<int, int> drawnAfter;
        for (int a : drawn)
            for (int b : drawn)
                drawnAfter[a] += a != b && pixel(target, x + a, y + b) == tileColour(a);
        std::ranges::stable_sort(drawn, {}, [&](int tile) { return drawnAfter[tile]; });
        std::string text;
        for (int tile : drawn) {
            if (!text.empty())
                text += ' ';
            text += std::to_string(tile);
        }
        return text;
    }

    std::string drawnFrame() const
    {
        std::map<Square, std::string> squares;
        for (int r = -1; r <= 10; ++r)
            for (int c = -1; c <= 14; ++c)
                squares[{c, r}] = tilesOn(ORIGIN + c * CELL_SIZE, ORIGIN + r * CELL_SIZE);
        return describe(squares);
    }

    Sprite* target = nullptr;
};

TEST_P(BoardBorderTest, TilesFollowTheOutlineInDrawingOrder)
{
    applyBoard(GetParam().board);
    drawBorder(field, *target);
    EXPECT_EQ(drawnFrame(), expectedFrame(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(BoardShapes, BoardBorderTest, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
