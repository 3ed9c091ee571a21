#pragma once
// The high-score panel: the ten best results of this computer in one
// mode's table, in three columns (rank, name, score), sliding in like the
// options without a sound of its own. The mode's name stands under the
// title between two arrows; the arrows, or Left and Right, turn to the
// table of the mode before or after it (in the main menu's order, round).
// It opens on the mode of the game last played in this run, the quest's
// when that mode keeps no table or no game was played. A result of a
// quest played with the relaxed clock wears a mark after its name, told
// beneath the table.

#include "screens/panel_screen.h"

#include <cstddef>
#include <string>
#include <vector>

struct PlayMode;

// Columns from the screen's x and the first row's line from its y.
constexpr int HIGH_SCORE_RANK_X = 90;
constexpr int HIGH_SCORE_NAME_X = 120;
constexpr int HIGH_SCORE_SCORE_X = 360;  // right edge
constexpr int HIGH_SCORE_FIRST_ROW = 128;
constexpr int HIGH_SCORE_ROW_STEP = 30;
constexpr int HIGH_SCORE_LEGEND_ROW = 426;  // the mark's legend, shown when a row wears it
constexpr const char* RELAXED_MARK = " *";
// The texts in language.ini ([game]): the legend, and the name of a row
// no one has reached.
constexpr const char* RELAXED_LEGEND_KEY = "relaxedlegend";
constexpr const char* EMPTY_ROW_KEY = "emptyscore";

class HighScoresScreen : public PanelScreen {
public:
    void onActivate() override;
    void draw(int offsetX, int offsetY, Sprite* target) override;
    int keyDown(unsigned key, std::intptr_t lparam) override;
    int onCommand(Widget* child) override;

    // The mode whose table is shown.
    const PlayMode& shownMode() const;

private:
    // Turns to the table `step` modes on, round the modes with tables.
    void turn(int step);
    void showMode(std::size_t index);

    std::vector<const PlayMode*> modes_;  // the modes with a table, in menu order
    std::size_t shown_ = 0;
    std::string emptyRow_, legend_;
};
