/*
 * Plays the introduction before each level as three phases driven by step: Reveal fades the
 * previous episode picture under circling sparks and ends with a star burst, Title runs a letter
 * popup, and Go grows the "go" word until a pause read from the ini has passed. open sets the
 * phase and zeroes the clocks; clock_ counts from open across all phases, while goTime_ counts
 * only within Go. finish, reached from grow or from Escape or a left click, sets the time bar,
 * redraws the board, starts the game music, closes the dialog and may open the level's tip.
 */
#include "screens/ready_intro_screen.h"

#include "effects/effect_system.h"
#include "foundation/game_texts.h"
#include "foundation/ini.h"
#include "game/board/episodes.h"
#include "game/game_screen.h"
#include "game/screen_names.h"
#include "game/settings.h"
#include "game/board/grow_scale.h"
#include "graphics/graph.h"
#include "menu/progress_widget.h"
#include "menu/screen_manager.h"
#include "platform/messages.h"
#include "sound/music_player.h"
#include "sound/sound_group.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int kQuestTitleX = 196, kOtherTitleX = 176, kIntroTitleY = 300;
constexpr int kTitleDuration = 1100;
// In ms from open: the picture fades and sparks spawn until 2300, one star burst follows, and
// Title starts at 2700.
constexpr int kIntroStarBurstAt = 2300, kRevealTime = 2700;
// The bar fills over 1000 ms counted from revealEnd_, which is 0 without a reveal and 2700 with
// one.
constexpr int kTimeBarFill = 1000;
// Go lasts 400 ms plus time_relax, and the pop sound plays once 300 ms into it.
constexpr int kGoGrowth = 400;
constexpr int kPopAt = 300;

using namespace screen_name;

constexpr std::pair<int, const char*> kTipDialogs[] = {
    { 1, kTipTile },    { 3, kTipScore },   { 4, kTipWand },      { 8, kTipRainbow },
    { 11, kTipDouble }, { 18, kTipLocked }, { 22, kTipTeleport }, { 33, kTipBad },
};

}  // namespace

const char* levelTipDialog(int questLevel)
{
    // The first match wins; an unlisted level, including 0, gives nullptr.
    for (const auto& [level, dialog] : kTipDialogs)
        if (level == questLevel)
            return dialog;
    return nullptr;
}

ReadyIntroScreen::ReadyIntroScreen() : present_(LoadSoundGroup(GameSound::NewFramePresent)), pop_(LoadSoundGroup(GameSound::IntroPop2)) {}

void ReadyIntroScreen::load(const char* file, const char* section)
{
    GameFlowScreen::load(file, section);
    // Read from the "main" section of the file, whatever section was passed.
    xCenter_ = iniGetIntIn(file, "main", "x_center", -INI_MAX_COORDINATE, INI_MAX_COORDINATE);
    yCenter_ = iniGetIntIn(file, "main", "y_center", -INI_MAX_COORDINATE, INI_MAX_COORDINATE);
    timeRelax_ = iniGetIntIn(file, "main", "time_relax", 0, INI_MAX_TIME);
    go_.make(gameText("go").c_str());
    levelText_ = gameText("level");
}

void ReadyIntroScreen::open()
{
    GameScreen* board = game();
    // Without a game screen the quest mode names the title, while quest_ and againstClock_ stay
    // false.
    const PlayMode& mode = board ? board->play().field.mode() : playMode(MODE_QUEST);
    quest_ = board && mode.episodes;
    againstClock_ = board && board->play().field.playsAgainstClock();
    level_ = board ? board->play().level : 0;
    // A round has no level to name.
    const std::string title =
        mode.goal == LevelGoal::None ? gameText("roundtitle") : levelText_ + " " + levelLabel(mode, level_);
    title_ = createLetterPopup(title.c_str(), quest_ ? kQuestTitleX : kOtherTitleX, kIntroTitleY, kTitleDuration);
    clock_ = goTime_ = revealEnd_ = 0;
    popped_ = false;
    phase_ = Phase::Title;
    previous_ = {};
    if (board) {
        // startReveal copies the picture into previous_ before the board hides it, so this order
        // matters.
        if (quest_)
            startReveal(board->episodePicture());
        board->hideEpisodePicture();
    }
    // board is non-null here, because againstClock_ can only be true with a board.
    fillsTimeBar_ = againstClock_ && board->levelBegunAnew();
}

