/*
 * Runs the main menu's fades and the choices made on it. time rises from -MENU_FADE_TIME to 0 as
 * the menu fades in; after a mode is chosen it rises from 0 past MENU_FADE_TIME as the menu fades
 * out, and update then opens the game screen with that mode. While either fade runs, keys and
 * commands are ignored. update also asks for a player when no name is set and opens the high
 * scores once a requested fade-in is done, and draw darkens the screen by the fade and shows the
 * confetti only around the panel.
 */
#include "screens/main_menu.h"

#include "foundation/game_texts.h"
#include "effects/effect_system.h"
#include "effects/emitter_presets.h"
#include "foundation/gerr.h"
#include "foundation/ini.h"
#include "game/board/play_modes.h"
#include "game/game_screen.h"
#include "game/player_names.h"
#include "game/player_list.h"
#include "game/program_state.h"
#include "game/screen_names.h"
#include "graphics/sprite.h"
#include "menu/screen_manager.h"
#include "platform/messages.h"
#include "screens/name_entry.h"
#include "sound/music_player.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

bool insideNameArea(int x, int y)
{
    // The bounds are exclusive: a point on the edge of the name area does not count.
    return x > NAME_AREA_LEFT && x < NAME_AREA_RIGHT && y > NAME_AREA_TOP && y < NAME_AREA_BOTTOM;
}

}  // namespace

MainMenu::MainMenu()
{
    // Starting below zero makes fading() true, so the menu fades in on its first showing.
    time = -MENU_FADE_TIME;
    keepsStillChildren = true;
}

void MainMenu::onActivate()
{
    // Clearing the choice ends the fade-out, so after a game the menu takes input again once its
    // new fade-in is over.
    chosen_ = nullptr;
    Screen::onActivate();
    if (Widget* name = findChild("name"))
        name->setText(shownName(CurrentPlayerName).c_str());
    if (MusicPlayer* music = GetMusicPlayer())
        music->Play(MUSIC_MENU);
    if (confettiOnActivation && Effects) {
        // The flag is cleared after starting, so later activations throw no confetti until a game
        // or the quest map sets it again.
        startConfetti(*Effects);
        confettiOnActivation = false;
    }
}

int MainMenu::update(int milliseconds)
{
    if (Effects)
        Effects->UpdateAll(milliseconds);
    // time advances only while a fade runs; at rest it keeps its value.
    if (fading()) {
        time += milliseconds;
    } else if (!CurrentPlayerName[0]) {
        // A missing player name is checked only at rest, and update then returns before the
        // children are updated.
        askForAPlayer();
        return 0;
    }
    if (time > MENU_FADE_TIME && chosen_) {
        // Once the fade-out passes MENU_FADE_TIME, the chosen mode starts and nothing else is
        // updated in this call.
        startChosenGame();
        return 0;
    }
    // Waits until the fade-in has reached 0; resetting time to 0 keeps the menu at rest behind the
    // high scores.
    if (showHighScores && time >= 0 && Screens) {
        Screens->openDialog(screen_name::kHighScores);
        time = 0;
        showHighScores = false;
    }
    describeHighlightedMode();
    return Screen::update(milliseconds);
}

void MainMenu::describeHighlightedMode()
{
    Widget* about = findChild("about");
    if (!about)
        return;
    // With nothing highlighted, or a highlighted control that is no mode, the line is emptied.
    const PlayMode* mode = current ? modeOfControl(current->name) : nullptr;
    const std::string text = mode ? gameText(mode->aboutKey) : std::string();
    // The text is set only when it changes, since this runs on every update.
    if (about->text != text)
        about->setText(text.c_str());
}

// A game cannot start without a player: the name entry opens, and cannot
// be cancelled.
void MainMenu::askForAPlayer()
{
    if (!Screens)
        return;
    if (auto* entry = Screens->openDialogAs<NameEntry>(screen_name::kEditName))
        entry->offerWayBack(false);
    // Player 0 is also written to PROFILES_INI as the current one; a failed write is only
    // reported.
    CurrentPlayer = 0;
    if (iniSetInt(PROFILES_INI, "main", "current", 0) != 0)
        GERR_REPORT_FILE("current player not written", PROFILES_INI);
}

