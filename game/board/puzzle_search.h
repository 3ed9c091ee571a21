#pragma once
// Breadth-first search over the moves of a puzzle: the first won board it
// reaches is reached by a shortest solution. Boards already seen are not
// searched again. The tool searches without bounds; the game's hint
// searches a few hundred boards at most.

#include "game/board/puzzle_board.h"

#include <vector>

struct SearchResult {
    bool solved = false;
    std::vector<PuzzleMove> solution;
    int startBranching = 0;  // moves on the starting board
    double meanBranching = 0.0;  // moves per board searched
    long boardsSearched = 0;
    long boardsSeen = 0;
};

constexpr long UNBOUNDED_SEARCH = -1;

SearchResult solvePuzzle(PuzzleBoard& board, const LevelMap& map, int maxDepth,
                         long maxBoards = UNBOUNDED_SEARCH);
