#pragma once
// A small level written as a map file, and a short game on it: whenever
// the board rests the first move it offers is made, and the board's rules
// are checked after every frame. Traps when a rule breaks or the board
// does not come to rest.

#include "game/board/field_invariants.h"
#include "game/board/headless_game.h"
#include "game/board/level_map.h"

#include <filesystem>
#include <string>

// Writes the level, making its folder.
inline bool writeFuzzLevel(const char* path)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    constexpr const char* text = "GIFTS 1 1 1 1 1 0 0 0 0 0\nBONUSES 1 1 1 1 1\ntime 60\n"
                                 "0.00.00.00.00.00.0\n0.00.01.01.00.00.0\n0.01.02.02.01.00.0\n"
                                 "0.01.02.02.01.00.0\n0.00.01.01.00.00.0\n0.00.00.00.00.00.0\n";
    LevelMap map;
    std::string problem;
    return parseLevelText(text, map, problem) && writeLevelMap(path, map);
}

inline void playAndCheck(HeadlessGame& game, int moves)
{
    constexpr int kFrame = 20;
    FieldInvariants invariants;
    int restless = 0;
    for (int made = 0; made < moves && !game.won && !game.failed;) {
        if (game.resting()) {
            restless = 0;
            const int move = game.field.findMove();
            if (!move)
                return;
            game.clickCell(pairFirst(move));
            game.clickCell(pairSecond(move));
            ++made;
        }
        game.frame(kFrame);
        restless += kFrame;
        if (!invariants.check(game.field, kFrame).empty() || restless > FieldInvariants::MAX_BUSY_MS)
            __builtin_trap();
    }
}
