#include "screens/level_result_screen.h"

#include "game/board/episodes.h"
#include "game/game_screen.h"

namespace {

constexpr int kResultTitleY = 300;

}  // namespace

bool opensEpisode(int questLevel) { return questLevel > 1 && episodeOf(questLevel).firstLevel == questLevel; }

void LevelResultScreen::showTitle(const char* textKey, int x, int duration)
{
    title_ = createLetterPopup(gameText(textKey).c_str(), x, kResultTitleY, duration);
}

bool LevelResultScreen::titleGone(int ms) { return !title_ || title_->update(ms) != 0; }

void LevelResultScreen::drawTitle(Sprite* target) const
{
    if (title_)
        title_->draw(target);
}

void LevelResultScreen::goOn()
{
    const GameScreen* board = game();
    const bool newEpisode =
        board && board->play().field.mode().episodes && opensEpisode(board->play().level);
    leaveAfterFade(newEpisode ? FlowExit::QuestMap : FlowExit::NextLevel);
}
