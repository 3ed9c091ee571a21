#pragma once
// The tutorial tips. Each value is the number of the tip's section in the
// mode's tutorial file ("data\menu\tutorial.ini", "tutpuzzle.ini"...).

enum class Tip {
    FirstMove = 0,       // a swap that makes a line, pointed at as a level starts
    TimeRunningLow = 1,  // the clock is about to run out
    FirstLayer = 2,      // a layer flew off a cell
    SwapBack = 3,        // a swap that made no line went back
    NoPuzzleHint = 4,    // the puzzle's hint found no way on from here
    FirstGem = 5,        // a gem flew to the collector
};

// The tip's section number in the tutorial files.
constexpr int tipSection(Tip tip) { return static_cast<int>(tip); }
