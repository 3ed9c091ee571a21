#pragma once
// One quest level played by the tuning player: started as the game starts
// it, one move every 2.5 s of game time (later when the board is still
// settling), the best of the few moves a person notices (near the end,
// among the moves onto or above the last layered cells), and a magic wand
// on a layered cell when for a few turns no move has reached a layer.

#include <string>

struct QuestPace {
    int moveEveryMs = 2500;
    int glance = 4;  // moves a person notices before choosing
    int patience = 3;  // turns without a move onto a layer before a wand
    int endgameCells = 10;  // with this few layered cells left, a person looks for them
};

struct QuestResult {
    bool loaded = false;
    bool won = false;
    int limitMs = 0;
    int usedMs = 0;  // the whole limit when the level was lost
    int wandsUsed = 0;
    int moves = 0;
};

QuestResult playQuestLevel(const std::string& mapPath, int level, unsigned seed, const QuestPace& pace);
