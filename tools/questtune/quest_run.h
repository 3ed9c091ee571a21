#pragma once
// One quest level played by the tuning player: started as the game starts
// it, one move every few seconds of game time (later when the board is
// still settling). How the player chooses is the pace's: a person picks
// the best of the few moves noticed (near the end, among the moves onto or
// above the last layered cells) and strikes a layered cell with a magic
// wand when for a few turns no move has reached a layer; a newcomer takes
// the first move noticed, with no weighing, and keeps the wands for the
// last seconds.

#include <string>

struct QuestPace {
    int moveEveryMs = 2500;
    int glance = 4;  // moves noticed before choosing the best of them (1: the first noticed)
    int patience = 3;  // turns without a move onto a layer before a wand
    int endgameCells = 10;  // with this few layered cells left, a person looks for them (0: never)
    int wandsInLastMs = 0;  // with this much time left, a wand every turn, and never before (0: when stuck)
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
