#include "screens/confirm_dialog.h"

#include "foundation/game_texts.h"
#include "game/game_screen.h"
#include "game/screen_names.h"
#include "graphics/sprite.h"
#include "menu/screen_manager.h"
#include "sound/music_player.h"

#include <algorithm>

bool ConfirmDialog::continuesQuest() const { return std::string_view(name) == screen_name::kContinueQuest; }

void ConfirmDialog::onActivate()
{
    Screen::onActivate();
    time = 0;
    leaving_ = false;
    if (!continuesQuest())
        sayWhatLeavingKeeps();
}

// The line under the question says what leaving keeps: the game is saved,
// but a round (a mode that keeps only its best) is lost.
void ConfirmDialog::sayWhatLeavingKeeps()
{
    Widget* line = findChild("line2");
    if (!line)
        return;
    if (savedLine_.empty())
        savedLine_ = line->text;
    const GameScreen* game = Screens ? Screens->screenAs<GameScreen>(screen_name::kGame) : nullptr;
    const bool roundLost = game && game->play().field.mode().progress == ModeProgress::Best;
    line->setText(roundLost ? gameText("roundlost").c_str() : savedLine_.c_str());
}

int ConfirmDialog::update(int milliseconds)
{
    if (!leaving_)
        return 0;
    time += milliseconds;
    if (time >= CONFIRM_FADE_TIME)
        leave();
    return 0;
}

// After the fade: the main menu fades in, or the quest goes on.
void ConfirmDialog::leave()
{
    leaving_ = false;
    if (!Screens)
        return;
    if (continuesQuest()) {
        if (auto* game = Screens->openScreenAs<GameScreen>(screen_name::kGame, true))
            game->continueQuest(1);
        return;
    }
    if (Screen* menu = Screens->openScreen(screen_name::kMainMenu, true))
        menu->time = -CONFIRM_FADE_TIME;
}

void ConfirmDialog::draw(int offsetX, int offsetY, Sprite* target)
{
    Screen::draw(offsetX, offsetY, target);
    if (leaving_ && target)
        target->Darken(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, std::min(time, CONFIRM_FADE_TIME) * 255 / CONFIRM_FADE_TIME);
}

int ConfirmDialog::onCommand(Widget* child)
{
    // Once leaving, the buttons count no more.
    if (!child || leaving_)
        return 0;
    const std::string_view control = child->name;
    if (control == "ok") {
        leaving_ = true;
        if (MusicPlayer* music = GetMusicPlayer())
            music->Stop();
    } else if (control == "cancel") {
        Widget* beneath = returnScreen;
        closeDialog();
        if (beneath)
            beneath->answeredNo();
    }
    return 0;
}
