#include "screens/game_flow_screen.h"

#include "game/board/episodes.h"
#include "game/game_screen.h"
#include "game/screen_names.h"
#include "graphics/graph.h"
#include "menu/screen_manager.h"
#include "platform/messages.h"
#include "screens/quest_map.h"
#include "sound/sound_group.h"

#include <algorithm>


void GameFlowScreen::playSound(const SoundGroup* sound) { PlaySoundGroup(sound, 10, 10, 10, 10); }

void GameFlowScreen::onActivate()
{
    Screen::onActivate();
    fadeTime_ = -1;
    dropIn_.reset();
    open();
}

int GameFlowScreen::update(int milliseconds)
{
    Screen::update(milliseconds);
    if (!fading()) {
        step(milliseconds);
        return 0;
    }
    fadeTime_ += milliseconds;
    if (fadeTime_ >= FADE_TIME) {
        fadeTime_ = -1;
        leave(exit_);
    }
    return 0;
}

void GameFlowScreen::draw(int, int, Sprite* target)
{
    if (!target)
        return;
    if (background)
        target->Draw(0, 0, background, OP_ALPHA, 0);
    paint(target);
    if (fading())
        target->Darken(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, std::min(255, fadeTime_ * 255 / FADE_TIME));
}

int GameFlowScreen::keyDown(unsigned key, std::intptr_t lparam)
{
    if (!fading())
        press(key, lparam);
    return 0;
}

int GameFlowScreen::keyUp(unsigned key, std::intptr_t lparam)
{
    if (!fading())
        release(key, lparam);
    return 0;
}

int GameFlowScreen::mouseMove(std::uintptr_t wparam, std::intptr_t lparam)
{
    if (!fading())
        hover(wparam, lparam);
    return 0;
}

void GameFlowScreen::press(unsigned key, std::intptr_t lparam)
{
    if (!dropIn_.begun())
        return;
    // Still falling: the control drawn under the mouse takes the click,
    // without the highlight.
    if (!dropIn_.inPlace() && key == platform::KEY_LBUTTON)
        current = controlAt(platform::mouseX(lparam), platform::mouseY(lparam) - dropIn_.offset());
    Screen::keyDown(key, lparam);
}

void GameFlowScreen::release(unsigned key, std::intptr_t lparam)
{
    Screen::keyUp(key, lparam);
    // A control chosen while falling is let go, so that hovering picks it
    // up with its highlight once it is in place.
    if (!dropIn_.inPlace())
        clearHighlight();
}

void GameFlowScreen::hover(std::uintptr_t wparam, std::intptr_t lparam)
{
    if (dropIn_.inPlace())
        Screen::mouseMove(wparam, lparam);
}

Widget* GameFlowScreen::controlAt(int px, int py) const
{
    for (Widget* child = firstChild; child; child = child->next)
        if (child->tabStop && child->enabled && child->visible && child->hitTest(px, py))
            return child;
    return nullptr;
}

void GameFlowScreen::drawControls(Sprite* target, int offsetY)
{
    for (Widget* child = lastChild; child; child = child->prev)
        child->draw(0, offsetY, target);
}

GameScreen* GameFlowScreen::game() const
{
    return Screens ? Screens->screenAs<GameScreen>(screen_name::kGame) : nullptr;
}

ProgressWidget* GameFlowScreen::gameTimeBar() const
{
    const GameScreen* board = game();
    return board ? board->timeBar() : nullptr;
}

void GameFlowScreen::leaveAfterFade(FlowExit exit)
{
    if (fading())
        return;
    exit_ = exit;
    fadeTime_ = 0;
}

// The game is told first, so that it never takes the closing for a level
// end left without a choice.
void GameFlowScreen::leave(FlowExit exit)
{
    GameScreen* board = game();
    if (board) {
        if (exit == FlowExit::NextLevel)
            board->nextLevel();
        else if (exit == FlowExit::RestartLevel)
            board->restartLevel();
        else
            board->abandonLevel();
    }
    closeOverGame();
    if (!Screens)
        return;
    if (exit == FlowExit::QuestMap) {
        // The level is the new episode's first: the map reveals it.
        auto* map = Screens->openScreenAs<QuestMap>(screen_name::kQuestMap, true);
        if (map && board)
            map->revealEpisode(episodeOf(board->play().level).number);
    }
    else if (exit == FlowExit::MainMenu)
        Screens->openScreen(screen_name::kMainMenu, true);
}

// Closes back to the game, unless the game has gone on to a screen of its
// own meanwhile (the win screens, or the main menu for a missing level).
void GameFlowScreen::closeOverGame()
{
    if (Screens && Screens->currentScreen() != this) {
        dropBackground();
        returnScreen = nullptr;
        return;
    }
    closeDialog();
}
