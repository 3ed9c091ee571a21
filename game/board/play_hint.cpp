// The hint the player asks for: the first move the board offers, or in
// the puzzle mode the first step of a solution found from the board as it
// stands, so that a stuck player can always go on.
#include "game/board/play_state.h"

#include "game/board/puzzle_search.h"

#include <algorithm>

namespace {

// A short search: a few hundred boards take well under a frame's worth of
// waiting on any board the puzzles hold.
constexpr int kHintDepth = 30;
constexpr long kHintBoards = 1000;

}  // namespace

int PlayState::askForHint()
{
    if (won || failed || field.currentMove().busy || !field.lastFrame().rested)
        return 0;
    const bool solved = !field.mode().refills;
    const int move = solved ? puzzleStep() : field.findMove();
    if (!move) {
        if (solved)
            view_.openTutorial(Tip::NoPuzzleHint, field.centreX(field.count / 2), field.centreY(field.count / 2));
        return 0;
    }
    if (const int cost = field.mode().hintCostMs) {
        const int left = field.clock().timeLeft;
        field.setTimeLeft(std::max(left - cost, std::min(left, HINT_CLOCK_KEPT_MS)));
        effects_.SpawnTimeBarFlash();
    }
    field.showHint(move);
    hintedMove = move;
    return move;
}

int PlayState::puzzleStep()
{
    PuzzleBoard board;
    const SearchResult result = solvePuzzle(board, field.toLevelMap(), kHintDepth, kHintBoards);
    if (!result.solved || result.solution.empty())
        return 0;
    return pairOf(result.solution.front().first, result.solution.front().second);
}
