#include "screens/screen_factory.h"

#include "game/game_screen.h"
#include "screens/confirm_dialog.h"
#include "screens/delete_dialog.h"
#include "screens/help_menu.h"
#include "screens/high_scores_screen.h"
#include "screens/level_complete_screen.h"
#include "screens/main_menu.h"
#include "screens/name_entry.h"
#include "screens/no_moves_screen.h"
#include "screens/panel_screen.h"
#include "screens/plain_screen.h"
#include "screens/profile_menu.h"
#include "screens/puzzle_solved_screen.h"
#include "screens/quest_map.h"
#include "screens/ready_intro_screen.h"
#include "screens/time_up_screen.h"
#include "screens/tip_dialog.h"
#include "screens/win_screen.h"

#include <memory>
#include <new>

namespace {

using ScreenMaker = std::unique_ptr<Screen> (*)();

template <class T, auto... Args> std::unique_ptr<Screen> make() { return std::make_unique<T>(Args...); }

struct ScreenClass {
    const char* name;
    ScreenMaker make;
};

// Names whose classes are still to come give plain screens for now.
constexpr ScreenClass kScreenClasses[] = {
    { "game", make<GameScreen> },
    { "levelcomplete", make<LevelCompleteScreen> },
    { "nomovespuzzle", make<NoMovesScreen> },
    { "timeup", make<TimeUpScreen> },
    { "gameover", make<TimeUpScreen> },
    { "puzzlesolved", make<PuzzleSolvedScreen> },
    { "readyintro", make<ReadyIntroScreen> },
    { "mainmenu", make<MainMenu> },
    { "options", make<PanelScreen, PanelEffects::ClearedOnClose> },
    { "resumemenu", make<PanelScreen> },
    { "highscores", make<HighScoresScreen> },
    { "helpmenu", make<HelpMenu> },
    { "confirm_dlg", make<ConfirmDialog> },
    { "continue", make<ConfirmDialog> },
    { "tiptile_dlg", make<TipDialog> },
    { "tipscore_dlg", make<TipDialog> },
    { "tipwand_dlg", make<TipDialog> },
    { "tipraduga_dlg", make<TipDialog> },
    { "tipdouble_dlg", make<TipDialog> },
    { "tiplocked_dlg", make<TipDialog> },
    { "tipteleport_dlg", make<TipDialog> },
    { "tipbad_dlg", make<TipDialog> },
    { "questmap", make<QuestMap> },
    { "winquest", make<WinScreen, WinKind::Quest> },
    { "winpuzzle", make<WinScreen, WinKind::Puzzles> },
    { "profilemenu", make<ProfileMenu> },
    { "editname", make<NameEntry> },
    { "deletedialog", make<DeleteDialog> },
};

}  // namespace

Screen* createNamedScreen(const char* screenName)
{
    try {
        for (const ScreenClass& entry : kScreenClasses)
            if (sameTextIgnoringCase(entry.name, screenName))
                return entry.make().release();
        return std::make_unique<PlainScreen>().release();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
