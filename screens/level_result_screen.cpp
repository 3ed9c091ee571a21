/*
 * Gives the level result screens a letter-popup title at a fixed height, and the way on after a
 * won level, which chooses between the next level and the quest map from the play state.
 */
#include "screens/level_result_screen.h"

#include "foundation/game_texts.h"
#include "game/game_screen.h"

namespace {

constexpr int kResultTitleY = 300;

}  // namespace

void LevelResultScreen::showTitle(const char* textKey, int x, int duration)
{
    title_ = createLetterPopup(gameText(textKey).c_str(), x, kResultTitleY, duration);
}

// With no title made, it counts as gone at once.
bool LevelResultScreen::titleGone(int ms) { return !title_ || title_->update(ms) != 0; }

void LevelResultScreen::drawTitle(Sprite* target) const
{
    if (title_)
        title_->draw(target);
}

void LevelResultScreen::goOn()
{
    const GameScreen* board = game();
    leaveAfterFade(board && board->play().nextLevelOpensEpisode() ? FlowExit::QuestMap : FlowExit::NextLevel);
}