void ReadyIntroScreen::startReveal(const EpisodePicture& previous)
{
    if (!previous.picture)
        return;
    previous_ = previous;
    const int width = previous.picture->nWidth, height = previous.picture->nHeight;
    // Sparks circle the picture's centre at half its larger side, e.g. radius 100 for a 200 x 120
    // picture.
    sparks_.start(previous.x + width / 2, previous.y + height / 2, std::max(width, height) / 2);
    starBurst_ = false;
    revealEnd_ = kRevealTime;
    phase_ = Phase::Reveal;
    playSound(present_);
}

void ReadyIntroScreen::step(int ms)
{
    clock_ += ms;
    if (Effects)
        Effects->UpdateAll(ms);
    if (ProgressWidget* bar = gameTimeBar(); bar && fillsTimeBar_)
        bar->setValue(timeBarFill());
    switch (phase_) {
    case Phase::Reveal:
        reveal();
        return;
    case Phase::Title:
        if (title_->update(ms))
            startGo();
        return;
    case Phase::Go:
        grow(ms);
        return;
    }
}

void ReadyIntroScreen::reveal()
{
    if (clock_ < kIntroStarBurstAt) {
        sparks_.spawn();
    } else if (!starBurst_) {
        starBurst_ = true;
        if (Effects)
            Effects->SpawnStarBurst(previous_.x + previous_.picture->nWidth / 2,
                                    previous_.y + previous_.picture->nHeight / 2);
    }
    if (clock_ >= kRevealTime)
        phase_ = Phase::Title;
}

void ReadyIntroScreen::startGo()
{
    phase_ = Phase::Go;
    goTime_ = 0;
}

void ReadyIntroScreen::grow(int ms)
{
    goTime_ += ms;
    if (!popped_ && goTime_ >= kPopAt) {
        popped_ = true;
        playSound(pop_);
    }
    // Example: a time_relax of 200 finishes at goTime_ 600, 300 ms after the pop.
    if (goTime_ >= kGoGrowth + timeRelax_)
        finish();
}

float ReadyIntroScreen::timeBarFill() const
{
    // Example: 500 ms after the reveal ended gives 0.5; during the reveal the value is negative
    // and clamps to 0.
    return std::clamp(static_cast<float>(clock_ - revealEnd_) / kTimeBarFill, 0.0f, 1.0f);
}

void ReadyIntroScreen::paint(Sprite* target)
{
    if (phase_ == Phase::Reveal && clock_ < kIntroStarBurstAt)
        target->DrawFaded(previous_.x, previous_.y, previous_.picture, 255 - clock_ * 255 / kIntroStarBurstAt, 0);
    if (ProgressWidget* bar = gameTimeBar(); bar && fillsTimeBar_)
        bar->draw(0, 0, target);
    if (phase_ == Phase::Title)
        title_->draw(target);
    if (phase_ == Phase::Go) {
        // goTime_ keeps growing past 400 during time_relax, so the progress passed to growScale
        // exceeds 1 there.
        const float scale = growScale(static_cast<float>(goTime_) / kGoGrowth);
        go_.drawCentred(target, xCenter_, yCenter_, static_cast<int>(std::lround(scale * go_.width())),
                        static_cast<int>(std::lround(scale * go_.height())));
    }
    if (Effects)
        Effects->DrawAll(target);
}

// Escape or a click anywhere skips the whole introduction: the board plays
// at once, and a second Escape pauses it.
void ReadyIntroScreen::press(unsigned key, std::intptr_t)
{
    if (key == platform::KEY_ESCAPE || key == platform::KEY_LBUTTON)
        finish();
}

// The level plays: the time bar shows the level's time, the board is drawn
// anew, the game music starts and the level's tip may follow.
void ReadyIntroScreen::finish()
{
    // The bar is set full for any level against the clock, even one whose bar was not filling.
    if (ProgressWidget* bar = gameTimeBar(); bar && againstClock_)
        bar->setValue(1.0f);
    if (GameScreen* board = game())
        board->redrawAll();
    if (MusicPlayer* music = GetMusicPlayer())
        music->Play(MUSIC_GAME);
    closeDialog();
    const GameScreen* board = game();
    // The tip needs the quest mode, a listed level, tips turned on, a board and a screen manager.
    const char* tip = levelTipDialog(level_);
    if (quest_ && tip && board && gameSettings().tips && Screens)
        Screens->openDialog(tip);
}
