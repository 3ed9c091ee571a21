// The hint: after ten seconds of rest the first possible move plays the
// two gifts' hint animation; the player's hint button plays it at once.
// It goes on playing until a move starts or its time is up, so that a
// player who looked away a moment still sees it.

#include "game/board/game_field.h"

#include <algorithm>

// The first move's tip marks the two gifts as the hint does, its balloon
// pointing at the middle of the pair's top edge.
void GameField::runHint(int move, int ms)
{
    const int first = pairFirst(move);
    const int second = pairSecond(move);
    // The rest before the next hint counts from the end of the last.
    if (play_.hint)
        return;
    if (rules.tipDue(Tip::FirstMove)) {
        showHint(move);
        rules.showTip(Tip::FirstMove, (centreX(first) + centreX(second)) / 2, std::min(cell(first).y, cell(second).y));
        return;
    }
    play_.hintTimer += ms;
    if (play_.hintTimer <= HINT_DELAY_MS || first == selection_.selectedCell || second == selection_.selectedCell)
        return;
    showHint(move);
}

void GameField::showHint(int move)
{
    play_.hint = move;
    play_.hintLeftMs = HINT_SHOWN_MS;
    playHintOn(move);
    playSound(GameSound::Help);
    play_.hintTimer = 0;
}

// Starts the animation again on each gift of the move whose play has
// ended; a selected gift stays still.
void GameField::playHintOn(int move)
{
    const int first = pairFirst(move);
    for (int index : {first, pairSecond(move)}) {
        Gift* gift = cell(index).gift;
        if (gift && gift->helpState == 0 && index != selection_.selectedCell) {
            gift->helpState = 1;
            gift->helpOffset = index == first ? 1 : 0;
        }
    }
}

void GameField::keepHint(int ms)
{
    if (!play_.hint)
        return;
    play_.hintLeftMs -= ms;
    if (move_.busy || play_.hintLeftMs <= 0) {
        play_.hint = 0;
        return;
    }
    playHintOn(play_.hint);
}
