// The board played with the keyboard: the cursor, Enter on a gift, an
// arrow swapping it, and the mouse mixed in, all as window messages.
#include "foundation/game_random.h"
#include "game/game_screen_fixture.h"
#include "graphics/pixel_format.h"
#include "menu/focus_frame.h"

#include <string>
#include <string_view>

namespace {

using namespace platform;

// Drives a GameScreen purely through window messages (keys and clicks), then checks the board
// cursor, the selection and the moves that result.
class BoardKeysTest : public GameScreenFixture {
protected:
    GameScreen& playingPuzzle(int level)
    {
        // With a fixed seed, every call deals the same board, so findMove returns the same pair on
        // each pass. The arrow-and-Enter test relies on this when it compares boards.
        gameRandom.seed(7);
        GameScreen& screen = game();
        screen.startPuzzle(level);
        EXPECT_TRUE(waitFor("readyintro", 1000));
        closeIntroduction();
        closeFirstTip(screen);
        return screen;
    }
    // Arrow keys from the cursor's cell to a cell.
    void walkTo(const GameScreen& screen, int index)
    {
        const GameField& field = screen.play().field;
        // The 40-step bound stops a cursor that no longer moves from looping forever; the
        // assertion below then fails instead. The walk matches the column first and then the row.
        for (int step = 0; step < 40 && screen.boardCursor().cell() != index; ++step) {
            const int at = screen.boardCursor().cell();
            if (field.column(at) != field.column(index))
                key(field.column(at) < field.column(index) ? KEY_RIGHT : KEY_LEFT);
            else
                key(field.row(at) < field.row(index) ? KEY_DOWN : KEY_UP);
        }
        ASSERT_EQ(screen.boardCursor().cell(), index);
    }
    // Assumes the two cells share a row or a column; otherwise it picks up or down from the rows
    // alone.
    static unsigned arrowFrom(const GameField& field, int from, int to)
    {
        if (field.row(from) == field.row(to))
            return field.column(to) > field.column(from) ? KEY_RIGHT : KEY_LEFT;
        return field.row(to) > field.row(from) ? KEY_DOWN : KEY_UP;
    }
    std::string settledBoard(GameScreen& screen)
    {
        const GameField& field = screen.play().field;
        // Waits until the last frame has rested and no move is busy, so the text describes the
        // final board and not one mid-fall.
        EXPECT_TRUE(waitUntil([&] { return field.lastFrame().rested && !field.currentMove().busy; }));
        return describeGrid(screen.play().field.toLevelMap());
    }
};

TEST_F(BoardKeysTest, TheCursorShowsAtTheCentreOnTheFirstArrowAndKeepsToTheBoard)
{
    GameScreen& screen = playingPuzzle(1);
    const GameField& field = screen.play().field;
    EXPECT_FALSE(screen.boardCursor().shown());
    key(KEY_LEFT);
    ASSERT_TRUE(screen.boardCursor().shown());
    // The first arrow only shows the cursor, at the centre cell, without moving it.
    EXPECT_EQ(screen.boardCursor().cell(), centreCell(field));
    for (int i = 0; i < 20; ++i)
        key(KEY_LEFT);
    // Twenty presses leave the cursor on the leftmost present cell of its row, since it does not
    // step onto holes.
    const int edge = screen.boardCursor().cell();
    EXPECT_TRUE(field.cell(edge).present);
    for (int c = field.column(edge) - 1; c >= 0; --c)
        EXPECT_FALSE(field.cell(field.row(edge) * field.width + c).present) << "nothing present further left";
    // Tab takes the highlight to the side panel; an arrow gives it back.
    key(KEY_TAB);
    EXPECT_TRUE(screen.keyboardHighlight());
    key(KEY_RIGHT);
    EXPECT_FALSE(screen.keyboardHighlight());
    // The arrow returns to the remembered cell and then moves one step right from it.
    EXPECT_EQ(screen.boardCursor().cell(), edge + 1);
}

TEST_F(BoardKeysTest, ArrowEnterArrowSwapsAsTheMouseDoes)
{
    std::string after[2];
    // Pass 0 swaps by mouse and pass 1 by keys. Each pass starts the same seeded puzzle, so both
    // must end on the same board after one move.
    for (int byKeys = 0; byKeys < 2; ++byKeys) {
        SCOPED_TRACE(byKeys ? "keys" : "mouse");
        GameScreen& screen = playingPuzzle(1);
        GameField& field = screen.play().field;
        const int move = field.findMove();
        ASSERT_NE(move, 0);
        const int a = pairFirst(move), b = pairSecond(move);
        if (byKeys) {
            // Only shows the cursor, so walkTo starts from the centre.
            key(KEY_UP);
            walkTo(screen, a);
            key(KEY_RETURN);
            EXPECT_EQ(field.selection().selectedCell, a);
            key(arrowFrom(field, a, b));
            EXPECT_EQ(screen.boardCursor().cell(), b) << "the cursor follows the gift";
        } else {
            click(field.centreX(a), field.centreY(a));
            click(field.centreX(b), field.centreY(b));
        }
        EXPECT_EQ(field.cell(a).swapPartner, b);
        EXPECT_TRUE(field.currentMove().busy);
        after[byKeys] = settledBoard(screen);
        EXPECT_EQ(screen.play().stats.moves, 1);
    }
    EXPECT_EQ(after[0], after[1]);
}

TEST_F(BoardKeysTest, TheMouseAndTheKeysMix)
{
    GameScreen& screen = playingPuzzle(1);
    GameField& field = screen.play().field;
    const int move = field.findMove();
    const int a = pairFirst(move), b = pairSecond(move);
    // Space selects under the cursor, Space again lets go, as two clicks.
    key(KEY_DOWN);
    walkTo(screen, b);
    key(KEY_SPACE);
    EXPECT_EQ(field.selection().selectedCell, b);
    key(KEY_SPACE);
    EXPECT_EQ(field.selection().selectedCell, -1);
    // A click selects and takes the shown cursor along; the arrow swaps it.
    click(field.centreX(a), field.centreY(a));
    // The click moves the visible cursor to the clicked cell, so the arrow below starts the swap
    // from a.
    EXPECT_EQ(screen.boardCursor().cell(), a);
    key(arrowFrom(field, a, b));
    EXPECT_EQ(field.cell(a).swapPartner, b);
    key(KEY_ESCAPE);
    EXPECT_EQ(current(), "resumemenu") << "Escape still pauses";
}

// A gift chosen with the mouse wears the same green frame as one chosen
// with the keys.
TEST_F(BoardKeysTest, AMouseSelectionIsFramedAsPlainlyAsTheKeyboards)
{
    GameScreen& screen = playingPuzzle(1);
    const GameField& field = screen.play().field;
    const int cell = pairFirst(field.findMove());
    // Two pixels inside the cell's left edge at mid-height, where the frame is drawn.
    const int edgeX = field.cell(cell).x + 2, edgeY = field.cell(cell).y + CELL_SIZE / 2;
    click(field.centreX(cell), field.centreY(cell));
    ASSERT_EQ(field.selection().selectedCell, cell);
    // Lets the screen redraw before the back buffer is read.
    frames(20);
    EXPECT_EQ(pixel(BackBuffer, edgeX, edgeY), colorToScreen(FOCUS_FRAME_SELECTED));
    click(field.centreX(cell), field.centreY(cell));
    ASSERT_EQ(field.selection().selectedCell, -1);
    frames(20);
    EXPECT_NE(pixel(BackBuffer, edgeX, edgeY), colorToScreen(FOCUS_FRAME_SELECTED));
}

TEST_F(BoardKeysTest, TabArmsTheWandAndSpaceStrikesUnderTheCursor)
{
    GameScreen& screen = playingQuest(2);
    PlayState& play = screen.play();
    const int wands = play.wands;
    ASSERT_GT(wands, 0);
    // Tabs through the side panel, at most five times, until the widget named "magic" has the
    // focus.
    for (int i = 0; i < 5 && !(screen.current && std::string_view(screen.current->name) == "magic"); ++i)
        key(KEY_TAB);
    ASSERT_TRUE(screen.keyboardHighlight());
    key(KEY_RETURN);
    EXPECT_TRUE(play.armed);
    key(KEY_LEFT);  // back to the board: the cursor shows
    key(KEY_LEFT);
    const int aimed = screen.boardCursor().cell();
    // The strike needs a selectable cell under the cursor to act on.
    ASSERT_TRUE(play.field.isSelectable(aimed));
    key(KEY_SPACE);
    EXPECT_EQ(play.wands, wands - 1);
    EXPECT_FALSE(play.armed);
    // A wand strike uses up the wand, disarms it and counts as a move.
    EXPECT_EQ(play.stats.moves, 1);
}

}  // namespace