void MainMenu::startChosenGame()
{
    const PlayMode& mode = *chosen_;
    // Resetting time to -MENU_FADE_TIME makes the menu fade in again when it is next shown, and
    // the flag throws confetti then.
    time = -MENU_FADE_TIME;
    confettiOnActivation = true;
    if (auto* game = Screens ? Screens->openScreenAs<GameScreen>(screen_name::kGame, true) : nullptr)
        game->startMode(mode);
}

// The effects (the confetti) fall behind the menu's panel: they are drawn
// only beside it, in the four strips of the screen around it.
void MainMenu::drawEffects(Sprite& target) const
{
    const Widget* panel = findChild("panel");
    if (!panel) {
        Effects->DrawAll(&target);
        return;
    }
    // The target's clip is saved here and restored at the end, since each strip is drawn by
    // narrowing it.
    const SpriteRect whole = target.rcClip;
    // A strip of the screen, within the clip the target had.
    const auto strip = [&whole](int left, int top, int right, int bottom) {
        return SpriteRect { static_cast<std::int16_t>(std::max<int>(left, whole.left)),
                            static_cast<std::int16_t>(std::max<int>(top, whole.top)),
                            static_cast<std::int16_t>(std::min<int>(right, whole.right)),
                            static_cast<std::int16_t>(std::min<int>(bottom, whole.bottom)) };
    };
    // For a panel at x 100, y 50, 400 by 300 on an 800 by 600 target, the strips span 0–800 by
    // 0–50 above, 0–800 by 350–600 below, and 0–100 and 500–800 by 50–350 beside it, so none
    // overlaps.
    const int left = panel->x, top = panel->y, right = panel->x + panel->xs, bottom = panel->y + panel->ys;
    const int width = target.nWidth, height = target.nHeight;
    for (const SpriteRect& part : { strip(0, 0, width, top), strip(0, bottom, width, height), strip(0, top, left, bottom),
                                    strip(right, top, width, bottom) }) {
        target.rcClip = part;
        Effects->DrawAll(&target);
    }
    target.rcClip = whole;
}

void MainMenu::draw(int offsetX, int offsetY, Sprite* target)
{
    Screen::draw(offsetX, offsetY, target);
    if (Effects && target)
        drawEffects(*target);
    // Darkness follows the fade in or out: time -250 gives 250, and 250 × 0.002 × 255 rounds to
    // 128; at 500 it reaches 255, and anything beyond is capped at 255.
    const int darkness = time < 0 ? -time : chosen_ ? time : 0;
    const int amount = static_cast<int>(std::lround(static_cast<float>(darkness) * 0.002f * 255.0f));
    if (amount > 0 && target)
        target->Darken(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, std::min(amount, 255));
}

int MainMenu::keyDown(unsigned key, std::intptr_t lparam)
{
    // Nothing counts while the menu fades in or out.
    if (fading())
        return 0;
    // A key whose pointer position lies in the name area opens the player selection instead of
    // reaching the menu's controls.
    if (insideNameArea(platform::mouseX(lparam), platform::mouseY(lparam)) && Screens) {
        openPlayers();
        return 0;
    }
    return Screen::keyDown(key, lparam);
}

void MainMenu::openPlayers()
{
    Screens->openDialog(screen_name::kProfileMenu);
    time = 0;
}

void MainMenu::chooseMode(const PlayMode& mode)
{
    chosen_ = &mode;
    // The music stops at once, before the fade-out; setting chosen_ is what makes fading() true.
    if (MusicPlayer* music = GetMusicPlayer())
        music->Stop();
}

int MainMenu::onCommand(Widget* child)
{
    if (!child || !Screens || fading())
        return 0;
    const std::string_view control = child->name;
    // A mode entered through the quest map opens the map at once, without the menu's fade-out, and
    // asks for confetti on the menu's next activation.
    if (const PlayMode* mode = modeOfControl(control); mode && mode->entry == ModeEntry::QuestMap) {
        Screens->openScreen(screen_name::kQuestMap, true);
        confettiOnActivation = true;
    } else if (mode) {
        chooseMode(*mode);
    } else if (control == "players") {
        openPlayers();
    } else if (control == "options" || control == "scores" || control == "rules") {
        Screens->openDialog(control == "options"  ? screen_name::kOptions
                            : control == "scores" ? screen_name::kHighScores
                                                  : screen_name::kHelpMenu);
        time = 0;
    } else if (control == "exit") {
        Screens->requestQuit();
        time = 0;
    }
    return 0;
}
