#pragma once
// The high-score panel: the ten best results of this computer in three
// columns (rank, name, score), sliding in like the options without a
// sound of its own.

#include "screens/panel_screen.h"

// Columns from the screen's x and the first row's line from its y.
constexpr int HIGH_SCORE_RANK_X = 90;
constexpr int HIGH_SCORE_NAME_X = 120;
constexpr int HIGH_SCORE_SCORE_X = 360;  // right edge
constexpr int HIGH_SCORE_FIRST_ROW = 90;
constexpr int HIGH_SCORE_ROW_STEP = 34;

class HighScoresScreen : public PanelScreen {
public:
    void onActivate() override;
    void draw(int offsetX, int offsetY, Sprite* target) override;
};
