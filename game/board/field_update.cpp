// The field's per-frame step: sounds and time, gift motion, the match
// search at rest, the level's goal, then resolving, refilling or resting.

#include "foundation/gerr.h"
#include "game/board/game_field.h"

#include <utility>

void GameField::update(int ms)
{
    // What the last frame left is taken, and this frame starts with none.
    const FrameFlags last = std::exchange(frame_, {});
    if (last.landed)
        playSound(GameSound::Fall);
    const int hoverCell = cellAt(mouseX_, mouseY_);
    play_.elapsed += ms;
    if (last.layersCleared != 0)
        effects().playFlycell();
    advanceTime(ms);
    for (Gift& gift : gifts_)
        if (gift.update(ms))
            frame_.landed = true;
    keepHint(ms);

    if (!move_.busy) {
        if (findMatches()) {
            move_.busy = true;
            // The player's swap matched: it stays, and it was a move.
            if (move_.pendingSwapBack >= 0)
                rules.countMove();
            move_.pendingSwapBack = -1;
        } else {
            if (hoverCell >= 0 && cell(hoverCell).gift)
                cell(hoverCell).gift->hover = true;
            if (move_.pendingSwapBack >= 0)
                swapBack();
        }
    }
    checkGoal();

    if (move_.busy)
        resolveBusyBoard(ms);
    else if (move_.moveMade)
        refillAfterMove();
    else
        rest(ms);
}

void GameField::advanceTime(int ms)
{
    if (!playsAgainstClock())
        return;
    if (clock_.timeLeft > 0)
        clock_.timeLeft -= ms;
    if (clock_.timeLeft <= 0 || clock_.timeLeft % 1000 >= 20)
        return;
    if (clock_.timeLeft < 15000) {
        playSound(GameSound::Warning);
        effects().SpawnTimeBarFlash();
    }
    if (clock_.timeLeft < 16000)
        rules.showTip(Tip::TimeRunningLow, 274, 550);
}

bool GameField::goalMet() const
{
    switch (mode().goal) {
    case LevelGoal::ClearLayers: return play_.layers == 0;
    case LevelGoal::ClearGifts: return gifts_.empty();
    case LevelGoal::FillBar: return rules.goalReached();
    default: return false;
    }
}

void GameField::checkGoal()
{
    if (play_.done || !goalMet())
        return;
    playSound(GameSound::Done);
    play_.done = true;
}

void GameField::resolveBusyBoard(int ms)
{
    play_.hintTimer = 0;
    bool anyBusy = false;
    for (int i = 0; i < count; ++i)
        anyBusy = updateCell(i, ms) || anyBusy;
    move_.busy = anyBusy;
    for (int i = 0; i < count; ++i)
        cell(i).removed = false;
    if (move_.moveMade && move_.removedSinceScoring != 0) {
        rules.scoreStep(move_.scoringSteps, tallies_);
        tallies_ = {};
        move_.removedSinceScoring = 0;
        ++move_.scoringSteps;
    }
}

void GameField::refillAfterMove()
{
    gravityAnimated();
    move_.busy = true;
    move_.moveMade = false;
    if (!mode().refills)
        return;
    rules.raiseChain();
    if (++move_.refillsThisMove > MAX_CASCADE_REFILLS) {
        GERR_REPORT("the board forms a line after every refill and never comes to rest; the level ends as one without a move");
        endWithoutMove();
        return;
    }
    ensureMove();
}

void GameField::rest(int ms)
{
    frame_.rested = true;
    if (move_.scoringSteps > 0)
        rules.countCascade(move_.scoringSteps);
    rules.resetChain();
    // The move, if one was made, has come to its end: the next starts here.
    move_ = {};
    if (playsAgainstClock() && clock_.timeLeft <= 0) {
        rules.reportFailed();
        return;
    }
    if (const int move = findMove()) {
        runHint(move, ms);
    } else if (!mode().refills) {
        if (!gifts_.empty()) {
            rules.reportNoMoves();
            return;
        }
    } else if (!mode().wand) {
        // A spent rainbow can leave a board without a move and no refill
        // to mend it; without a wand to go on with, the level ends as when
        // a refill cannot give a move.
        endWithoutMove();
        return;
    }
    if (goalMet())
        rules.reportWon();
}
