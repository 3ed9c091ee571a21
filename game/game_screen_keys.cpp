// The game screen's keyboard on the board: a cursor that the arrow keys
// move, Enter or Space clicking the cell under it, and an arrow swapping
// the selected gift that way, and H asking for a hint. Every click goes to
// the field as the mouse's does, so the rules see no difference.
#include "game/game_screen.h"

#include "menu/focus_frame.h"
#include "platform/messages.h"

namespace {

constexpr unsigned kHintKey = 'H';

}  // namespace

bool GameScreen::boardKey(unsigned key)
{
    using namespace platform;
    switch (key) {
    case KEY_LEFT: arrowOnBoard(-1, 0); return true;
    case KEY_RIGHT: arrowOnBoard(1, 0); return true;
    case KEY_UP: arrowOnBoard(0, -1); return true;
    case KEY_DOWN: arrowOnBoard(0, 1); return true;
    case KEY_RETURN:
    case KEY_SPACE:
        // A side-panel control chosen with Tab takes the press instead.
        if (keyboardHighlight())
            return false;
        if (cursor_.shown())
            clickCell(cursor_.cell());
        else
            cursor_.move(play_.field, 0, 0);
        return true;
    case kHintKey: play_.askForHint(); return true;
    default: return false;
    }
}

void GameScreen::arrowOnBoard(int dx, int dy)
{
    if (keyboardHighlight())
        clearHighlight();
    const GameField& field = play_.field;
    const int selected = field.selection().selectedCell;
    // With the wand armed the arrows only aim it.
    if (selected < 0 || play_.armed) {
        cursor_.move(field, dx, dy);
        return;
    }
    const int target = neighbourCell(field, selected, dx, dy);
    if (target >= 0)
        clickCell(target);
    // Where the selection went on, the cursor follows it.
    cursor_.place(field.selection().selectedCell == selected ? selected : target);
}

void GameScreen::clickCell(int index)
{
    GameField& field = play_.field;
    field.onButtonDown(platform::KEY_LBUTTON, field.centreX(index), field.centreY(index));
    field.onButtonUp(platform::KEY_LBUTTON);
}

void GameScreen::followClick()
{
    const GameField& field = play_.field;
    const int index = field.cellAt(mouseX_, mouseY_);
    if (index >= 0 && field.cell(index).present)
        cursor_.follow(index);
}

// The selected gift has the green frame however it was chosen, so a mouse
// selection shows as plainly as the keyboard's; the keyboard's cursor
// elsewhere has the yellow one.
void GameScreen::drawBoardCursor(Sprite& target) const
{
    if (!isActive())
        return;
    const GameField& field = play_.field;
    if (field.selection().selectedCell >= 0) {
        const Cell& selected = field.cell(field.selection().selectedCell);
        drawFocusFrame(target, selected.x, selected.y, CELL_SIZE, CELL_SIZE, FOCUS_FRAME_SELECTED);
    }
    if (cursor_.shown() && cursor_.cell() != field.selection().selectedCell) {
        const Cell& cell = field.cell(cursor_.cell());
        drawFocusFrame(target, cell.x, cell.y, CELL_SIZE, CELL_SIZE, FOCUS_FRAME_COLOUR);
    }
}
