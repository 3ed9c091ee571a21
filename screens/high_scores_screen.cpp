#include "screens/high_scores_screen.h"

#include "game/program_state.h"
#include "graphics/font.h"
#include "menu/ui_fonts.h"

#include <cmath>
#include <string>

void HighScoresScreen::onActivate()
{
    Screen::onActivate();
    slideIn();
}

void HighScoresScreen::draw(int offsetX, int offsetY, Sprite* target)
{
    PanelScreen::draw(offsetX, offsetY, target);
    if (!target || !StaticFont)
        return;
    const int left = x + static_cast<int>(std::lround(offset()));
    bool anyRelaxed = false;
    for (int i = 0; i < HIGH_SCORE_COUNT; ++i) {
        const HighScore& entry = HighScores[i];
        const int line = y + HIGH_SCORE_FIRST_ROW + HIGH_SCORE_ROW_STEP * i;
        const std::string rank = std::to_string(i + 1) + ".";
        const std::string name = std::string(entry.name[0] ? entry.name : "Empty") + (entry.relaxed ? RELAXED_MARK : "");
        DrawString(target, StaticFont, left + HIGH_SCORE_RANK_X, line, rank.c_str(), 0, -1, 0);
        DrawString(target, StaticFont, left + HIGH_SCORE_NAME_X, line, name.c_str(), 0, -1, 0);
        DrawString(target, StaticFont, left + HIGH_SCORE_SCORE_X, line, std::to_string(entry.score).c_str(), 0, 1, 0);
        anyRelaxed = anyRelaxed || entry.relaxed;
    }
    if (anyRelaxed)
        DrawString(target, StaticFont, left + HIGH_SCORE_NAME_X, y + HIGH_SCORE_LEGEND_ROW, RELAXED_LEGEND, 0, -1, 0);
}
