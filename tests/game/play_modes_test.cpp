#include "game/board/game_field.h"
#include "game/board/play_modes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PlayModes, EachModeHasItsFilesAndHelpPage)
{
    struct Case {
        int mode;
        std::string tutorial;
        int helpPage;
        const char* board;  // none: no saved board
        const char* left;   // none: no picture of its own
    };
    const Case cases[] = {
        { MODE_QUEST, "data\\menu\\tutorial.ini", 0, "quest.map", nullptr },
        { MODE_PUZZLE, "data\\menu\\tutpuzzle.ini", 3, nullptr, "DATA\\BACK\\puzzle.jpg" },
        { MODE_ACTION, "data\\menu\\tutaction.ini", 4, "action.map", nullptr },
        { MODE_CUBE, "data\\menu\\tutcube.ini", 2, "cube.map", "DATA\\BACK\\quad.jpg" },
        // Numbers of no mode: the quest's tutorial and help, nothing saved.
        { 3, "data\\menu\\tutorial.ini", 0, nullptr, nullptr },
        { -1, "data\\menu\\tutorial.ini", 0, nullptr, nullptr },
        { 5, "data\\menu\\tutorial.ini", 0, nullptr, nullptr },
    };
    for (const Case& c : cases) {
        const PlayMode& mode = playMode(c.mode);
        EXPECT_EQ(mode.tutorialFile, c.tutorial) << c.mode;
        EXPECT_EQ(mode.helpPage, c.helpPage) << c.mode;
        EXPECT_EQ(mode.boardSuffix ? std::string(mode.boardSuffix) : "-", c.board ? c.board : "-") << c.mode;
        EXPECT_EQ(mode.leftPicture ? std::string(mode.leftPicture) : "-", c.left ? c.left : "-") << c.mode;
    }
}

TEST(PlayModes, EachModeShowsItsWidgets)
{
    struct Case {
        int mode;
        std::string shown;  // the letters of kModeWidgets it shows, in order
    };
    // p puzzle_plat, u undo, r reset, m magic, w mw, s score, l lifes, t timebar, v live_plate
    const Case cases[] = {
        { MODE_QUEST, "mwslt" }, { MODE_PUZZLE, "pur" }, { MODE_ACTION, "stv" }, { MODE_CUBE, "stv" }, { 3, "stv" },
    };
    const std::string letters = "purmwsltv";
    for (const Case& c : cases) {
        std::string shown;
        for (std::size_t i = 0; i < kModeWidgets.size(); ++i)
            if (playModeShows(c.mode, kModeWidgets[i]))
                shown += letters[i];
        EXPECT_EQ(shown, c.shown) << c.mode;
        EXPECT_FALSE(playModeShows(c.mode, "")) << c.mode;
    }
}

}  // namespace
