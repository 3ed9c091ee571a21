/*
 * Moves the keyboard cursor over the present cells. neighbourCell takes one grid step, centreCell
 * picks where the cursor first appears, and move walks in one direction past holes to the next
 * present cell.
 */
#include "game/board_cursor.h"

#include "game/board/game_field.h"

#include <algorithm>

int neighbourCell(const GameField& field, int index, int dx, int dy)
{
    // Stepping never wraps; for example, column 0 with dx -1 gives -1.
    const int column = field.column(index) + dx, row = field.row(index) + dy;
    if (column < 0 || column >= field.width || row < 0 || row >= field.height)
        return -1;
    return row * field.width + column;
}

int centreCell(const GameField& field)
{
    // The middle of the present cells' bounding box, in half cells.
    int left = field.width, right = -1, top = field.height, bottom = -1;
    // Builds the bounding box of the present cells only, so holes at the edge do not shift the
    // centre.
    for (int i = 0; i < field.count; ++i)
        if (field.cell(i).present) {
            left = std::min(left, field.column(i));
            right = std::max(right, field.column(i));
            top = std::min(top, field.row(i));
            bottom = std::max(bottom, field.row(i));
        }
    int best = -1, bestDistance = 0;
    for (int i = 0; i < field.count; ++i) {
        if (!field.cell(i).present)
            continue;
        // Coordinates are doubled so the centre needs no halves. For example, with the box over
        // columns 2 to 5, columns 3 and 4 both get dx of magnitude 1. The strict < keeps the lower
        // index on a tie.
        const int dx = 2 * field.column(i) - (left + right), dy = 2 * field.row(i) - (top + bottom);
        const int distance = dx * dx + dy * dy;
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

void BoardCursor::move(const GameField& field, int dx, int dy)
{
    // A hidden or stale cursor reappears at the centre instead of moving.
    if (cell_ < 0 || cell_ >= field.count) {
        cell_ = centreCell(field);
        return;
    }
    // Holes are skipped; if no present cell lies that way, the cursor stays where it is.
    for (int next = neighbourCell(field, cell_, dx, dy); next >= 0; next = neighbourCell(field, next, dx, dy))
        if (field.cell(next).present) {
            cell_ = next;
            return;
        }
}

void BoardCursor::follow(int index)
{
    // Ignored while hidden, so a click never shows the cursor.
    if (shown() && index >= 0)
        cell_ = index;
}
