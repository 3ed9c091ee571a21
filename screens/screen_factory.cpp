#include "screens/screen_factory.h"

#include "game/game_screen.h"
#include "screens/confirm_dialog.h"
#include "screens/help_menu.h"
#include "screens/main_menu.h"
#include "screens/panel_screen.h"
#include "screens/plain_screen.h"
#include "screens/tip_dialog.h"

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
    { "resumemenu", make<PanelScreen> },    { "highscores", make<PanelScreen> },      { "profilemenu", plainScreen },
    { "editname", plainScreen },      { "deletedialog", plainScreen },    { "helpmenu", make<HelpMenu> },
    { "continue", make<ConfirmDialog> },      { "confirm_dlg", make<ConfirmDialog> },     { "tiptile_dlg", make<TipDialog> },
    { "tipscore_dlg", make<TipDialog> },  { "tipwand_dlg", make<TipDialog> },     { "tipraduga_dlg", make<TipDialog> },
    { "tipdouble_dlg", make<TipDialog> }, { "tiplocked_dlg", make<TipDialog> },   { "tipteleport_dlg", make<TipDialog> },
    { "tipbad_dlg", make<TipDialog> },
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
