#include "screens/screen_factory.h"

#include "game/game_screen.h"
#include "screens/level_complete_screen.h"
#include "screens/no_moves_screen.h"
#include "screens/plain_screen.h"
#include "screens/puzzle_solved_screen.h"
#include "screens/ready_intro_screen.h"
#include "screens/time_up_screen.h"

#include <memory>
#include <new>

namespace {

using ScreenMaker = std::unique_ptr<Screen> (*)();

template <class T, auto... Args> std::unique_ptr<Screen> make() { return std::make_unique<T>(Args...); }
constexpr ScreenMaker plainScreen = make<PlainScreen>;

struct ScreenClass {
    const char* name;
    ScreenMaker make;
};

// Names whose classes are still to come give plain screens for now.
constexpr ScreenClass kScreenClasses[] = {
    { "game", make<GameScreen> },
    { "levelcomplete", make<LevelCompleteScreen> },
    { "nomovespuzzle", make<NoMovesScreen> },
    { "timeup", make<TimeUpScreen, LossKind::TimeUp> },
    { "gameover", make<TimeUpScreen, LossKind::GameOver> },
    { "puzzlesolved", make<PuzzleSolvedScreen> },
    { "readyintro", make<ReadyIntroScreen> },
    { "questmap", plainScreen },      { "winquest", plainScreen },
    { "winpuzzle", plainScreen },     { "mainmenu", plainScreen },        { "options", plainScreen },
    { "resumemenu", plainScreen },    { "highscores", plainScreen },      { "profilemenu", plainScreen },
    { "editname", plainScreen },      { "deletedialog", plainScreen },    { "helpmenu", plainScreen },
    { "continue", plainScreen },      { "confirm_dlg", plainScreen },     { "tiptile_dlg", plainScreen },
    { "tipscore_dlg", plainScreen },  { "tipwand_dlg", plainScreen },     { "tipraduga_dlg", plainScreen },
    { "tipdouble_dlg", plainScreen }, { "tiplocked_dlg", plainScreen },   { "tipteleport_dlg", plainScreen },
    { "tipbad_dlg", plainScreen },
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
