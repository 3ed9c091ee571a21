#pragma once
// The high-score panel: the ten best results of this computer in three
// columns (rank, name, score), sliding in like the options without a
// sound of its own. A result of a quest played with the relaxed clock
// wears a mark after its name, told beneath the table.

#include "screens/panel_screen.h"

#include <string>

// Columns from the screen's x and the first row's line from its y.
constexpr int HIGH_SCORE_RANK_X = 90;
constexpr int HIGH_SCORE_NAME_X = 120;
constexpr int HIGH_SCORE_SCORE_X = 360;  // right edge
constexpr int HIGH_SCORE_FIRST_ROW = 90;
constexpr int HIGH_SCORE_ROW_STEP = 34;
constexpr int HIGH_SCORE_LEGEND_ROW = 424;  // the mark's legend, shown when a row wears it
constexpr const char* RELAXED_MARK = " *";
// The texts in language.ini ([game]): the legend, and the name of a row
// no one has reached.
constexpr const char* RELAXED_LEGEND_KEY = "relaxedlegend";
constexpr const char* EMPTY_ROW_KEY = "emptyscore";

class HighScoresScreen : public PanelScreen {
public:
    void onActivate() override;
    void draw(int offsetX, int offsetY, Sprite* target) override;

private:
    std::string emptyRow_, legend_;
};
