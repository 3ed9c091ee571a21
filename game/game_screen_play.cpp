// The game screen's side of play: mode entries, level advance, leaving,
// what the play state asks of the screen, the side panel's buttons and
// the debug words.
#include "game/game_screen.h"

#include "effects/effect_system.h"
#include "foundation/current_language.h"
#include "foundation/game_texts.h"
#include "foundation/ini.h"
#include "game/board/episodes.h"
#include "game/level_pictures.h"
#include "game/board/play_modes.h"
#include "game/screen_names.h"
#include "graphics/font.h"
#include "menu/checkbox_widget.h"
#include "menu/paged_screen.h"
#include "menu/progress_widget.h"
#include "menu/screen_manager.h"
#include "menu/typed_word.h"
#include "platform/message_box.h"
#include "sound/music_player.h"

#include <cstdio>

void GameScreen::startQuest(int level)
{
    levelStarted();
    play_.startQuest(level);
}

void GameScreen::continueQuest(int level)
{
    levelStarted();
    play_.continueQuest(level);
}

void GameScreen::startPuzzle(int level)
{
    levelStarted();
    play_.startPuzzle(level);
}

// A new endless game shows at once; one that goes on fades in.
void GameScreen::startMode(const PlayMode& mode)
{
    levelStarted();
    if (play_.startMode(mode) && mode.entry == ModeEntry::Continued && levelBegunAnew())
        fadeTimer_ = 0;
}

void GameScreen::nextLevel()
{
    abandonLevel();
    episodeVisible_ = true;
    if (play_.nextLevel())
        levelStarted();
}

void GameScreen::restartLevel()
{
    abandonLevel();
    if (play_.restartLevel())
        levelStarted();
}

void GameScreen::leaveToMenu()
{
    phase_ = Phase::Leaving;
    leaveTimer_ = 0;
    setWandCursor(false);
}

// What every level start resets on the screen.
void GameScreen::levelStarted()
{
    phase_ = Phase::FadingIn;
    leaveTimer_ = 0;
    fadeTimer_ = -FADE_TIME;
    tutorialOpen_ = false;
    episodeVisible_ = true;
    timeBarShown_ = false;
    redrawPending_ = true;
    cursor_.hide();
}

void GameScreen::savingFailed(const std::string& file)
{
    const std::string text = textAsRead(gameText("savefailed").c_str()) + "\n" + file;
    const std::string title = textAsRead(gameText("savefailedtitle").c_str());
    platform::showMessageBox(text.c_str(), title.c_str(), currentLanguage().codePage);
}

void GameScreen::gameLoaded()
{
    // A saved board shows its introduction like a level begun anew.
    if (phase_ == Phase::Playing)
        phase_ = Phase::Opening;
    episodeVisible_ = false;
    timeBarShown_ = true;
    refreshTimeBar();
    redrawPending_ = true;
}

void GameScreen::rebuildLevelBackground()
{
    if (!levelBackground_)
        return;
    const EpisodePicture previous = drawLevelPictures(*levelBackground_, baseBackground_, play_.field, play_.level);
    episodePicture_ = previous.picture;
    episodeX_ = previous.x;
    episodeY_ = previous.y;
    redrawPending_ = true;
}

EpisodePicture GameScreen::episodePicture() const
{
    if (!episodeVisible_)
        return {};
    return { episodePicture_, episodeX_, episodeY_ };
}

void GameScreen::showModeWidgets(const PlayMode& mode)
{
    for (const char* widgetName : kModeWidgets) {
        const bool shown = playModeShows(mode, widgetName);
        if (Widget* w = widget(widgetName))
            w->visible = shown ? 1 : 0;
        // A value's label goes with it ("score_label" with "score").
        if (Widget* label = widget((std::string(widgetName) + "_label").c_str()))
            label->visible = shown ? 1 : 0;
    }
    if (Widget* wands = widget("wands_label"))
        wands->visible = playModeShows(mode, "mw") ? 1 : 0;
}

void GameScreen::showNumbers()
{
    if (Widget* w = widget("level"))
        w->setText(levelLabel(play_.field.mode(), play_.boardLevel()).c_str());
    if (Widget* w = widget("lifes"))
        w->setNumber(play_.lives);
    if (Widget* w = widget("score"))
        w->setNumber(play_.scorer.score);
    if (Widget* w = widget("mw"))
        w->setNumber(play_.wands);
    redrawPending_ = true;
}

// A tip the mode's tutorial file has no text for opens nothing.
bool GameScreen::openTutorial(Tip tip, int x, int y)
{
    const char* file = play_.field.mode().tutorialFile;
    char section[16], key[16];
    std::snprintf(section, sizeof section, "%d", tipSection(tip));
    bool anyText = false;
    for (int i = 0; i < BUBBLE_LINES; ++i) {
        std::snprintf(key, sizeof key, "str%d", i);
        copyTextInto(tutorial_.lines[i], BUBBLE_LINE_SIZE, iniGetString(file, section, key));
        anyText = anyText || tutorial_.lines[i][0];
    }
    if (!anyText)
        return false;
    tutorial_.pointAt(x, y, tipBottom(tip, y));
    tutorial_.clock = 0;
    tutorial_.closing = false;
    tutorialOpen_ = true;
    return true;
}

// Where a balloon that cannot hang above its point points up at: the
// bottom of the two gifts the first move's tip is about, else the point.
int GameScreen::tipBottom(Tip tip, int y) const
{
    const GameField& field = play_.field;
    const int move = field.hintShown();
    if (tip != Tip::FirstMove || !move)
        return y;
    return std::max(field.cell(pairFirst(move)).y, field.cell(pairSecond(move)).y) + CELL_SIZE;
}

void GameScreen::openDialog(const char* dialogName)
{
    if (Screens)
        Screens->openDialog(dialogName);
}

void GameScreen::openScreen(const char* screenName)
{
    setWandCursor(false);
    if (Screens)
        Screens->openScreen(screenName, true);
}

void GameScreen::playSound(GameSound sound) { media_.playSound(sound, 10, 10, 10, 10); }

void GameScreen::stopMusic()
{
    if (MusicPlayer* music = GetMusicPlayer())
        music->Stop();
}

void GameScreen::wandSpent()
{
    if (magic_)
        magic_->checked = 0;
    setWandCursor(false);
}

int GameScreen::onCommand(Widget* child)
{
    if (!child || !isActive())
        return 0;
    const std::string_view w = child->name;
    if (w == "menu") {
        pause();
    } else if (w == "help") {
        rebuildBoardImage(true);
        if (auto* pages = Screens ? Screens->openDialogAs<PagedScreen>(screen_name::kHelpMenu) : nullptr)
            pages->setPage(play_.field.mode().helpPage);
    } else if (w == "undo") {
        play_.undo();
    } else if (w == "hint") {
        play_.askForHint();
    } else if (w == "reset") {
        restartLevel();
        // The board comes back at once, without a fade or an introduction.
        fadeTimer_ = 0;
        phase_ = Phase::Playing;
    } else if (w == "magic" && magic_) {
        if (play_.wands <= 0)
            magic_->checked = 0;
        setWandCursor(magic_->checked != 0);
    }
    return 0;
}
