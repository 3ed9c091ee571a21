// The field's per-frame step: sounds and time, gift motion, the match
// search at rest, the level's goal, then resolving, refilling or resting.

#include "foundation/gerr.h"
#include "game/board/game_field.h"
#include "game/screen_names.h"

void GameField::update(int ms)
{
    rested = false;
    if (landed) {
        playSound(GameSound::Fall);
        landed = false;
    }
    if (modalDialog)
        modalDialog->advance(ms);
    hoverCell = cellAt(mouseX, mouseY);
    elapsed += ms;
    if (layersClearedThisFrame != 0) {
        effects().playFlycell();
        layersClearedThisFrame = 0;
    }
    advanceTime(ms);
    for (Gift& gift : gifts_)
        gift.update(ms);
    keepHint(ms);

    if (!busy) {
        if (findMatches()) {
            busy = true;
            // The player's swap matched: it stays, and it was a move.
            if (pendingSwapBack >= 0)
                rules.countMove();
            pendingSwapBack = -1;
        } else {
            if (hoverCell >= 0 && cell(hoverCell).gift)
                cell(hoverCell).gift->hover = true;
            if (pendingSwapBack >= 0)
                swapBack();
        }
    }
    checkGoal();

    if (busy)
        resolveBusyBoard(ms);
    else if (moveMade)
        refillAfterMove();
    else
        rest(ms);
}

void GameField::advanceTime(int ms)
{
    if (!playsAgainstClock())
        return;
    if (timeLeft > 0)
        timeLeft -= ms;
    if (timeLeft <= 0 || timeLeft % 1000 >= 20)
        return;
    if (timeLeft < 15000) {
        playSound(GameSound::Warning);
        effects().SpawnTimeBarFlash();
    }
    if (timeLeft < 16000)
        rules.showTip(Tip::TimeRunningLow, 274, 550);
}

bool GameField::goalMet() const
{
    switch (mode().goal) {
    case LevelGoal::ClearLayers: return layers == 0;
    case LevelGoal::ClearGifts: return gifts_.empty();
    case LevelGoal::FillBar: return rules.goalReached();
    default: return false;
    }
}

void GameField::checkGoal()
{
    if (done || !goalMet())
        return;
    playSound(GameSound::Done);
    done = true;
}

void GameField::resolveBusyBoard(int ms)
{
    hintTimer = 0;
    bool anyBusy = false;
    for (int i = 0; i < count; ++i)
        anyBusy = updateCell(i, ms) || anyBusy;
    busy = anyBusy;
    for (int i = 0; i < count; ++i)
        cell(i).removed = false;
    if (moveMade && removedSinceScoring != 0) {
        rules.scoreStep();
        removedSinceScoring = 0;
        ++scoringSteps;
    }
}

void GameField::refillAfterMove()
{
    gravityAnimated();
    busy = true;
    moveMade = false;
    if (!mode().refills)
        return;
    rules.raiseChain();
    if (++refillsThisMove > MAX_CASCADE_REFILLS) {
        GERR_REPORT("the board forms a line after every refill and never comes to rest; the level ends as one without a move");
        endWithoutMove();
        return;
    }
    ensureMove();
}

void GameField::rest(int ms)
{
    rested = true;
    if (scoringSteps > 0)
        rules.countCascade(scoringSteps);
    rules.resetChain();
    removedThisMove = 0;
    scoringSteps = 0;
    refillsThisMove = 0;
    removedSinceScoring = 0;
    if (playsAgainstClock() && timeLeft <= 0) {
        rules.reportFailed();
        return;
    }
    if (const int move = findMove()) {
        runHint(move, ms);
    } else if (!mode().refills) {
        if (!gifts_.empty() && !modalDialog) {
            modalDialog = view.openDialog(screen_name::kNoMovesPuzzle);
            return;
        }
    } else if (!playModeShows(mode(), "magic")) {
        // A spent rainbow can leave a board without a move and no refill
        // to mend it; without a wand to go on with, the level ends as when
        // a refill cannot give a move.
        endWithoutMove();
        return;
    }
    if (goalMet())
        rules.reportWon();
}
