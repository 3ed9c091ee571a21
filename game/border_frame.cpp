// The frame is assembled from the 20 border tiles T0..T19. Which tiles a
// square gets depends on which of its eight neighbours are cells; several
// tiles may land on one square, and the later ones are drawn over the
// earlier ones.

#include "game/border_frame.h"

#include "game/board/game_field.h"
#include "graphics/sprite.h"

#include <array>

namespace {

// The column right of the grid and the row below it lie at fixed offsets
// from the grid origin, made for the 14 x 10 grid every map has.
constexpr int RIGHT_COLUMN_OFFSET = 672;
constexpr int BOTTOM_ROW_OFFSET = 480;

// A hole beside a cell (the cell on its right or on its left): the rail,
// its lower piece (a corner when the square below is a cell too, else an
// end), its upper piece likewise, and the corner pieces for a cell that
// touches the hole only diagonally below or above on that side.
struct SideTiles {
    int rail, lowerCorner, lowerEnd, upperCorner, upperEnd, diagonalBelow, diagonalAbove;
};
constexpr SideTiles CELL_ON_RIGHT {10, 5, 12, 6, 13, 1, 2};
constexpr SideTiles CELL_ON_LEFT {8, 4, 15, 7, 14, 0, 3};

// A hole above or below a cell: the rail, and its ends where no cell is on
// the right or on the left.
struct EdgeTiles {
    int rail, rightEnd, leftEnd;
};
constexpr EdgeTiles CELL_BELOW {9, 17, 16};
constexpr EdgeTiles CELL_ABOVE {11, 19, 18};

// The row outside the grid above or below it: the tiles of a square next to
// a cell, in drawing order, and the corner pieces of a square that touches
// a cell only diagonally, on its left or on its right.
struct OuterRowTiles {
    std::array<int, 3> besideCell;
    int cellOnLeft, cellOnRight;
};
constexpr OuterRowTiles ROW_ABOVE {{17, 9, 16}, 0, 1};
constexpr OuterRowTiles ROW_BELOW {{19, 11, 18}, 3, 2};

// The column outside the grid left or right of it: the tiles of a square
// next to a cell, in drawing order.
using OuterColumnTiles = std::array<int, 3>;
constexpr OuterColumnTiles COLUMN_LEFT {10, 12, 13};
constexpr OuterColumnTiles COLUMN_RIGHT {14, 15, 8};

// Which of the eight neighbours of a square are cells; off the grid none.
struct Neighbours {
    bool right, left, up, down, upRight, upLeft, downRight, downLeft;
};

class Frame {
public:
    Frame(const GameField& field, Sprite& target) : field_(field), target_(target) {}

    void drawHoles() const;
    // The squares at y next to the cells of one grid row.
    void drawOuterRow(const OuterRowTiles& tiles, int cellRow, int y) const;
    // The squares at x next to the cells of one grid column.
    void drawOuterColumn(const OuterColumnTiles& tiles, int cellColumn, int x) const;
    void drawOuterColumnEnds() const;
    void drawOuterCorners() const;

    int leftX() const { return field_.originX - CELL_SIZE; }
    int rightX() const { return field_.originX + RIGHT_COLUMN_OFFSET; }
    int topY() const { return field_.originY - CELL_SIZE; }
    int bottomY() const { return field_.originY + BOTTOM_ROW_OFFSET; }

private:
    bool present(int index) const { return index >= 0 && index < field_.count && field_.cell(index).present; }
    bool present(int column, int row) const
    {
        return column >= 0 && column < field_.width && row >= 0 && row < field_.height &&
               present(row * field_.width + column);
    }
    Neighbours neighbours(int column, int row) const;
    int squareX(int column) const { return field_.originX + column * CELL_SIZE; }
    int squareY(int row) const { return field_.originY + row * CELL_SIZE; }
    void put(int tile, int x, int y) const
    {
        target_.Draw(x, y, field_.pictures.tiles[static_cast<std::size_t>(tile)], OP_ALPHA, 0);
    }
    void drawHole(int column, int row) const;
    void drawSide(const SideTiles& tiles, bool beside, bool above, bool below, bool aboveBeside, bool belowBeside,
                  int x, int y) const;
    void drawEdge(const EdgeTiles& tiles, const Neighbours& n, int x, int y) const;

