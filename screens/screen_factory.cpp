/*
 * Maps screen names to the classes that run them. kScreenClasses pairs each name with a maker that
 * builds its class with fixed constructor arguments. createNamedScreen scans the table ignoring
 * case and returns a raw pointer that the caller then owns, and screenClassNames lists the names
 * in table order. Several names share one class, such as the two confirm dialogs and the eight
 * tips.
 */
#include "screens/screen_factory.h"

#include "foundation/gerr.h"
#include "game/game_screen.h"
#include "game/screen_names.h"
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
#include "screens/round_over_screen.h"
#include "screens/time_up_screen.h"
#include "screens/tip_dialog.h"
#include "screens/win_screen.h"

#include <memory>
#include <new>
#include <string>

namespace {

using namespace screen_name;

using ScreenMaker = std::unique_ptr<Screen> (*)();

// Template arguments become constructor arguments, so every maker fits the one ScreenMaker type;
// e.g. make<WinScreen, WinKind::Quest> builds WinScreen(WinKind::Quest).
template <class T, auto... Args> std::unique_ptr<Screen> make() { return std::make_unique<T>(Args...); }

struct ScreenClass {
    const char* name;
    ScreenMaker make;
};

// Scanned front to back, so a name listed twice resolves to its first entry.
constexpr ScreenClass kScreenClasses[] = {
    { kGame, make<GameScreen> },
    { kLevelComplete, make<LevelCompleteScreen> },
    { kNoMovesPuzzle, make<NoMovesScreen> },
    { kTimeUp, make<TimeUpScreen> },
    { kGameOver, make<TimeUpScreen> },
    { kRoundOver, make<RoundOverScreen> },
    { kPuzzleSolved, make<PuzzleSolvedScreen> },
    { kReadyIntro, make<ReadyIntroScreen> },
    { kMainMenu, make<MainMenu> },
    { kOptions, make<PanelScreen, PanelEffects::ClearedOnClose> },
    { kResumeMenu, make<PanelScreen> },
    { kHighScores, make<HighScoresScreen> },
    { kHelpMenu, make<HelpMenu> },
    { kConfirmLeave, make<ConfirmDialog> },
    { kContinueQuest, make<ConfirmDialog> },
    { kTipTile, make<TipDialog> },
    { kTipScore, make<TipDialog> },
    { kTipWand, make<TipDialog> },
    { kTipRainbow, make<TipDialog> },
    { kTipDouble, make<TipDialog> },
    { kTipLocked, make<TipDialog> },
    { kTipTeleport, make<TipDialog> },
    { kTipBad, make<TipDialog> },
    { kQuestMap, make<QuestMap> },
    { kWinQuest, make<WinScreen, WinKind::Quest> },
    { kWinPuzzle, make<WinScreen, WinKind::Puzzles> },
    { kProfileMenu, make<ProfileMenu> },
    { kEditName, make<NameEntry> },
    { kDeleteDialog, make<DeleteDialog> },
};

}  // namespace

Screen* createNamedScreen(const char* screenName)
{
    try {
        for (const ScreenClass& entry : kScreenClasses)
            if (sameTextIgnoringCase(entry.name, screenName))
                return entry.make().release();
        // A misspelt name: reported, and a plain screen the player can leave.
        GERR_REPORT(("no screen class for \"" + std::string(screenName) + "\"").c_str());
        return std::make_unique<PlainScreen>().release();
    } catch (const std::bad_alloc&) {
        GERR_REPORT_FILE("no memory for the screen, it is not opened", screenName);
        return nullptr;
    }
}

std::vector<const char*> screenClassNames()
{
    std::vector<const char*> names;
    // Names come out in the table's order, duplicates of a class included.
    for (const ScreenClass& entry : kScreenClasses)
        names.push_back(entry.name);
    return names;
}
