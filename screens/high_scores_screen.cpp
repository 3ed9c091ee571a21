#include "screens/high_scores_screen.h"

#include "foundation/ini.h"
#include "game/program_state.h"
#include "graphics/font.h"
#include "menu/ui_fonts.h"

#include <cmath>
#include <string>

namespace {

std::string gameText(const char* key) { return iniGetString("data\\language.ini", "game", key); }

}  // namespace

void HighScoresScreen::onActivate()
{
    Screen::onActivate();
    emptyRow_ = gameText(EMPTY_ROW_KEY);
    legend_ = gameText(RELAXED_LEGEND_KEY);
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
        const std::string name = (entry.name[0] ? std::string(entry.name) : emptyRow_) + (entry.relaxed ? RELAXED_MARK : "");
        DrawString(target, StaticFont, left + HIGH_SCORE_RANK_X, line, rank.c_str(), 0, -1, 0);
        DrawString(target, StaticFont, left + HIGH_SCORE_NAME_X, line, name.c_str(), 0, -1, 0);
        DrawString(target, StaticFont, left + HIGH_SCORE_SCORE_X, line, std::to_string(entry.score).c_str(), 0, 1, 0);
        anyRelaxed = anyRelaxed || entry.relaxed;
    }
    if (anyRelaxed)
        DrawString(target, StaticFont, left + HIGH_SCORE_NAME_X, y + HIGH_SCORE_LEGEND_ROW, legend_.c_str(), 0, -1, 0);
}
