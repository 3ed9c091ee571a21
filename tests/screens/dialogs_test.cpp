// The help pages, the tip dialogs and the confirmations, over the run
// folder's data.
#include "game/game_screen.h"
#include "graphics/font.h"
#include "game/settings.h"
#include "menu/checkbox_widget.h"
#include "platform/text_compare.h"
#include "screens/confirm_dialog.h"
#include "screens/help_menu.h"
#include "game/game_screen_fixture.h"
#include "platform/audio.h"
#include "sound/bank_sound.h"
#include "sound/sound.h"
#include "sound/sound_engine.h"
#include "sound/sound_group.h"
#include "sound/sound_names.h"
#include "sound/sound_registry.h"

namespace {

class DialogsTest : public GameScreenFixture {
protected:
    // Opens the main menu first so the dialog has a screen beneath it. The named dialog must be a
    // T, since the cast result is used without checking.
    template <typename T>
    T& dialog(const char* name)
    {
        Screens->openScreen("mainmenu", true);
        return *dynamic_cast<T*>(Screens->openDialog(name));
    }
};

TEST_F(DialogsTest, TheHelpShowsPrevAndNextOnlyWhereThereIsAPage)
{
    HelpMenu& help = dialog<HelpMenu>("helpmenu");
    ASSERT_GE(help.pageCount(), 3);
    // Lets the dialog come to rest before its arrows are read.
    frames(1000);
    const int last = help.pageCount() - 1;
    struct Case {
        int page;
        bool prev, next;
    };
    // Covers the first page, the second, and the last.
    for (const Case& c : { Case { 0, false, true }, Case { 1, true, true }, Case { last, true, false } }) {
        help.setPage(c.page);
        frames(20);
        EXPECT_EQ(help.findChild("prev")->visible, c.prev) << c.page;
        EXPECT_EQ(help.findChild("next")->visible, c.next) << c.page;
    }
    // A page past the last is clamped to the last, so "prev" then leads to last - 1.
    help.setPage(last + 1);
    EXPECT_EQ(help.page(), last) << "no page past the last";
    clickControl("prev");
    EXPECT_EQ(help.page(), last - 1);
}

// The panels' sound plays for the options, never for the help's opening
// or its "ok" (sound on the offline output; the screens made after it).
TEST_F(DialogsTest, TheHelpOpensAndClosesWithoutThePanelsSound)
{
    // Offline output with manual service, so the sound list can be inspected with no device behind
    // it.
    SoundInit(nullptr, platform::AudioOutput::Offline, SoundService::Manual);
    LoadSoundBank(SOUND_BANK);
    SetSoundVolume(1.0f, SND_MODE_EFFECTS);
    const SoundGroup* panel = LoadSoundGroup(GameSound::Options);
    ASSERT_NE(panel, nullptr);
    // True when any sound now playing has one of the panel group's names, compared without case.
    auto panelSoundPlays = [panel] {
        for (std::size_t i = 0; i < sndList.count(); ++i)
            if (Sound* sound = sndList.at(i); sound && sound->IsPlaying())
                for (const std::string& name : panel->names)
                    if (sameTextIgnoringCase(sound->name, name))
                        return true;
        return false;
    };
    Screens->openScreen("mainmenu", true);
    Screens->openDialog("helpmenu");
    EXPECT_FALSE(panelSoundPlays()) << "opened";
    frames(1000);
    clickControl("ok");
    EXPECT_FALSE(panelSoundPlays()) << "closed by ok";
    frames(1000);
    Screens->openDialog("options");
    EXPECT_TRUE(panelSoundPlays()) << "the options' own sound";
    // Shuts the sound down, so later tests start without it.
    SoundDone();
}

TEST_F(DialogsTest, TheHelpOfAPuzzleGameOpensAtItsPageAndEscapeSlidesItOut)
{
    GameScreen* game = &this->game();
    game->startPuzzle(1);
    ASSERT_TRUE(waitFor("readyintro", 1000));
    closeIntroduction();
    Widget* help = Screens->currentScreen()->findChild("help");
    ASSERT_NE(help, nullptr);
    // The game screen's help control opens the help at this puzzle's page, 3.
    game->onCommand(help);
    auto* menu = dynamic_cast<HelpMenu*>(Screens->currentScreen());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->page(), 3);
    key(27);
    // Gives the help time to slide out before the current screen is read.
    frames(1000);
    EXPECT_EQ(current(), "game");
    menu = &dialog<HelpMenu>("helpmenu");
    EXPECT_EQ(menu->page(), 0) << "from the main menu it starts at the first page";
}

TEST_F(DialogsTest, TheShowBoxOfAnyTipStopsAllTips)
{
    Screen& tip = dialog<Screen>("tipwand_dlg");
    auto* show = dynamic_cast<CheckboxWidget*>(tip.findChild("show"));
    ASSERT_NE(show, nullptr);
    // Starts unchecked; checking it and pressing "ok" turns the tips setting off.
    EXPECT_EQ(show->checked, 0);
    show->checked = 1;
    tip.onCommand(tip.findChild("ok"));
    EXPECT_EQ(current(), "mainmenu");
    EXPECT_FALSE(gameSettings().tips);
    Screen& other = dialog<Screen>("tipbad_dlg");
    // Another tip dialog shows its box already checked, because every tip dialog reads the same
    // setting.
    EXPECT_EQ(dynamic_cast<CheckboxWidget*>(other.findChild("show"))->checked, 1);
}

// Leaving a game says it is saved; leaving a round says the round is lost.
TEST_F(DialogsTest, TheQuestionOfLeavingSaysWhatLeavingKeeps)
{
    struct Case {
        int mode;
        const char* line;
    };
    for (const Case& c : { Case { MODE_BLITZ, "This round will be lost." }, Case { MODE_ACTION, "Your progress is saved." } }) {
        GameScreen& screen = game();
        screen.startMode(playMode(c.mode));
        ASSERT_TRUE(waitFor("readyintro", 1000));
        closeIntroduction();
        ConfirmDialog* confirm = Screens->openDialogAs<ConfirmDialog>("confirm_dlg");
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(textAsRead(confirm->findChild("line2")->text), c.line) << c.mode;
        // Cancel and the frames that follow return to the game before the next mode starts.
        confirm->onCommand(confirm->findChild("cancel"));
        frames(100);
    }
}

TEST_F(DialogsTest, OnceLeavingAConfirmationIgnoresItsButtons)
{
    ConfirmDialog& confirm = dialog<ConfirmDialog>("confirm_dlg");
    confirm.onCommand(confirm.findChild("ok"));
    // This cancel comes after "ok" has started the dialog leaving, so it changes nothing.
    confirm.onCommand(confirm.findChild("cancel"));
    EXPECT_TRUE(confirm.leaving());
    // After 480 frames the dialog still shows; by 520 it has given way to the main menu.
    frames(480);
    EXPECT_EQ(current(), "confirm_dlg");
    frames(40);
    EXPECT_EQ(current(), "mainmenu");
    // A negative time on the screen beneath means it is still fading in.
    EXPECT_LT(Screens->currentScreen()->time, 0) << "the menu fades in";
}

}  // namespace
