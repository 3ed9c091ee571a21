#pragma once
// Plays one move at a time on a resting puzzle board with the game's own
// rules: the board is loaded from a map, the two clicks are made and the
// frames run until the board rests again. A resting puzzle board is all
// in its map (no refill, no random draws), so a map is a whole position.

#include "game/board/field_trace.h"
#include "game/board/headless_game.h"
#include "game/board/level_map.h"

#include <string>
#include <vector>

// A move: the cell clicked first and the cell clicked second (a swap, or
// a rainbow gift given the colour of its neighbour).
struct PuzzleMove {
    int first = 0, second = 0;
};

enum class Outcome {
    Playing,  // gifts left and a move to make
    Won,  // no gift left
    Stuck,  // gifts left but no move: the level must be restarted
};

struct Position {
    Outcome outcome = Outcome::Playing;
    LevelMap board;  // the resting board
};

class PuzzleBoard {
public:
    // The tuning is read from "data\common.ini" of the working folder.
    PuzzleBoard();
    // The tuning came whole from the file (not the shipped fallback), so a
    // solution found fits the run folder's rules.
    bool tuned() const;
    // The position of a map as the puzzle mode starts it.
    Position start(const LevelMap& map);
    // The moves that change the board: swaps that complete a line and
    // rainbow gifts given a neighbour's colour.
    std::vector<PuzzleMove> moves(const LevelMap& board);
    Position play(const LevelMap& board, PuzzleMove move);

private:
    void load(const LevelMap& board);
    Position settle();
    bool swapMakesLine(int a, int b);
    bool isRainbow(int index) const;

    TraceMedia media_;
    TraceEffects effects_;
    HeadlessGame game_;
};

// The gifts of a board (colour, kind and chains of every cell), the part
// of a position that the rules of the puzzle mode look at.
std::string giftKey(const LevelMap& board);
