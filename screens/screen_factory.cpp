#include "screens/screen_factory.h"

#include "game/game_screen.h"
#include "screens/delete_dialog.h"
#include "screens/high_scores_screen.h"
#include "screens/main_menu.h"
#include "screens/name_entry.h"
#include "screens/panel_screen.h"
#include "screens/plain_screen.h"
#include "screens/profile_menu.h"

#include <memory>
#include <new>

namespace {

using ScreenMaker = std::unique_ptr<Screen> (*)();

template <class T> std::unique_ptr<Screen> make() { return std::make_unique<T>(); }
constexpr ScreenMaker plainScreen = make<PlainScreen>;

struct ScreenClass {
    const char* name;
    ScreenMaker make;
};

// Names whose classes are still to come give plain screens for now.
constexpr ScreenClass kScreenClasses[] = {
    { "game", make<GameScreen> },          { "levelcomplete", plainScreen },   { "nomovespuzzle", plainScreen },
    { "timeup", plainScreen },        { "gameover", plainScreen },        { "puzzlesolved", plainScreen },
    { "readyintro", plainScreen },    { "questmap", plainScreen },        { "winquest", plainScreen },
    { "winpuzzle", plainScreen },     { "mainmenu", make<MainMenu> },        { "options", make<PanelScreen> },
    { "resumemenu", make<PanelScreen> },    { "highscores", make<HighScoresScreen> }, { "profilemenu", make<ProfileMenu> },
    { "editname", make<NameEntry> },  { "deletedialog", make<DeleteDialog> },    { "helpmenu", plainScreen },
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