    const GameField& field_;
    Sprite& target_;
};

Neighbours Frame::neighbours(int c, int r) const
{
    return {present(c + 1, r),     present(c - 1, r),     present(c, r - 1),     present(c, r + 1),
            present(c + 1, r - 1), present(c - 1, r - 1), present(c + 1, r + 1), present(c - 1, r + 1)};
}

void Frame::drawHoles() const
{
    for (int i = 0; i < field_.count; ++i)
        if (!present(i))
            drawHole(i % field_.width, i / field_.width);
}

void Frame::drawHole(int column, int row) const
{
    const Neighbours n = neighbours(column, row);
    const int x = squareX(column), y = squareY(row);
    drawSide(CELL_ON_RIGHT, n.right, n.up, n.down, n.upRight, n.downRight, x, y);
    drawSide(CELL_ON_LEFT, n.left, n.up, n.down, n.upLeft, n.downLeft, x, y);
    if (n.down)
        drawEdge(CELL_BELOW, n, x, y);
    if (n.up)
        drawEdge(CELL_ABOVE, n, x, y);
}

void Frame::drawSide(const SideTiles& tiles, bool beside, bool above, bool below, bool aboveBeside,
                     bool belowBeside, int x, int y) const
{
    if (beside) {
        put(tiles.rail, x, y);
        put(below ? tiles.lowerCorner : tiles.lowerEnd, x, y);
        put(above ? tiles.upperCorner : tiles.upperEnd, x, y);
        return;
    }
    if (!below && belowBeside)
        put(tiles.diagonalBelow, x, y);
    if (!above && aboveBeside)
        put(tiles.diagonalAbove, x, y);
}

void Frame::drawEdge(const EdgeTiles& tiles, const Neighbours& n, int x, int y) const
{
    put(tiles.rail, x, y);
    if (!n.right)
        put(tiles.rightEnd, x, y);
    if (!n.left)
        put(tiles.leftEnd, x, y);
}

void Frame::drawOuterRow(const OuterRowTiles& tiles, int cellRow, int y) const
{
    for (int c = 0; c < field_.width; ++c) {
        const int x = squareX(c);
        if (present(c, cellRow)) {
            for (int tile : tiles.besideCell)
                put(tile, x, y);
            continue;
        }
        if (present(c - 1, cellRow))
            put(tiles.cellOnLeft, x, y);
        if (present(c + 1, cellRow))
            put(tiles.cellOnRight, x, y);
    }
}

void Frame::drawOuterColumn(const OuterColumnTiles& tiles, int cellColumn, int x) const
{
    for (int r = 0; r < field_.height; ++r)
        if (present(cellColumn, r))
            for (int tile : tiles)
                put(tile, x, squareY(r));
}

// Where the first or last cells of two neighbouring rows differ, the outer
// column turns: a corner piece on the square beside the hole.
void Frame::drawOuterColumnEnds() const
{
    const int last = field_.width - 1;
    for (int r = 0; r + 1 < field_.height; ++r) {
        if (!present(0, r) && present(0, r + 1))
            put(1, leftX(), squareY(r));
        if (present(0, r) && !present(0, r + 1))
            put(2, leftX(), squareY(r + 1));
        if (present(last, r) && !present(last, r + 1))
            put(3, rightX(), squareY(r + 1));
        if (!present(last, r) && present(last, r + 1))
            put(0, rightX(), squareY(r));
    }
}

void Frame::drawOuterCorners() const
{
    const int lastColumn = field_.width - 1, lastRow = field_.height - 1;
    if (present(0, 0))
        put(1, leftX(), topY());
    if (present(lastColumn, 0))
        put(0, rightX(), topY());
    if (present(0, lastRow))
        put(2, leftX(), bottomY());
    if (present(lastColumn, lastRow))
        put(3, rightX(), bottomY());
}

}  // namespace

void drawBorder(const GameField& field, Sprite& target)
{
    const Frame frame(field, target);
    frame.drawHoles();
    frame.drawOuterRow(ROW_ABOVE, 0, frame.topY());
    frame.drawOuterRow(ROW_BELOW, field.height - 1, frame.bottomY());
    frame.drawOuterColumn(COLUMN_LEFT, 0, frame.leftX());
    frame.drawOuterColumn(COLUMN_RIGHT, field.width - 1, frame.rightX());
    frame.drawOuterColumnEnds();
    frame.drawOuterCorners();
}
