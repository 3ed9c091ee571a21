#pragma once
// What each play mode is: its tutorial file, the help page of its rules,
// the game screen's widgets it shows, its saved board and the pictures
// beside its board. A mode number without a row (none is made) gets the
// row of unknown modes: the quest's tutorial and help, the action mode's
// widgets, no saved board and no pictures.

#include "game/board/saved_record.h"

#include <array>
#include <string>
#include <string_view>

struct PlayMode {
    // The map of each level, "#" standing for the level's number (the
    // endless modes play one map).
    std::string_view levelMap;
    const char* tutorialFile;
    int helpPage;
    // The game screen's mode widgets it shows (see kModeWidgets).
    std::array<std::string_view, 5> widgets;
    // After the player's name in "data\profiles\"; none: no saved board.
    const char* boardSuffix;
    // Drawn left and right of the board; the quest draws its episode's.
    const char* leftPicture;
    const char* rightPicture;
    // The bytes of the saved record its saved board is marked with.
    RecordFields recordFields;
};

// The widgets of the game screen that some modes show and others hide.
constexpr std::array<const char*, 9> kModeWidgets = { "puzzle_plat", "undo", "reset", "magic", "mw",
                                                      "score", "lifes", "timebar", "live_plate" };

const PlayMode& playMode(int mode);
bool playModeShows(int mode, std::string_view widgetName);
// Whether the mode keeps a saved board.
bool modeHasBoard(int mode);
// The map file of a level of a mode ("data\LEVELS\QUEST\level3.map").
std::string levelMapName(int mode, int level);
