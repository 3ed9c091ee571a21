// The player selection, the name entry and the delete confirmation over
// the run folder's data, driven by a person's clicks and keys.
#include "foundation/current_language.h"
#include "foundation/ini.h"
#include "game/player_files.h"
#include "game/player_names.h"
#include "game/program_state.h"
#include "menu/static_widget.h"
#include "menu/ui_fonts.h"
#include "platform/code_page_text.h"
#include "platform/messages.h"
#include "screens/delete_dialog.h"
#include "screens/profile_menu.h"
#include "support/live_screens.h"

#include <cstring>
#include <deque>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Each language places the name in its question and quotes it its own way;
// a name's own "|" or "%s" is only text.
TEST(DeleteQuestion, TheNameTakesThePlaceOfItsPlaceholder)
{
    // Each case holds the translated question, the name to put in it and the two lines expected
    // back. The question is split at its own "|"; a question with no "|" comes back whole as the
    // first line with an empty second.
    struct Case {
        const char *question, *name, *first, *second;
    };
    // Worked case: "Delete|%s?" with the name "A|%s" splits into "Delete" and "%s?", and the name
    // then fills the placeholder to give "A|%s?". The name's "|" starts no third line, and its
    // "%s" is not filled again.
    const Case cases[] = {
        { "Do you really want to delete|\"%s\"?", "Ann", "Do you really want to delete", "\"Ann\"?" },
        { "\x84%s\x93 wirklich l\xF6schen?", "Ann", "\x84" "Ann\x93 wirklich l\xF6schen?", "" },
        { "Delete|%s?", "A|%s", "Delete", "A|%s?" },
        { "%s|will be deleted. Sure?", "Bo", "Bo", "will be deleted. Sure?" },
        { "No name here", "Bo", "No name here", "" },
    };
    for (const Case& c : cases) {
        const auto [first, second] = deleteQuestion(c.question, c.name);
        // Streaming the question labels a failure with the case that produced it.
        EXPECT_EQ(first, c.first) << c.question;
        EXPECT_EQ(second, c.second) << c.question;
    }
}

