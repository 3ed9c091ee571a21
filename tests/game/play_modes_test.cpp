#include "game/board/game_field.h"
#include "game/board/play_modes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PlayModes, EachModeHasItsFilesHelpPageAndMaps)
{
    struct Case {
        int mode;
        std::string tutorial;
        int helpPage;
        const char* board;  // none: no saved board
        const char* left;   // none: no picture of its own
        std::string level12;  // the map of level 12
    };
    const Case cases[] = {
        { MODE_QUEST, "data\\menu\\tutorial.ini", 0, "quest.map", nullptr, "data\\LEVELS\\QUEST\\level12.map" },
        { MODE_PUZZLE, "data\\menu\\tutpuzzle.ini", 3, nullptr, "DATA\\BACK\\puzzle.jpg",
          "data\\LEVELS\\PUZZLE\\puzzle12.map" },
        { MODE_ACTION, "data\\menu\\tutaction.ini", 4, "action.map", nullptr, "data\\levels\\baseaction.map" },
        { MODE_CUBE, "data\\menu\\tutcube.ini", 2, "cube.map", "DATA\\BACK\\quad.jpg", "data\\levels\\basecube.map" },
        // Numbers of no mode: the quest's tutorial and help, nothing saved,
        // the action mode's map.
        { 3, "data\\menu\\tutorial.ini", 0, nullptr, nullptr, "data\\levels\\baseaction.map" },
        { -1, "data\\menu\\tutorial.ini", 0, nullptr, nullptr, "data\\levels\\baseaction.map" },
        { 6, "data\\menu\\tutorial.ini", 0, nullptr, nullptr, "data\\levels\\baseaction.map" },
        { MODE_BLITZ, "data\\menu\\tutblitz.ini", 0, nullptr, nullptr, "data\\levels\\baseblitz.map" },
    };
    for (const Case& c : cases) {
        const PlayMode& mode = playMode(c.mode);
        EXPECT_EQ(mode.tutorialFile, c.tutorial) << c.mode;
        EXPECT_EQ(mode.helpPage, c.helpPage) << c.mode;
        EXPECT_EQ(mode.boardSuffix ? std::string(mode.boardSuffix) : "-", c.board ? c.board : "-") << c.mode;
        EXPECT_EQ(mode.leftPicture ? std::string(mode.leftPicture) : "-", c.left ? c.left : "-") << c.mode;
        EXPECT_EQ(levelMapName(c.mode, 12), c.level12) << c.mode;
    }
}

TEST(PlayModes, EachModeShowsItsWidgets)
{
    struct Case {
        int mode;
        std::string shown;  // the letters of kModeWidgets it shows, in order
    };
    // p puzzle_plat, u undo, r reset, m magic, w mw, s score, l lifes, t timebar, v live_plate, n level
    const Case cases[] = {
        { MODE_QUEST, "mwsltn" }, { MODE_PUZZLE, "purn" }, { MODE_ACTION, "stvn" }, { MODE_CUBE, "stvn" },
        { MODE_BLITZ, "st" },     { 3, "stvn" },
    };
    const std::string letters = "purmwsltvn";
    for (const Case& c : cases) {
        std::string shown;
        for (std::size_t i = 0; i < kModeWidgets.size(); ++i)
            if (playModeShows(playMode(c.mode), kModeWidgets[i]))
                shown += letters[i];
        EXPECT_EQ(shown, c.shown) << c.mode;
        EXPECT_FALSE(playModeShows(playMode(c.mode), "")) << c.mode;
        EXPECT_EQ(playMode(c.mode).wand, shown.find('m') != std::string::npos) << "its wand and its button" << c.mode;
    }
}

}  // namespace
