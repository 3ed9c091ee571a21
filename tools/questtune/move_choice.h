#pragma once
// How the tuning player sees the board: every move that would complete a
// line (a swap of neighbours, a rainbow onto a neighbour, a teleport to any
// gift), each valued by what it clears, and the few of them a person
// notices at a glance.

#include "game/board/game_field.h"

#include <random>
#include <vector>

struct PlayerMove {
    int first = -1, second = -1;  // clicked in this order
    int value = 0;  // cells cleared, with layers, special cells and chains counting more
    bool touchesLayer = false;  // clears a layer or a special cell
    bool stirsLayer = false;  // clears gifts above a layered cell, so new ones fall onto it
};

// Every move that completes a line on the resting board.
std::vector<PlayerMove> possibleMoves(const GameField& field);

// The best of the few moves a person notices among all of them; none
// (first -1) when there is none.
PlayerMove noticedMove(const std::vector<PlayerMove>& moves, int glance, std::mt19937& eye);
