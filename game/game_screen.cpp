/*
 * Drives the game screen frame by frame. update() moves it through the phases fading in, opening
 * (the introduction), playing, level end and leaving, using fadeTimer_ and leaveTimer_, and steps
 * the field only between those. draw() copies a cached board image, rebuilt when redrawPending_ or
 * the field asks for it, and then paints the moving parts over it. Input reaches the field only
 * once the screen is active and not while a tutorial bubble is open. The same play_ object is
 * shared with the effect system through setGame().
 */
#include "game/game_screen.h"

#include "effects/effect_system.h"
#include "foundation/ini.h"
#include "game/board_drawing.h"
#include "game/settings.h"
#include "game/screen_names.h"
#include "graphics/graph.h"
#include "menu/checkbox_widget.h"
#include "menu/progress_widget.h"
#include "menu/screen_manager.h"
#include "menu/typed_word.h"
#include "platform/messages.h"
#include "sound/music_player.h"

#include <cstdlib>

namespace {


// The field's effects: the current effect system, or none in a run
// without one.
FieldEffects& currentEffects()
{
    // The fallback lives for the whole program, so play_ always holds a valid effects reference
    // even when no effect system exists.
    static NoFieldEffects none;
    return Effects ? static_cast<FieldEffects&>(*Effects) : none;
}

// Without an effect system this reports nothing running, so a finished level does not wait on
// effects.
bool effectsRunning(int ms) { return Effects && Effects->UpdateAll(ms); }

}  // namespace

// media_ and records_ are declared before play_, so they are already built when play_ takes
// references to them.
GameScreen::GameScreen() : play_(media_, currentEffects(), *this, records_, gameSettings())
{
    boardImage_ = graphCreateSprite(SCREEN_WIDTH, SCREEN_HEIGHT, "");
    levelBackground_ = graphCreateSprite(SCREEN_WIDTH, SCREEN_HEIGHT, "");
    // The tutorial bubble stays left of the side panel.
    tutorial_.rightEdge = SIDE_PANEL_LEFT;
    if (Effects)
        Effects->setGame(&play_);
}

GameScreen::~GameScreen()
{
    // A game left at the end of the program keeps its last moves.
    if (!play_.saved)
        play_.saveGame();
    // The game is detached only if it is still this screen's, so a newer game set on the effects
    // is left alone.
    if (Effects && &Effects->game() == &play_)
        Effects->setGame(nullptr);
    graphDeleteSprite(boardImage_);
    graphDeleteSprite(levelBackground_);
}

void GameScreen::load(const char* file, const char* section)
{
    Screen::load(file, section);
    // A missing widget or one of another type yields null; every later use of these pointers
    // checks for it.
    timeBar_ = dynamic_cast<ProgressWidget*>(widget("timebar"));
    magic_ = dynamic_cast<CheckboxWidget*>(widget("magic"));
    // The time bar and the score change while the board rests: they are
    // drawn in every frame over the cached board image, not into it.
    for (const char* liveWidget : { "timebar", "score" })
        if (Widget* w = widget(liveWidget))
            w->bnotstatic = 1;
    if (Widget* back = widget("back")) {
        baseBackground_ = back->image;
        // The back widget now shows levelBackground_, and rebuildLevelBackground draws the level's
        // pictures over the kept base image.
        back->image = levelBackground_;
    }
}

void GameScreen::onActivate()
{
    Screen::onActivate();
    // Reaching here still in LevelEnd means the level-end screen closed without its choice, so the
    // screen leaves rather than play on a finished board.
    if (phase_ == Phase::LevelEnd)
        leaveToMenu();
    showNumbers();
    if (Effects) {
        // A gem still on its way to the collector pays its points now, as
        // at a save, rather than vanish with the other effects.
        Effects->creditGemsInFlight();
        Effects->Clear();
    }
    play_.failed = false;
    if (magic_) {
        magic_->enabled = play_.wands > 0 ? 1 : 0;
        magic_->checked = 0;
    }
    setWandCursor(false);
    // During the fade-in or opening, music stops and the time bar starts empty unless a loaded
    // game already showed it.
    if (phase_ == Phase::FadingIn || phase_ == Phase::Opening) {
        stopMusic();
        if (!timeBarShown_ && timeBar_)
            timeBar_->setValue(0.0f);
    }
    redrawPending_ = true;
}

void GameScreen::onDeactivate()
{
    // The wand cursor belongs to the board alone.
    if (Screens)
        Screens->cursorShape = 0;
}

