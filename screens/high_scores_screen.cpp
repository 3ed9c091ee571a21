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
    for (int i = 0; i < HIGH_SCORE_COUNT; ++i) {
        const HighScore& entry = HighScores[i];
        const int line = y + HIGH_SCORE_FIRST_ROW + HIGH_SCORE_ROW_STEP * i;
        const std::string rank = std::to_string(i + 1) + ".";
        DrawString(target, StaticFont, left + HIGH_SCORE_RANK_X, line, rank.c_str(), 0, -1, 0);
        DrawString(target, StaticFont, left + HIGH_SCORE_NAME_X, line, entry.name[0] ? entry.name : "Empty", 0, -1, 0);
        DrawString(target, StaticFont, left + HIGH_SCORE_SCORE_X, line, std::to_string(entry.score).c_str(), 0, 1, 0);
    }
}
