/*
 * Drives the level-complete screen through three stages: the popped-up title, a count of the time
 * bonus, then the controls dropping in. open fills the result widgets from the game's play state
 * and records the bonus. step advances whichever stage is current, and countStep moves the count,
 * plays its tick and drains the game's time bar until the count finishes. paint draws only what
 * belongs to the current stage, while onCommand hands "next" and "mainmenu" to the shared ways of
 * leaving.
 */
#include "screens/level_complete_screen.h"

#include "foundation/game_texts.h"
#include "foundation/ini.h"
#include "game/board/episodes.h"
#include "game/game_screen.h"
#include "game/player_names.h"
#include "game/program_state.h"
#include "menu/progress_widget.h"
#include "sound/sound_group.h"

#include <cstdio>
#include <string_view>

namespace {

// The title's x and its duration, passed to showTitle; the title's height comes from
// LevelResultScreen.
constexpr int kCompleteTitleX = 40;
constexpr int kTitleDuration = 1500;

// "1 : 05", "2 : 30".
std::string playingTime(int seconds)
{
    char text[32];
    const int minutes = seconds / 60, rest = seconds % 60;
    // Seconds below ten take the format with a leading zero: 65 gives minutes 1, rest 5 and "1 :
    // 05", while 150 gives "2 : 30".
    std::snprintf(text, sizeof text, rest >= 10 ? "%d : %d" : "%d : 0%d", minutes, rest);
    return text;
}

}  // namespace

LevelCompleteScreen::LevelCompleteScreen()
    : complete_(LoadSoundGroup(GameSound::LevelComplete)), pop_(LoadSoundGroup(GameSound::LevelCompletePop)), tick_(LoadSoundGroup(GameSound::ScoreTick))
{
}

void LevelCompleteScreen::load(const char* file, const char* section)
{
    LevelResultScreen::load(file, section);
    // Read from the "main" section of the screen's file and handed to count_.start each time a
    // count begins in step.
    timeEnd_ = iniGetIntIn(file, "main", "time_end", 0, INI_MAX_TIME);
    count_.makeText(gameText("bonus").c_str());
}

void LevelCompleteScreen::open()
{
    playSound(complete_);
    // Reset first so that, without a game, the bonus stays 0 and step skips the count.
    bonus_ = 0;
    bool questEnded = false;
    if (const GameScreen* board = game()) {
        const PlayState& play = board->play();
        bonus_ = play.lastBonus();  // in the score already, shown when the count is done
        showResults(play, bonus_);
        questEnded = play.questCompleted();
    }
    // The "mainmenu" button is hidden once the quest is completed and shown otherwise; a screen
    // file without that child is left alone.
    if (Widget* mainMenu = findChild("mainmenu"))
        mainMenu->visible = questEnded ? 0 : 1;
    showTitle("levelcomplete", kCompleteTitleX, kTitleDuration);
    // The stage is set after the title is made, so the next step waits for that title's letters to
    // go.
    stage_ = Stage::Title;
}

// Every source of the level's points, so that they add up to what the
// score rose by: the lines and the time bonus (the level score), the gems
// and the full collector's bonus.
void LevelCompleteScreen::showResults(const PlayState& play, int bonus)
{
    const Scorer& scorer = play.scorer;
    // The level score adds the time bonus to the lines' points: 1200 from lines and a 300 bonus
    // show 1500, and with 200 gem points and no collector bonus the total reads 1700.
    const int levelScore = scorer.levelScore + bonus;
    // Each widget is optional: a screen file that lacks one leaves that figure out.
    if (Widget* w = findChild("name"))
        w->setText(shownName(CurrentPlayerName).c_str());
    if (Widget* w = findChild("lines"))
        w->setNumber(scorer.levelScore);
    if (Widget* w = findChild("timebonus"))
        w->setNumber(bonus);
    if (Widget* w = findChild("levelscore"))
        w->setNumber(levelScore);
    if (Widget* w = findChild("gempoints"))
        w->setNumber(scorer.levelGemPoints);
    if (Widget* w = findChild("collector"))
        w->setNumber(scorer.levelCollectorBonus);
    if (Widget* w = findChild("total"))
        w->setNumber(levelScore + scorer.levelGemPoints + scorer.levelCollectorBonus);
    if (Widget* w = findChild("time"))
        w->setText(playingTime(play.playingSeconds()).c_str());
    if (Widget* w = findChild("gifts"))
        w->setNumber(play.scorer.gems);
    if (Widget* w = findChild("moves"))
        w->setNumber(play.stats.moves);
    if (Widget* w = findChild("cascade"))
        w->setNumber(play.stats.longestCascade);
    if (Widget* w = findChild("group"))
        w->setNumber(play.stats.largestGroup);
}