// Fixture on the live screens. It seeds the run folder with players, drives the screens with
// synthetic mouse and key messages, and reads back widgets and the current-player globals.
class PlayerScreensTest : public LiveScreens {
protected:
    // The current player, its name, the earlier-name code page and the language are program-wide,
    // so each test's changes are undone here. Without this, the next test would start with a
    // chosen player or in another language.
    void TearDown() override
    {
        CurrentPlayer = -1;
        CurrentPlayerName[0] = 0;
        setEarlierNameCodePage(1252);
        // The address comparison skips the font reload when the first language is already in use.
        if (&currentLanguage() != &kLanguages[0]) {
            useLanguage(kLanguages[0]);
            loadUiFonts();
        }
        LiveScreens::TearDown();
    }
    // Switching the language alone leaves the previous fonts loaded. Loading the UI fonts
    // afterwards makes captions and typed text use the new language's fonts.
    static void speak(const char* code)
    {
        useLanguage(*findLanguage(code));
        loadUiFonts();
    }
    // "profiles.ini" with these players, read as the start-up does.
    void givePlayers(const std::vector<std::string>& names, int current)
    {
        // For names {"Ann", "Bob"} and current 0 this builds
        // "[main]\r\ncurrent=0\r\n[users]\r\n0=Ann\r\n1=Bob\r\n", the layout the tests later read
        // back after the screens rewrite the file.
        std::string profiles = "[main]\r\ncurrent=" + std::to_string(current) + "\r\n[users]\r\n";
        for (std::size_t i = 0; i < names.size(); ++i)
            profiles += std::to_string(i) + "=" + names[i] + "\r\n";
        folder.write("profiles.ini", profiles);
        // The ini state is released first so that readCurrentPlayer parses the file just written
        // rather than what an earlier call read.
        iniRelease();
        readCurrentPlayer();
    }
    void giveFiles(const std::string& name) const
    {
        // Each player gets four files, each holding the player's name. With three players that
        // makes twelve, so deleting one should leave eight.
        for (const char* suffix : { ".sav", "quest.map", "action.map", "cube.map" })
            folder.write("data/profiles/" + name + suffix, name);
    }
    // The main menu once faded in.
    void showMenu()
    {
        // The 520 ms of frames cover the menu's fade-in before any click is sent.
        Screens->openScreen("mainmenu", true);
        frames(520);
    }
    // The player selection opened from the main menu's name area, in place.
    ProfileMenu& openPlayers()
    {
        // The main menu is reopened only when another screen, or none, is on top. A second call
        // after the panel has slid out reuses the menu as it stands.
        if (!Screens->currentScreen() || std::string_view(current()) != "mainmenu")
            showMenu();
        // The point lies in the main menu's name area. The 1000 ms let the panel finish sliding in
        // before its rows are clicked.
        click(500, 120);
        frames(1000);
        // The cast yields null when the click opened something other than the player selection,
        // which the expectation below reports.
        auto* players = dynamic_cast<ProfileMenu*>(Screens->currentScreen());
        EXPECT_NE(players, nullptr);
        return *players;
    }
    // Left until the panel has gone and the main menu is back.
    void leavePlayers()
    {
        // Escape starts the panel's slide-out, and the frames wait for it to finish.
        key(KEY_ESCAPE);
        frames(1000);
        EXPECT_EQ(current(), "mainmenu");
    }
    // Returns the y at the middle of a visible row. Row 0 holds the new-player entry while the
    // list is unscrolled, and row n holds the n-th listed player. Example: row 2 is PLAYER_ROW_Y
    // plus two and a half row heights.
    static int rowCentreY(int row) { return PLAYER_ROW_Y + PLAYER_ROW_HEIGHT * row + PLAYER_ROW_HEIGHT / 2; }
    void clickRow(int row) { click(PLAYER_ROW_X + PLAYER_ROW_WIDTH / 2, rowCentreY(row)); }
    void doubleClickRow(int row)
    {
        // Sends the four messages a window delivers for a double click: down, up, double-click,
        // up. The button flag goes with each press and 0 with each release.
        const std::intptr_t at = packMousePosition(PLAYER_ROW_X + PLAYER_ROW_WIDTH / 2, rowCentreY(row));
        for (unsigned message : { MSG_LBUTTONDOWN, MSG_LBUTTONUP, MSG_LBUTTONDBLCLK, MSG_LBUTTONUP })
            Screens->handleMessage(message, message == MSG_LBUTTONUP ? 0u : unsigned { MOUSE_LBUTTON }, at);
    }
    void type(const std::string& text)
    {
        // Each byte goes as one MSG_CHAR with no code-page conversion. Reading the bytes as
        // unsigned char keeps those above 127 from becoming negative values.
        for (unsigned char c : text)
            Screens->handleMessage(MSG_CHAR, c, 1);
    }
    // UTF-8 text as the window delivers it.
    void typeText(const std::string& utf8)
    {
        // pushTypedText turns the UTF-8 into the character messages a window would queue for it;
        // they are then handed to the screens in order.
        std::deque<Message> typed;
        pushTypedText(utf8, typed);
        for (const Message& m : typed)
            Screens->handleMessage(m.message, m.wparam, m.lparam);
    }
    Widget& control(const char* name)
    {
        // Only the current screen's children are searched, so the name must belong to the screen
        // on top.
        Widget* found = Screens->currentScreen()->findChild(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    static std::vector<std::string> captions(const ProfileMenu& players)
    {
        std::vector<std::string> all;
        // Starts at 1 to skip entry 0, the new-player entry, leaving only the players' names in
        // list order.
        for (int i = 1; i < players.count(); ++i)
            all.push_back(players.entry(i).text);
        return all;
    }
};

TEST_F(PlayerScreensTest, TheListScrollsOneEntryPerClickAndHidesTheArrowsAtTheEnds)
{
    // Three list lengths are tried so that scrolling is checked with different numbers of entries
    // below the last row.
    for (int playerCount : { 7, 8, 12 }) {
        std::vector<std::string> names;
        for (int i = 0; i < playerCount; ++i)
            names.push_back(std::to_string(i) + "P");
        givePlayers(names, 0);
        // Removing the cached player selection makes the next opening build its list from the
        // profiles just written.
        Screens->deleteChild(screen("profilemenu"));  // read the list anew
        ProfileMenu& players = openPlayers();
        // The list holds the players plus the new-player entry, hence the +1. Hidden is how many
        // entries lie below the last row at the top position; zero or less means everything fits
        // and the down arrow stays hidden.
        const int hidden = playerCount + 1 - PLAYER_ROWS;
        EXPECT_EQ(players.findChild("up")->visible, 0) << playerCount;
        EXPECT_EQ(players.findChild("down")->visible, hidden > 0 ? 1 : 0) << playerCount;
        // Each click on "down" moves the top by exactly one entry, and the up arrow shows as soon
        // as the list has left its start.
        for (int step = 1; step <= hidden; ++step) {
            clickControl("down");
            EXPECT_EQ(players.top(), step) << playerCount;
            EXPECT_EQ(players.findChild("up")->visible, 1) << playerCount;
        }
        EXPECT_EQ(players.findChild("down")->visible, 0) << playerCount << ": at the end";
        // Fully scrolled, the last entry sits exactly on the last visible row, so the list never
        // scrolls past its end.
        EXPECT_EQ(players.entry(players.count() - 1).y, PLAYER_ROW_Y + PLAYER_ROW_HEIGHT * (PLAYER_ROWS - 1))
            << playerCount << ": the last entry on the last row";
        clickControl("down");
        // A further click at the end leaves the top where it was. std::max keeps the expectation
        // at 0 when nothing was hidden.
        EXPECT_EQ(players.top(), std::max(hidden, 0)) << playerCount;
        for (int step = hidden - 1; step >= 0; --step) {
            clickControl("up");
            EXPECT_EQ(players.top(), step) << playerCount;
        }
        EXPECT_EQ(players.findChild("up")->visible, 0) << playerCount << ": at the top";
        EXPECT_EQ(players.findChild("down")->visible, hidden > 0 ? 1 : 0) << playerCount;
        leavePlayers();
    }
}

TEST_F(PlayerScreensTest, AFirstClickSelectsANameAndASecondOneChoosesIt)
{
    givePlayers({ "Ann", "Bob", "Cid" }, 0);
    ProfileMenu& players = openPlayers();
    // Entry indices are one above player indices because of the new-player entry, so current
    // player 0 shows as selection 1.
    EXPECT_EQ(players.selected(), 1) << "the current player";
    // The first click on a row that is not yet selected only moves the selection. The chosen
    // player and the panel's position stay as they were.
    clickRow(2);
    EXPECT_EQ(players.selected(), 2);
    EXPECT_EQ(CurrentPlayer, 0);
    EXPECT_EQ(players.direction(), 0) << "still in place";
    // A click on the already selected row chooses it: player index 1 becomes current, and the
    // choice is written to profiles.ini at once.
    clickRow(2);
    EXPECT_EQ(CurrentPlayer, 1);
    EXPECT_STREQ(CurrentPlayerName, "Bob");
    EXPECT_EQ(iniGetInt("profiles.ini", "main", "current"), 1);
    // After the panel's slide-out, the main menu's name area shows the chosen player.
    frames(1000);
    EXPECT_EQ(current(), "mainmenu");
    EXPECT_STREQ(control("name").text, "Bob");

    openPlayers();
    // A double click chooses row 3, Cid, without a separate selecting click.
    doubleClickRow(3);
    EXPECT_STREQ(CurrentPlayerName, "Cid");
    frames(1000);
    EXPECT_EQ(current(), "mainmenu");
}

TEST_F(PlayerScreensTest, DeleteIsDisabledWhileTheNewPlayerEntryIsSelected)
{
    // Current -1 means no listed player is current, so the selection opens on entry 0, the
    // new-player entry.
    givePlayers({ "Ann" }, -1);
    std::strcpy(CurrentPlayerName, "Guest");  // a name, but none of the list current
    ProfileMenu& players = openPlayers();
    EXPECT_EQ(players.selected(), 0);
    EXPECT_EQ(control("delete").enabled, 0);
    // Clicking the disabled button opens no confirmation.
    clickControl("delete");
    EXPECT_EQ(current(), "profilemenu");

    // Selecting a listed player enables deleting; the flag is read after a frame has run.
    clickRow(1);
    frames(20);
    EXPECT_EQ(control("delete").enabled, 1);
    clickControl("delete");
    EXPECT_EQ(current(), "deletedialog");
}

TEST_F(PlayerScreensTest, EnterInTheDeleteConfirmationDeletesExactlyOnePlayer)
{
    givePlayers({ "Ann", "Bob", "Cid" }, 0);
    // Every player has files, so the count below shows that only Bob's four went.
    for (const char* name : { "Ann", "Bob", "Cid" })
        giveFiles(name);
    ProfileMenu& players = openPlayers();
    clickRow(2);
    clickControl("delete");
    ASSERT_EQ(current(), "deletedialog");
    // The English question has a "|", so the quoted name lands on the dialog's second line.
    EXPECT_STREQ(control("line2").text, "\"Bob\"?");
    key(KEY_RETURN);
    EXPECT_EQ(current(), "profilemenu");
    EXPECT_EQ(captions(players), (std::vector<std::string> { "Ann", "Cid" }));
    // Twelve files less Bob's four leaves eight.
    EXPECT_EQ(folder.list("data/profiles").size(), 8u);
    EXPECT_FALSE(folder.exists("data/profiles/Bob.sav"));
    // The remaining players are renumbered without a gap, Cid moving from 2 to 1, while Ann stays
    // current at index 0.
    EXPECT_EQ(folder.read("profiles.ini"), "[main]\r\ncurrent=0\r\n[users]\r\n0=Ann\r\n1=Cid\r\n");
    frames(100);
    EXPECT_EQ(players.offset(), 0.0f) << "the list stands in place";
    EXPECT_STREQ(CurrentPlayerName, "Ann");

    // Row 2 now holds Cid. Escape in the confirmation leaves the list unchanged.
    clickRow(2);
    clickControl("delete");
    key(KEY_ESCAPE);
    EXPECT_EQ(current(), "profilemenu");
    EXPECT_EQ(captions(players), (std::vector<std::string> { "Ann", "Cid" })) << "Escape declines";
}

TEST_F(PlayerScreensTest, ANameTypedInAnotherCaseSelectsTheListedPlayer)
{
    givePlayers({ "Ann", "Bob" }, 0);
    ProfileMenu& players = openPlayers();
    // Row 0 is the new-player entry; clicking it opens the name entry instead of choosing anyone.
    clickRow(0);
    ASSERT_EQ(current(), "editname");
    // "bOB" differs from "Bob" only in case, so no entry is added. The listed player becomes
    // selected and current under its listed spelling, at player index 1.
    type("bOB");
    key(KEY_RETURN);
    EXPECT_EQ(current(), "profilemenu");
    EXPECT_EQ(captions(players), (std::vector<std::string> { "Ann", "Bob" }));
    EXPECT_EQ(players.selected(), 2);
    EXPECT_STREQ(CurrentPlayerName, "Bob");
    EXPECT_EQ(iniGetInt("profiles.ini", "main", "current"), 1);

    clickRow(0);
    // A name matching no one is appended: Dee becomes entry 3, player index 2, and is chosen. OK
    // acts as Enter does.
    type("Dee");
    clickControl("ok");
    EXPECT_EQ(captions(players), (std::vector<std::string> { "Ann", "Bob", "Dee" }));
    EXPECT_EQ(players.selected(), 3);
    EXPECT_STREQ(CurrentPlayerName, "Dee");
}

// Every character the fonts show is kept, up to the entry's nine; only
// the files named after the player spell the signs out.
TEST_F(PlayerScreensTest, TheNameEntryTakesEveryCharacterTheFontsShow)
{
    struct Case {
        std::string typed;
        const char* text;
    };
    // Control characters such as tab and escape are dropped, so "a\tb\x1b\x81" keeps only "ab".
    // Signs that file names forbid are kept as typed. "abcdefghijk" is cut after its ninth letter
    // to "abcdefghi".
    const Case cases[] = {
        { "J.R. O'Ne", "J.R. O'Ne" }, { "A/b\\c", "A/b\\c" },   { "Jo:*?<>|\"", "Jo:*?<>|\"" },
        { "a\tb\x1b\x81", "ab" },     { "\xC9va \xD7\xF7", "\xC9va \xD7\xF7" }, { "Mary-Jo_2", "Mary-Jo_2" },
        { "abcdefghijk", "abcdefghi" },
    };
    givePlayers({ "Ann" }, 0);
    openPlayers();
    clickRow(0);
    for (const Case& c : cases) {
        // The field is emptied before each case, so the length limit counts only that case's
        // characters.
        control("edit").setText("");
        type(c.typed);
        EXPECT_STREQ(control("edit").text, c.text) << c.typed;
    }
    // A name of spaces alone is refused: Enter leaves the entry open.
    control("edit").setText("   ");
    key(KEY_RETURN);
    EXPECT_EQ(current(), "editname") << "only spaces: no name";
    control("edit").setText("");
    type("J.R. O'Ne");
    key(KEY_RETURN);
    EXPECT_STREQ(CurrentPlayerName, "J.R. O'Ne");
    // The name is saved exactly as typed, as player index 1 after Ann.
    EXPECT_NE(folder.read("profiles.ini").find("1=J.R. O'Ne\r\n"), std::string::npos);
}

// Typed text comes as bytes of the language's code page: a letter the
// language's fonts lack (one of another alphabet, a CJK letter, a
// Ukrainian letter Windows-1251 has but the Russian fonts do not draw) is
// refused, not kept as a blank. The name is kept in UTF-8.
TEST_F(PlayerScreensTest, TheNameEntryRefusesLettersTheLanguagesFontsLack)
{
    struct Case {
        const char* language;
        std::string typed, field, name;
    };
    // For each language, field is the entry's content after typing and name is what is saved. In
    // the Polish case the saved name equals the typed text, so nothing was refused there; in the
    // other two, some typed bytes are missing from the saved name.
    const Case cases[] = {
        { "de", "J\xC3\xBC\xD0\x96rgen\xE6\x9D\x8E", "J\xFCrgen", "J\xC3\xBCrgen" },
        { "ru", "\xD0\x98\xD0\xB2\xD1\x97\xC3\xBC\xD0\xB0\xD0\xBD", "\xC8\xE2\xE0\xED",
          "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD" },
        { "pl", "\xC5\x9Awi\xC4\x85tek\xE2\x84\xA2", "\x8Cwi\xB9tek\x99", "\xC5\x9Awi\xC4\x85tek\xE2\x84\xA2" },
    };
    givePlayers({ "Ann" }, 0);
    openPlayers();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is switched before the entry opens, so typing is converted with that
        // language's code page and checked against its fonts.
        speak(c.language);
        // Row 0 is the new-player entry, so each case adds another player.
        clickRow(0);
        ASSERT_EQ(current(), "editname");
        typeText(c.typed);
        EXPECT_EQ(std::string(control("edit").text), c.field);
        key(KEY_RETURN);
        EXPECT_EQ(current(), "profilemenu");
        EXPECT_EQ(std::string(CurrentPlayerName), c.name);
        EXPECT_NE(folder.read("profiles.ini").find("=" + c.name + "\r\n"), std::string::npos);
    }
}

// A name an earlier build wrote in Windows-1252 is read as such (the game
// starting in English), shown in the fonts of every language (a letter
// they lack as the nearest they have), keeps its saved game, and is
// written back in UTF-8 when the player is chosen.
TEST_F(PlayerScreensTest, AnEarlierBuildsNameIsShownInEveryLanguage)
{
    // The saved game is written under the name as the earlier build stored it, with fifty zero
    // bytes as content.
    folder.write("data/profiles/J\xFCrgen.sav", std::string(50, '\0'));
    givePlayers({ "Ann", "J\xFCrgen" }, 1);
    ASSERT_STREQ(CurrentPlayerName, "J\xC3\xBCrgen");
    // The record is found although the file name on disk keeps the earlier spelling.
    EXPECT_TRUE(PlayerFiles(CurrentPlayerName).hasRecord());
    struct Case {
        const char* language;
        const char* shown;
    };
    for (const Case& c : { Case { "de", "J\xFCrgen" }, Case { "ru", "Jurgen" }, Case { "pl", "J\xFCrgen" } }) {
        SCOPED_TRACE(c.language);
        speak(c.language);
        // Remaking the screens rebuilds their captions with the fonts just loaded; showMenu then
        // opens the main menu anew.
        Screens->remakeScreens();
        showMenu();
        EXPECT_STREQ(control("name").text, c.shown);
        ProfileMenu& players = openPlayers();
        EXPECT_EQ(captions(players), (std::vector<std::string> { "Ann", c.shown }));
        // The confirmation is opened only to read its two lines and is then declined with "no", so
        // no file is touched.
        clickControl("delete");
        // Each language quotes the name its own way.
        EXPECT_NE((std::string(control("line1").text) + control("line2").text).find(c.shown), std::string::npos);
        clickControl("no");
        // Two clicks on row 2 select and then choose the player, which rewrites profiles.ini; the
        // panel slides out over the next 1000 ms.
        clickRow(2);
        clickRow(2);
        EXPECT_EQ(current(), "profilemenu") << "the panel slides out";
        frames(1000);
    }
    EXPECT_EQ(folder.read("profiles.ini"), "[main]\r\ncurrent=1\r\n[users]\r\n0=Ann\r\n1=J\xC3\xBCrgen\r\n");
}

TEST_F(PlayerScreensTest, DeletingTheCurrentPlayerMakesTheMenuAskForANameThatCannotBeCancelled)
{
    givePlayers({ "Ann", "Bob" }, 1);
    giveFiles("Bob");
    openPlayers();
    // With Bob current the selection opens on his row, so delete and yes remove him at once and
    // leave no current name.
    clickControl("delete");
    clickControl("yes");
    EXPECT_STREQ(CurrentPlayerName, "");
    EXPECT_FALSE(folder.exists("data/profiles/Bob.sav"));
    // Leaving the selection with no current player brings up the name entry instead of the main
    // menu.
    key(KEY_ESCAPE);
    frames(1000);
    ASSERT_EQ(current(), "editname");
    // Without a player the entry offers no way out: Cancel is hidden and disabled.
    EXPECT_EQ(control("cancel").visible, 0);
    EXPECT_EQ(control("cancel").enabled, 0);
    key(KEY_ESCAPE);
    EXPECT_EQ(current(), "editname") << "Escape cannot leave either";
    type("Zed");
    key(KEY_RETURN);
    EXPECT_EQ(current(), "mainmenu");
    frames(100);
    EXPECT_STREQ(control("name").text, "Zed");
    // The new name takes index 1, the place Bob had, and becomes current.
    EXPECT_EQ(folder.read("profiles.ini"), "[main]\r\ncurrent=1\r\n[users]\r\n0=Ann\r\n1=Zed\r\n");

    // From the player selection the entry can be left again.
    openPlayers();
    clickRow(0);
    ASSERT_EQ(current(), "editname");
    EXPECT_EQ(control("cancel").visible, 1);
    EXPECT_EQ(control("cancel").enabled, 1);
    // With Cancel shown again, OK's right edge must lie left of Cancel's left edge.
    EXPECT_LT(control("ok").x + control("ok").xs, control("cancel").x) << "OK back beside Cancel";
    key(KEY_ESCAPE);
    EXPECT_EQ(current(), "profilemenu");
}

TEST_F(PlayerScreensTest, AnUnusableNameIsListedButNeverChosen)
{
    givePlayers({ "Ann", "\x01" "Bob" }, 0);
    // This file lies directly in data, not in data/profiles where players' files are kept, so
    // deleting the player must leave it.
    folder.write("data/Bob.sav", "not a player's file");
    ProfileMenu& players = openPlayers();
    EXPECT_EQ(captions(players), (std::vector<std::string> { "Ann", "\x01" "Bob" }));
    // Choosing this name is refused, so the current player stays Ann.
    doubleClickRow(2);
    EXPECT_STREQ(CurrentPlayerName, "Ann");
    EXPECT_EQ(players.direction(), 0) << "the panel stays";
    // Row 2 stays selected after the refused choice, so delete and yes remove that entry from the
    // list.
    clickControl("delete");
    clickControl("yes");
    EXPECT_EQ(captions(players), std::vector<std::string> { "Ann" });
    EXPECT_TRUE(folder.exists("data/Bob.sav"));
}

TEST_F(PlayerScreensTest, TheKeyboardSelectsChoosesAndTabsToTheDialogsButtons)
{
    givePlayers({ "Ann", "Bob", "Cid" }, 0);
    ProfileMenu& players = openPlayers();
    // The selection starts on entry 1, Ann. Two presses of Down reach entry 3, Cid, and a third
    // stays on the last entry.
    key(KEY_DOWN);
    key(KEY_DOWN);
    EXPECT_EQ(players.selected(), 3);
    key(KEY_DOWN);
    EXPECT_EQ(players.selected(), 3) << "the list ends";
    // Tab to "delete", Enter: the confirmation; Tab to "no", Enter declines.
    for (int i = 0; i < 8 && !(players.keyboardHighlight() && std::string_view(players.current->name) == "delete"); ++i)
        key(KEY_TAB);
    // Enter on the focused "delete" opens the confirmation. The Tab loop above stops after eight
    // presses, so it ends even if focus never reaches "delete".
    key(KEY_RETURN);
    ASSERT_EQ(current(), "deletedialog");
    // Two presses of Tab move the dialog's focus onto "no".
    key(KEY_TAB);
    key(KEY_TAB);
    EXPECT_STREQ(Screens->currentScreen()->current->name, "no");
    key(KEY_RETURN);
    EXPECT_EQ(current(), "profilemenu");
    EXPECT_EQ(captions(players).size(), 3u) << "no one deleted";
    // The name entry keeps Left, Right and Space for the name.
    key(KEY_UP);
    // Three presses of Up take the selection from entry 3 back to entry 0, the new-player entry,
    // where Enter opens the name entry.
    key(KEY_UP);
    key(KEY_UP);
    EXPECT_EQ(players.selected(), 0);
    key(KEY_RETURN);
    ASSERT_EQ(current(), "editname");
    // Worked trace: "Do" is typed, then Left puts the cursor between D and o, and "e" gives "Deo".
    // Right returns to the end, the Space key adds nothing because only MSG_CHAR inserts text, and
    // " J" gives "Deo J".
    type("Do");
    key(KEY_LEFT);
    type("e");
    key(KEY_RIGHT);
    key(KEY_SPACE);
    type(" J");
    EXPECT_STREQ(control("edit").text, "Deo J");
    key(KEY_RETURN);
    EXPECT_EQ(current(), "profilemenu");
    EXPECT_STREQ(CurrentPlayerName, "Deo J");
    // Deo was appended as entry 4 and selected. Up moves to Cid at entry 3, and Enter chooses it.
    key(KEY_UP);
    key(KEY_RETURN);
    EXPECT_STREQ(CurrentPlayerName, "Cid") << "Enter chooses the selected name";
}

}  // namespace