int GameScreen::update(int ms)
{
    if (tutorialOpen_) {
        // While the bubble is open nothing else advances; update() returns until the bubble
        // reports it has finished.
        if (tutorial_.update(ms))
            tutorialOpen_ = false;
        return 0;
    }
    if (magic_)
        magic_->enabled = play_.wands > 0 ? 1 : 0;
    play_.advanceMessage(ms);
    combo_.sparkle(play_.scorer.messageTimer);
    if (phase_ == Phase::Leaving) {
        leaveTimer_ += ms;
        // After FADE_TIME (500) ms of fading out, the screen is reset for the next entry and then
        // saves and opens the main menu.
        if (leaveTimer_ >= FADE_TIME) {
            phase_ = Phase::Playing;
            leaveTimer_ = 0;
            fadeTimer_ = -FADE_TIME;
            play_.saveGame();
            openScreen(screen_name::kMainMenu);
        }
        return 0;
    }
    // fadeTimer_ climbs from -500 by ms at the end of each update. At 20 ms steps it reaches 0
    // after 25 updates, turns Opening on the 26th, and since 0 is not above 0 the introduction
    // opens on the 27th.
    if (fadeTimer_ >= 0 && phase_ == Phase::FadingIn) {
        redrawPending_ = true;
        phase_ = Phase::Opening;
    }
    refreshTimeBar();
    if (phase_ == Phase::Opening && fadeTimer_ > 0) {
        play_.saveGame();
        rebuildBoardImage(true);
        phase_ = Phase::Playing;
        openDialog(screen_name::kReadyIntro);
        play_.field.playSound(GameSound::Start);
        // The early return skips fadeTimer_ += ms, so the timer stays at its value from the
        // previous update.
        return 0;
    }
    if (!play_.won && !play_.failed && fadeTimer_ > 0) {
        play_.stepField(ms);
        if (play_.field.redrawWanted())
            rebuildBoardImage(false);
        if (Effects)
            Effects->UpdateAll(ms);
    } else if (play_.won || play_.failed) {
        // effectsRunning also advances the effects, so the end screen opens only after they finish
        // and the combo message is hidden.
        if (!effectsRunning(ms) && !play_.scorer.messageShowing())
            finishLevel();
    }
    fadeTimer_ += ms;
    return 0;
}

void GameScreen::refreshTimeBar()
{
    if (!timeBar_)
        return;
    if (play_.field.playsAgainstClock()) {
        const LevelClock& clock = play_.field.clock();
        if (fadeTimer_ > 0 && clock.timeLimit > 0)
            timeBar_->setValue(static_cast<float>(clock.timeLeft) / static_cast<float>(clock.timeLimit));
    } else if (play_.hasGoalBar()) {
        play_.moveGoalBar();
        if (play_.scorer.goal > 0)
            timeBar_->setValue(play_.scorer.progress / static_cast<float>(play_.scorer.goal));
    }
}

// The level's end, once its effects and message have settled: the play
// state concludes it, and the screen that shows it opens over the board.
// A loss shows the lives it left; a win keeps the score without its bonus
// until the level-complete screen has counted it.
void GameScreen::finishLevel()
{
    const LevelEnd end = play_.concludeLevel();
    const bool lost = end == LevelEnd::TimeUp || end == LevelEnd::GameOver || end == LevelEnd::RoundOver;
    leaveTimer_ = 0;
    // After a loss the panel's numbers are refreshed, which shows the lives left.
    if (lost)
        showNumbers();
    rebuildBoardImage(true);
    phase_ = Phase::LevelEnd;
    openDialog(levelEndScreen(end));
    if (lost)
        playSound(GameSound::TimeUp);
}

void GameScreen::draw(int, int, Sprite* target)
{
    if (!target)
        return;
    if (redrawPending_ || play_.field.redrawWanted())
        rebuildBoardImage(redrawPending_);
    // Negative fadeTimer_ means still fading in; both cases draw the darkened board instead.
    if (fadeTimer_ < 0 || phase_ == Phase::Leaving) {
        drawFading(target);
        return;
    }
    target->Draw(0, 0, boardImage_, 0, 0);
    drawDynamic(0, 0, target);
    if (giftsHidden_)
        return;
    // While the bubble is open, the board cursor, episode picture and combo message are left out,
    // and hint marks are drawn under the bubble.
    if (tutorialOpen_) {
        collector_.draw(target, play_.scorer, play_.field.mode());
        if (Effects)
            Effects->DrawAll(target);
        drawOverlay(play_.field, *target);
        drawHintMarks(play_.field, *target);
        tutorial_.draw(target);
        return;
    }
    drawOverlay(play_.field, *target);
    drawBoardCursor(*target);
    if (episodeVisible_ && episodePicture_)
        target->Draw(episodeX_, episodeY_, episodePicture_, OP_ALPHA, 0);
    collector_.draw(target, play_.scorer, play_.field.mode());
    if (Effects)
        Effects->DrawAll(target);
    combo_.draw(target, play_.scorer.messageTimer);
}

