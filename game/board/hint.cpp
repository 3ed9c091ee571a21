// The hint: after ten seconds of rest the first possible move plays the
// two gifts' hint animation; the player's hint button plays it at once.

#include "game/board/game_field.h"

#include <algorithm>

void GameField::runHint(int move, int ms)
{
    const int first = pairFirst(move);
    const int second = pairSecond(move);
    const int lower = std::min(first, second);
    if (rules.showTip(Tip::FirstMove, cell(lower).x + 20, cell(lower).y + 20))
        return;
    hintTimer += ms;
    if (hintTimer <= HINT_DELAY_MS || first == selectedCell || second == selectedCell)
        return;
    showHint(move);
}

void GameField::showHint(int move)
{
    const int first = pairFirst(move);
    for (int index : {first, pairSecond(move)}) {
        if (Gift* gift = cell(index).gift) {
            gift->helpState = 1;
            gift->helpOffset = index == first ? 1 : 0;
        }
    }
    playSound("help");
    hintTimer = 0;
}
