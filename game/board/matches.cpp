// Finding lines of three or more (squares of four in the cube mode) and
// clearing them.

#include "game/board/game_field.h"

// Resets matchedColour_ first so that only this search's cells are counted; the scans mark each
// cell they clear with its colour, and countGroups then joins them.
bool GameField::findMatches()
{
    matchedColour_.fill(-1);
    const bool found = mode().matchesSquares ? scanSquares(false) : scanLines(false);
    if (found) {
        move_.moveMade = true;
        countGroups();
    }
    return found;
}

void GameField::clearMatched(int index, int colour, bool immediate)
{
    matchedColour_[static_cast<std::size_t>(index)] = colour;
    clearCell(index, immediate);
}

// The cells of one search joined into groups: neighbours of one colour.
void GameField::countGroups()
{
    // A stack of cells still to visit; each cell is set back to -1 as it is pushed, so it enters
    // once, the stack never exceeds MAX_CELLS, and every entry is -1 when the loop ends.
    std::array<int, MAX_CELLS> pending {};
    for (int first = 0; first < count; ++first) {
        const int colour = matchedColour_[static_cast<std::size_t>(first)];
        if (colour < 0)
            continue;
        int size = 0, waiting = 0;
        pending[static_cast<std::size_t>(waiting++)] = first;
        matchedColour_[static_cast<std::size_t>(first)] = -1;
        while (waiting > 0) {
            const int at = pending[static_cast<std::size_t>(--waiting)];
            ++size;
            // Left and right are guarded by column so that one row's end does not join the next
            // row's start; up and down neighbours that fall outside 0 to count - 1 are dropped by
            // the range check.
            const int neighbours[] = { column(at) > 0 ? at - 1 : -1, column(at) < width - 1 ? at + 1 : -1,
                                       at - width, at + width };
            for (int n : neighbours)
                if (n >= 0 && n < count && matchedColour_[static_cast<std::size_t>(n)] == colour) {
                    matchedColour_[static_cast<std::size_t>(n)] = -1;
                    pending[static_cast<std::size_t>(waiting++)] = n;
                }
        }
        // For example, a row of three and a column of three of one colour that share a corner cell
        // form one group of five.
        rules.countGroup(size);
    }
}

bool GameField::scanLines(bool immediate)
{
    bool found = false;
    // Columns are scanned first, then rows; the scan call stands first in each || so that every
    // line is scanned even after a match.
    for (int k = 0; k < width; ++k)
        found = scanLine(k, width, height, immediate) || found;
    for (int r = 0; r < height; ++r)
        found = scanLine(r * width, 1, width, immediate) || found;
    return found;
}

bool GameField::scanLine(int first, int step, int length, bool immediate)
{
    // A line with an animation still running is left for a later frame.
    for (int n = 0, i = first; n < length; ++n, i += step) {
        // Cells that are already removed do not hold the line back.
        if (cell(i).busy && !cell(i).removed)
            return false;
    }
    bool found = false;
    int previous = -1;
    int run = 0;
    for (int n = 0, i = first; n < length; ++n, i += step) {
        const int colour = colourAt(i);
        if (colour < 0) {
            previous = -1;
            run = 0;
            continue;
        }
        if (colour != previous) {
            previous = colour;
            run = 1;
            continue;
        }
        ++run;
        // On the third cell of a run, the two cells before it are cleared too; later cells are
        // cleared one at a time, so a run of five clears all five.
        if (run == 3) {
            found = true;
            clearMatched(i - 2 * step, colour, immediate);
            clearMatched(i - step, colour, immediate);
        }
        if (run >= 3)
            clearMatched(i, colour, immediate);
    }
    return found;
}

bool GameField::scanSquares(bool immediate)
{
    bool found = false;
    // Leaving out the last row keeps i + width on the board, and the column test keeps i + 1 in
    // the same row.
    for (int i = 0; i < count - width; ++i) {
        if (column(i) > width - 2)
            continue;
        const int colour = colourAt(i);
        if (colour < 0 || colourAt(i + 1) != colour || colourAt(i + width) != colour ||
            colourAt(i + width + 1) != colour)
            continue;
        found = true;
        // Overlapping squares each clear all four of their cells.
        for (int square : {i, i + 1, i + width, i + width + 1})
            clearMatched(square, colour, immediate);
    }
    return found;
}

bool GameField::hasLine() const { return mode().matchesSquares ? anySquare() : anyLineOfThree(); }

// A read-only counterpart of the scans: each line is found from its first cell, looking only right
// and down.
bool GameField::anyLineOfThree() const
{
    for (int i = 0; i < count; ++i) {
        const int colour = colourAt(i);
        if (colour < 0)
            continue;
        if (column(i) <= width - 3 && colourAt(i + 1) == colour && colourAt(i + 2) == colour)
            return true;
        if (row(i) <= height - 3 && colourAt(i + width) == colour && colourAt(i + 2 * width) == colour)
            return true;
    }
    return false;
}

bool GameField::anySquare() const
{
    for (int i = 0; i < count - width; ++i) {
        const int colour = colourAt(i);
        if (colour >= 0 && column(i) <= width - 2 && colourAt(i + 1) == colour &&
            colourAt(i + width) == colour && colourAt(i + width + 1) == colour)
            return true;
    }
    return false;
}