void LevelCompleteScreen::step(int ms)
{
    switch (stage_) {
    case Stage::Title:
        if (!titleGone(ms))
            return;
        // The pop plays only once the title is gone; a bonus of zero or less skips the count and
        // drops the controls in at once.
        playSound(pop_);
        if (bonus_ > 0) {
            count_.start(bonus_, timeEnd_);
            stage_ = Stage::Count;
        } else {
            showControls();
        }
        return;
    case Stage::Count:
        countStep(ms);
        return;
    case Stage::Controls:
        // In the last stage only the controls' drop-in keeps moving.
        dropIn_.update(ms);
        return;
    }
}

void LevelCompleteScreen::countStep(int ms)
{
    // update reports whether the count reached its end; the tick plays on any step where the count
    // ticked, the last one included.
    const bool finished = count_.update(ms);
    if (count_.ticked())
        playSound(tick_);
    // The bar follows the count on every step, including the one that ends it.
    drainTimeBar();
    if (!finished)
        return;
    // The score now shows the bonus, and the screen shows the game anew.
    if (GameScreen* board = game()) {
        // Adding zero leaves the score's value unchanged; the bonus went into the score when the
        // level was concluded.
        board->play().addScore(0);
        if (background)
            board->draw(0, 0, background);
    }
    showControls();
}

void LevelCompleteScreen::drainTimeBar() const
{
    ProgressWidget* bar = gameTimeBar();
    const GameScreen* board = game();
    // A board with no time limit gives 0 seconds and the bar is left alone, which also keeps the
    // division below from dividing by zero.
    const int limitSeconds = board ? board->play().field.clock().timeLimit / 1000 : 0;
    if (bar && limitSeconds > 0 && count_.counter() > 0)
        bar->setValue(static_cast<float>(bonus_ - count_.counter()) /
                      static_cast<float>(limitSeconds * TIME_BONUS_PER_SECOND));
}

void LevelCompleteScreen::showControls()
{
    // The stage changes before the drop-in begins, so step updates dropIn_ from the next call on.
    stage_ = Stage::Controls;
    dropIn_.begin();
}

void LevelCompleteScreen::paint(Sprite* target)
{
    if (stage_ == Stage::Title)
        drawTitle(target);
    if (stage_ == Stage::Count) {
        // The bar is drawn only while the counter is above zero, the same condition under which
        // drainTimeBar sets its value.
        if (ProgressWidget* bar = gameTimeBar(); bar && count_.counter() > 0)
            bar->draw(0, 0, target);
        count_.draw(target);
    }
    // The controls are drawn in every stage, at whatever offset the drop-in gives.
    drawControls(target, dropIn_.offset());
}

int LevelCompleteScreen::onCommand(Widget* child)
{
    if (!child)
        return 0;
    const std::string_view pressed = child->name;
    if (pressed == "next")
        goOn();
    else if (pressed == "mainmenu")
        leaveAfterFade(FlowExit::MainMenu);
    // Any other control does nothing, and every command returns 0.
    return 0;
}
