/*
 * Shows the high-score table of one play mode at a time, turning through the modes whose
 * highScores flag is set. Each opening starts on the mode of the game screen's last game, or on
 * the first listed mode when that mode keeps no scores. draw writes each row's rank, name and
 * score over the panel, marks relaxed entries, and adds a legend when any shown row is relaxed.
 */
#include "screens/high_scores_screen.h"

#include "foundation/game_texts.h"
#include "game/board/play_modes.h"
#include "game/game_screen.h"
#include "game/player_names.h"
#include "game/program_state.h"
#include "game/screen_names.h"
#include "graphics/font.h"
#include "menu/screen_manager.h"
#include "menu/ui_fonts.h"
#include "platform/messages.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace {


// The mode of the game screen's last game; the quest's before any.
const PlayMode& lastPlayedMode()
{
    const auto* game = Screens ? Screens->screenAs<GameScreen>(screen_name::kGame) : nullptr;
    return game ? game->play().field.mode() : playMode(MODE_QUEST);
}

}  // namespace

void HighScoresScreen::onActivate()
{
    Screen::onActivate();
    emptyRow_ = gameText(EMPTY_ROW_KEY);
    legend_ = gameText(RELAXED_LEGEND_KEY);
    modes_.clear();
    for (const PlayMode& mode : playModes())
        if (mode.highScores)
            modes_.push_back(&mode);
    const PlayMode& played = lastPlayedMode();
    const auto shown = std::find_if(modes_.begin(), modes_.end(),
                                    [&played](const PlayMode* mode) { return mode->number == played.number; });
    showMode(shown == modes_.end() ? 0 : static_cast<std::size_t>(shown - modes_.begin()));
    slideIn();
}

const PlayMode& HighScoresScreen::shownMode() const
{
    // This falls back to the quest mode when shown_ lies outside modes_, as happens when no mode
    // keeps high scores.
    return shown_ < modes_.size() ? *modes_[shown_] : playMode(MODE_QUEST);
}

void HighScoresScreen::showMode(std::size_t index)
{
    shown_ = index;
    if (Widget* name = findChild("mode"))
        name->setText(modes_.empty() ? "" : gameText(shownMode().nameKey).c_str());
}

void HighScoresScreen::turn(int step)
{
    if (modes_.empty())
        return;
    const int count = static_cast<int>(modes_.size());
    // Adding count before the second modulo keeps the index non-negative. With 3 modes, stepping
    // back from 0 gives (−1 % 3 + 3) % 3 = 2, the last mode.
    showMode(static_cast<std::size_t>(((static_cast<int>(shown_) + step) % count + count) % count));
}

int HighScoresScreen::keyDown(unsigned key, std::intptr_t lparam)
{
    if (key == platform::KEY_LEFT || key == platform::KEY_RIGHT) {
        turn(key == platform::KEY_RIGHT ? 1 : -1);
        return 0;
    }
    return PanelScreen::keyDown(key, lparam);
}

int HighScoresScreen::onCommand(Widget* child)
{
    // A null child gives an empty name, which is passed on to the panel.
    const std::string_view control = child ? child->name : "";
    if (control == "prev" || control == "next") {
        turn(control == "next" ? 1 : -1);
        return 0;
    }
    return PanelScreen::onCommand(child);
}

void HighScoresScreen::draw(int offsetX, int offsetY, Sprite* target)
{
    PanelScreen::draw(offsetX, offsetY, target);
    if (!target || !StaticFont)
        return;
    // Rows start from the panel's current slide position, so the table moves with the panel.
    const int left = x + static_cast<int>(std::lround(offset()));
    const HighScoreTable& table = highScoreTable(shownMode());
    bool anyRelaxed = false;
    for (int i = 0; i < HIGH_SCORE_COUNT; ++i) {
        const HighScore& entry = table[static_cast<std::size_t>(i)];
        const int line = y + HIGH_SCORE_FIRST_ROW + HIGH_SCORE_ROW_STEP * i;
        const std::string rank = std::to_string(i + 1) + ".";
        // An entry whose name starts with a zero character prints the language's empty-row text
        // instead. Relaxed entries get RELAXED_MARK appended.
        const std::string name =
            (entry.name[0] ? shownName(entry.name) : emptyRow_) + (entry.relaxed ? RELAXED_MARK : "");
        DrawString(target, StaticFont, left + HIGH_SCORE_RANK_X, line, rank.c_str(), 0, -1, 0);
        DrawString(target, StaticFont, left + HIGH_SCORE_NAME_X, line, name.c_str(), 0, -1, 0);
        DrawString(target, StaticFont, left + HIGH_SCORE_SCORE_X, line, std::to_string(entry.score).c_str(), 0, 1, 0);
        anyRelaxed = anyRelaxed || entry.relaxed;
    }
    // The legend appears only when at least one of the shown rows is relaxed.
    if (anyRelaxed)
        DrawString(target, StaticFont, left + HIGH_SCORE_NAME_X, y + HIGH_SCORE_LEGEND_ROW, legend_.c_str(), 0, -1, 0);
}
