#pragma once
// What the board and its scorer ask of the rules of play around them: the
// scorer's queue and chain counter, the wands, the goal bar, lives,
// tutorial tips, the level's end and the level's counters. The play state
// implements it; every member does nothing unless overridden, so a bare
// FieldRules runs a board alone (the level tools and tests). What the board
// shows goes to the PlayView instead.

#include "effects/field_effects.h"
#include "effects/tip.h"
#include "game/board/colour_tallies.h"

class FieldRules {
public:
    virtual ~FieldRules() = default;

    virtual FieldEffects& effects()
    {
        static NoFieldEffects none;
        return none;
    }

    // The scorer (coded cell entries, one step of the queue: the move's
    // scoring steps before it and the gifts it cleared by colour) and its
    // cascade counter.
    virtual void queueScore(int) {}
    virtual void scoreStep(int, const ColourTallies&) {}
    virtual void raiseChain() {}
    virtual void lowerChain() {}
    virtual void resetChain() {}

    // The magic wand: armed by the "magic" toggle; spending one takes it
    // from the count, shows the count, disarms the wand, restores the
    // cursor and releases the toggle.
    virtual bool wandArmed() const { return false; }
    virtual void spendWand() {}
    virtual void addWand() {}
    // One more life (the scorer's bonus life).
    virtual void addLife() {}

    // The goal bar of the action and cube modes.
    virtual bool goalReached() const { return false; }
    virtual void fillGoal() {}

    // Opens a tutorial tip pointing at (x, y); true when it opened now.
    virtual bool showTip(Tip, int, int) { return false; }
    // Whether a tip would open if asked for now.
    virtual bool tipDue(Tip) const { return false; }

    virtual void reportWon() {}
    virtual void reportFailed() {}
    // A board without refill has gifts left but no move.
    virtual void reportNoMoves() {}
    // The level has ended in a way that takes the board from the player:
    // won, or left without a move.
    virtual bool boardClosed() const { return false; }
    // The level's counters: a move of the player that changed the board
    // (a swap that matched, a wand strike, a teleport, a rainbow), the
    // match rounds one move brought, the gifts of one matched group.
    virtual void countMove() {}
    virtual void countCascade(int) {}
    virtual void countGroup(int) {}
};
