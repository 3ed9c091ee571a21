// The player's input on the board: selection, clicks on a neighbour or a
// special gift's target, drags, and the magic wand.

#include "game/board/game_field.h"

namespace {

constexpr int BUTTON_LEFT = 1;
constexpr int BUTTON_RIGHT = 2;
constexpr int DRAG_THRESHOLD = 20;

}  // namespace

// Moves the marker to the cell's top-left corner, plays the selection sound at the cell's centre
// column, resets the gift's hint state and records the cell as the selection. Callers then call
// setSpecialFlags themselves.
void GameField::selectCell(int index)
{
    Cell& c = cell(index);
    selection_.markerX = c.x;
    selection_.markerY = c.y;
    media.playSound(GameSound::SelectGift, 420, 100, c.x + CELL_SIZE / 2, 100);
    if (c.gift) {
        c.gift->helpState = 0;
        c.gift->selected = true;
    }
    selection_.markerVisible = true;
    c.selected = true;
    selection_.selectedCell = index;
}

// Leaves selectedCell as it is; each caller resets it or replaces it.
void GameField::deselectCell(int index)
{
    Cell& c = cell(index);
    if (c.gift)
        c.gift->selected = false;
    c.selected = false;
    selection_.markerVisible = false;
}

void GameField::clearSelection()
{
    if (selection_.selectedCell >= 0)
        deselectCell(selection_.selectedCell);
    selection_.selectedCell = -1;
    selection_.teleportSelected = selection_.rainbowSelected = false;
}

void GameField::setSpecialFlags(int index)
{
    const Gift* gift = cell(index).gift;
    selection_.teleportSelected = gift && gift->kind == KIND_TELEPORT;
    selection_.rainbowSelected = gift && gift->kind == KIND_RAINBOW;
}

// A wand strike counts as a move at once and lowers the chain. It sets busy and moveMade so the
// update loop resolves the board and then refills it, and spends the wand last.
void GameField::strikeArmedWand(int index)
{
    strikeWithWand(index);
    rules.countMove();
    rules.lowerChain();
    move_.busy = true;
    move_.moveMade = true;
    rules.spendWand();
}

void GameField::onButtonDown(int button, int x, int y)
{
    if (rules.boardClosed())
        return;
    if (button == BUTTON_RIGHT) {
        clearSelection();
        return;
    }
    if (button != BUTTON_LEFT)
        return;
    // The press point is stored even while the board is busy, so a drag always measures from the
    // latest press.
    selection_.pressX = x;
    selection_.pressY = y;
    if (move_.busy)
        return;
    // Only a press on a board at rest holds the button for dragging.
    selection_.buttonHeld = true;

    const int c = cellAt(x, y);
    const int s = selection_.selectedCell;
    if (c < 0 || !isSelectable(c) || c == s) {
        // A second click on the selection deselects it; clicks on holes,
        // empty cells and locked gifts leave it.
        if (s == c)
            clearSelection();
        return;
    }
    // An armed wand strikes any selectable gift that is clicked, whatever is selected.
    if (rules.wandArmed()) {
        strikeArmedWand(c);
        return;
    }
    if (s < 0) {
        selectCell(c);
        setSpecialFlags(c);
        return;
    }
    // With a rainbow or teleport selected, any selectable cell is a target, not only a neighbour.
    if (selection_.rainbowSelected) {
        deselectCell(s);
        applyRainbow(c, s);
    } else if (selection_.teleportSelected) {
        deselectCell(s);
        teleport(s, c);
    } else if (!areNeighbours(c, s)) {
        deselectCell(s);
        selectCell(c);
        setSpecialFlags(c);
        return;
    } else {
        swapCells(c, s);
        deselectCell(s);
    }
    // The special flags stay set here; setSpecialFlags replaces them on the next selection.
    selection_.selectedCell = -1;
}

void GameField::onButtonUp(int) { selection_.buttonHeld = false; }

void GameField::onMouseMove(int x, int y)
{
    mouseX_ = x;
    mouseY_ = y;
    // Drags are ignored while the view refuses input, before play time starts (negative elapsed)
    // or while the board is busy.
    if (!view.acceptsInput() || play_.elapsed < 0 || move_.busy)
        return;
    const Selection& s = selection_;
    if (s.selectedCell < 0 || !s.buttonHeld || s.teleportSelected || s.rainbowSelected)
        return;
    dragTo(x, y);
}

// Needs more than 20 pixels of movement, and horizontal movement is tested first, so dx 25 with dy
// -30 targets s + 1. A drag toward a board edge gives no target.
void GameField::dragTo(int x, int y)
{
    const int s = selection_.selectedCell;
    const int dx = x - selection_.pressX;
    const int dy = y - selection_.pressY;
    int target = -1;
    if (dx > DRAG_THRESHOLD) {
        if (column(s) < width - 1)
            target = s + 1;
    } else if (dx < -DRAG_THRESHOLD) {
        if (column(s) > 0)
            target = s - 1;
    } else if (dy > DRAG_THRESHOLD) {
        if (row(s) < height - 1)
            target = s + width;
    } else if (dy < -DRAG_THRESHOLD) {
        if (row(s) > 0)
            target = s - width;
    }
    // Holes and empty cells are refused, but a locked gift may still be swapped into.
    if (target < 0 || target >= count || !cell(target).present || !cell(target).gift)
        return;
    swapCells(s, target);
    deselectCell(s);
    // Clearing the selection stops onMouseMove from swapping again until a new press selects a
    // cell.
    selection_.selectedCell = -1;
}