void GameScreen::drawFading(Sprite* target)
{
    if (!timeBarShown_ && timeBar_)
        timeBar_->setValue(0.0f);
    target->Draw(0, 0, boardImage_, 0, 0);
    drawDynamic(0, 0, target);
    if (fadeTimer_ < 0 && episodeVisible_ && episodePicture_)
        target->Draw(episodeX_, episodeY_, episodePicture_, OP_ALPHA, 0);
    // Darkness counts up while leaving and down while fading in: 250 ms into leaving gives 127,
    // and fadeTimer_ -500 gives 255.
    const int amount = phase_ == Phase::Leaving ? leaveTimer_ * 255 / FADE_TIME : std::abs(fadeTimer_) * 255 / FADE_TIME;
    target->Darken(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, std::min(amount, 255));
}

void GameScreen::rebuildBoardImage(bool all)
{
    redrawPending_ = false;
    if (!boardImage_)
        return;
    // Widgets marked not static in load() (the time bar and the score) are left out, because they
    // change every frame and are drawn over the image.
    for (Widget* child = lastChild; child; child = child->prev)
        if (child->bnotstatic != 1)
            child->draw(0, 0, boardImage_);
    if (giftsHidden_)
        drawCells(play_.field, *boardImage_);
    else
        drawBoard(play_.field, *boardImage_, all);
    // Clearing the field's request stops draw() from rebuilding again next frame.
    play_.field.redrawDone();
}

void GameScreen::pause()
{
    giftsHidden_ = play_.field.playsAgainstClock();
    rebuildBoardImage(true);
    openDialog(screen_name::kResumeMenu);
    // The board image is built without gifts before the dialog opens. The flag is then cleared and
    // a redraw requested, so the next rebuild has the gifts again.
    if (giftsHidden_) {
        giftsHidden_ = false;
        play_.field.requestRedraw();
    }
}

int GameScreen::keyDown(unsigned key, std::intptr_t lparam)
{
    // Keys are ignored while the level fades in.
    if (!isActive())
        return 0;
    if (tutorialOpen_) {
        // Any key closes the bubble and goes nowhere else.
        tutorial_.close();
        return 0;
    }
    if (key == platform::KEY_ESCAPE) {
        pause();
        return 0;
    }
    // Keys the board handles stop here; others go to the widgets and then to the field.
    if (boardKey(key))
        return 0;
    Screen::keyDown(key, lparam);
    play_.field.onButtonDown(static_cast<int>(key), mouseX_, mouseY_);
    if (key == platform::KEY_LBUTTON)
        followClick();
    return 0;
}

int GameScreen::keyUp(unsigned key, std::intptr_t lparam)
{
    if (!isActive())
        return 0;
    Screen::keyUp(key, lparam);
    play_.field.onButtonUp(static_cast<int>(key));
    return 0;
}

int GameScreen::mouseMove(std::uintptr_t wparam, std::intptr_t lparam)
{
    // The position is recorded even while inactive, so the first click after the fade uses the
    // right cell.
    mouseX_ = platform::mouseX(lparam);
    mouseY_ = platform::mouseY(lparam);
    if (!isActive())
        return 0;
    Screen::mouseMove(wparam, lparam);
    play_.field.onMouseMove(mouseX_, mouseY_);
    return 0;
}

int GameScreen::charInput(unsigned code, std::intptr_t lparam)
{
    Screen::charInput(code, lparam);
    // Debug words are checked only once the level has faded in.
    if (isActive())
        runDebugWords();
    return 0;
}

void GameScreen::setWandCursor(bool armed)
{
    play_.setWandArmed(armed);
    // The wand control's look is part of the board image.
    play_.field.requestRedraw();
    if (Screens)
        Screens->cursorShape = play_.armed ? 1 : 0;
}
