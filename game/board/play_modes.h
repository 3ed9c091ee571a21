#pragma once
// What each play mode is, one row per mode: where its levels come from,
// what ends them, how its board refills and scores, what of the player's
// record and which high-score table it keeps, the game screen's widgets it
// shows, its tutorial, help page and pictures. The rules, the saves, the
// game screen and the menus ask the row; a mode's number is kept only where
// a stored file holds it (a level map's mode byte). A number without a row
// (only the tools make one) gets the row of unknown modes: the quest's
// tutorial and help, the action mode's rules and map, nothing saved.

#include "game/board/saved_record.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

// Mode numbers, as level maps store them.
constexpr int MODE_QUEST = 0;
constexpr int MODE_PUZZLE = 1;
constexpr int MODE_ACTION = 2;
constexpr int MODE_CUBE = 4;
constexpr int MODE_BLITZ = 5;

// What a level's end came to, and so the screen that shows it.
enum class LevelEnd { Complete, PuzzleSolved, TimeUp, GameOver, RoundOver, NoMoves };

// How the main menu enters a mode.
enum class ModeEntry {
    QuestMap,    // the quest map, where the player picks the level
    SavedLevel,  // the level the player has come to
    Continued,   // the saved game goes on, or a new one begins
    Round,       // a new round every time
};

// The part of the player's record a mode keeps.
enum class ModeProgress { Quest, Level, Endless, Best };

// The clock a level plays against.
enum class ModeClock {
    None,
    Level,  // the map's time, which the relaxed clock lengthens
    Round,  // the map's time as it stands
};

// What wins a level, beside a board that cannot be given a move.
enum class LevelGoal {
    ClearLayers,  // every background layer and special cell cleared
    ClearGifts,   // every gift cleared
    FillBar,      // the goal bar filled
    None,         // nothing: the clock alone ends the round
};

// How a level's colours and bonus chances are set.
enum class LevelColours { FromMap, Action, Cube };

// The defaults are those of most modes: a row says what sets its mode apart.
struct PlayMode {
    int number;
    // The main menu's button and uiscript's word for it.
    std::string_view control;
    // language.ini [game]: the line the menu shows about it, and its name.
    const char* aboutKey;
    const char* nameKey;
    // The map of each level, "#" standing for the level's number (the
    // endless modes and the rounds play one map).
    std::string_view levelMap;
    const char* tutorialFile;
    int helpPage = 0;
    // The game screen's mode widgets it shows (see kModeWidgets).
    std::array<std::string_view, 6> widgets;
    // After the player's name in "data\profiles\"; none: no saved board.
    const char* boardSuffix = nullptr;
    // Drawn left and right of the board; the quest draws its episode's.
    const char* leftPicture = nullptr;
    const char* rightPicture = nullptr;
    // The bytes of the saved record its saved board is marked with.
    RecordFields recordFields {};
    // Its high-score table's section of "game.ini"; none: no table.
    const char* highScores = nullptr;

    ModeEntry entry;
    ModeProgress progress;
    // The record's part of an endless mode.
    EndlessProgress SavedRecord::*endlessProgress = nullptr;
    // The record's best of a mode of rounds.
    int SavedRecord::*bestRound = nullptr;
    ModeClock clock = ModeClock::None;
    LevelGoal goal;
    LevelColours colours = LevelColours::FromMap;
    LevelEnd wonEnd = LevelEnd::Complete;  // what a won level comes to
    bool matchesSquares = false;  // 2 x 2 squares match instead of lines
    bool refills = true;  // without refill: undo, a solver's hint, and a "no moves" end
    bool scores = true;  // points, combo messages and the gem collector
    int gemGroup = 4;  // the gifts of one colour a move clears for a gem
    bool lives = false;  // lives, bonus lives, and a lost level costs one
    bool episodes = false;  // levels shown as episode and level, with episode pictures
    bool wand = false;  // the magic wand can be used on the board
    bool keepsWands = false;  // the wands are kept with the progress
    int hintCostMs = 0;  // what a hint asked for takes off the clock
    int collectorShift = 0;  // the gem collector's x beside the usual
};

// The widgets of the game screen that some modes show and others hide.
constexpr std::array<const char*, 10> kModeWidgets = { "puzzle_plat", "undo",  "reset",   "magic",      "mw",
                                                       "score",       "lifes", "timebar", "live_plate", "level" };

// Every mode, in the main menu's order.
std::span<const PlayMode> playModes();
const PlayMode& playMode(int mode);
// The mode of a main menu button (or uiscript word), none for another.
const PlayMode* modeOfControl(std::string_view control);
bool playModeShows(const PlayMode& mode, std::string_view widgetName);
// Whether the mode keeps a saved board.
bool modeHasBoard(int mode);
// The map file of a level of a mode ("data\LEVELS\QUEST\level3.map").
std::string levelMapName(int mode, int level);
