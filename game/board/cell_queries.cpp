// Questions the rules ask about single cells.

#include "game/board/game_field.h"

#include <cstdlib>

// Selectable needs a present cell with a gift that is unlocked and not dead, so holes, empty cells
// and locked gifts all fail.
bool GameField::isSelectable(int index) const
{
    const Cell& c = cell(index);
    return c.present && c.gift && c.gift->lock == 0 && !c.gift->dead;
}

bool GameField::isUnlocked(int index) const
{
    const Gift* gift = cell(index).gift;
    return gift && gift->lock == 0;
}

// Only a one-column or one-row difference counts, so diagonal cells and the cell itself are not
// neighbours.
bool GameField::areNeighbours(int a, int b) const
{
    const int columns = std::abs(column(a) - column(b));
    const int rows = std::abs(row(a) - row(b));
    return columns + rows == 1;
}

// -1 stands for a hole or an empty cell.
int GameField::colourAt(int index) const
{
    const Cell& c = cell(index);
    return c.present && c.gift ? c.gift->colour : -1;
}

void GameField::playSound(GameSound sound) { media.playSound(sound, 0, 0, 0, 0); }
