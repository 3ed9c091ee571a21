/*
 * Fills the round-over results once the base screen has opened: the score, the longest cascade and
 * the previous best go into named widgets, and either the best number with its label or the
 * "newbest" widget is shown.
 */
#include "screens/round_over_screen.h"

#include "game/game_screen.h"

namespace {

// Widgets the layout lacks are skipped, so a layout may leave any result out.
void showNumber(Screen& screen, const char* name, int value)
{
    if (Widget* w = screen.findChild(name))
        w->setNumber(value);
}

void showIf(Screen& screen, const char* name, bool visible)
{
    if (Widget* w = screen.findChild(name))
        w->visible = visible ? 1 : 0;
}

}  // namespace

void RoundOverScreen::open()
{
    TimeUpWordScreen::open();
    showResults();
}

// A new best says so in place of the best it beat.
void RoundOverScreen::showResults()
{
    const GameScreen* board = game();
    if (!board)
        return;
    const PlayState& play = board->play();
    showNumber(*this, "score", play.scorer.score);
    showNumber(*this, "combo", play.stats.longestCascade);
    showNumber(*this, "best", play.previousBest());
    showIf(*this, "best", !play.newBest());
    showIf(*this, "best_label", !play.newBest());
    showIf(*this, "newbest", play.newBest());
}
