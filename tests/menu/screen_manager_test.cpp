/*
 * Tests of the screen manager built on the MenuTest fixture. Each test writes a menu ini with
 * writeMenu, opens it by name with openScreen, and then checks one of these: the loaded widget
 * tree, dialog chaining, mouse and keyboard messages passed through send, sprite cursor drawing,
 * or the quit result of update. A screen opened by name stays registered, so opening the same name
 * again in any letter case returns the same object. The second argument of openScreen decides
 * whether the opened screen becomes current: false leaves current null, true makes it current.
 */
#include "menu/checkbox_widget.h"
#include "menu/menu_fixture.h"
#include "menu/typed_word.h"

#include <gtest/gtest.h>

using namespace platform;

class Screens : public MenuTest {};

TEST_F(Screens, TheLoaderSkipsUnknownTypesAndStopsAtAGap)
{
    // Children are the numbered keys under [main]. [combo] has an unknown type and [none] has no
    // type, so both are skipped. Key 5 is absent, so loading stops before 6=c. The main x=10 plus
    // [a]'s x=1 gives the child an x of 11.
    writeMenu("m", "[main]\nx=10\ny=20\n0=a\n1=combo\n2=none\n3=a\n4=b\n6=c\n"
                   "[a]\ntype=button\nname=first\nx=1\n[combo]\ntype=combo\n[none]\n[b]\ntype=static\n[c]\ntype=static\n");
    Screen* screen = screens().openScreen("m", false);
    ASSERT_NE(screen, nullptr);
    int count = 0;
    for (Widget* child = screen->firstChild; child; child = child->next)
        ++count;
    // The children are linked newest first: b, then the a from key 3, then the a from key 0.
    EXPECT_EQ(count, 3) << "a, a again and b; c lies after the gap";
    // findChild walks from the head, so it reaches the a from key 3 before the a from key 0.
    EXPECT_EQ(screen->findChild("a"), screen->firstChild->next) << "the later of two same names";
    EXPECT_EQ(screen->findChild("a")->x, 11);
    EXPECT_EQ(screen->findChild("c"), nullptr);
    // Opening with false loads the screen without making it current.
    EXPECT_EQ(screens().current, nullptr);
}

TEST_F(Screens, PromptLabelsNamingThemselvesOrEachOtherEnd)
{
    // The prompts form loops: a names itself, b names c, and c names b back.
    writeMenu("m", "[main]\n0=a\n1=b\n[a]\ntype=button\nprompt=a\n[b]\ntype=button\nprompt=c\n[c]\nprompt=b\n");
    Screen* screen = screens().openScreen("m", true);
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(static_cast<ButtonWidget*>(screen->findChild("a"))->prompt, nullptr);
    // Drawing must finish even though b and c refer to each other.
    screen->draw(0, 0, BackBuffer);
}

TEST_F(Screens, MissingFilesAndUnknownNamesGiveScreensThatStayRegistered)
{
    // A name with no menu file still yields an empty screen under that name.
    Screen* ghost = screens().openScreen("nosuchscreen", true);
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->firstChild, nullptr);
    EXPECT_STREQ(ghost->name, "nosuchscreen");
    // The lookup ignores case, so this returns the same registered screen.
    EXPECT_EQ(screens().openScreen("NoSuchScreen", false), ghost);
    // Only an empty name gives nullptr, and that failed open leaves the current screen unchanged.
    EXPECT_EQ(screens().openScreen("", true), nullptr);
    EXPECT_EQ(screens().currentScreen(), ghost);
}

TEST_F(Screens, ReopeningTheCurrentScreenRestartsItsPhases)
{
    writeMenu("m", "[main]\n0=s\n[s]\ntype=static\nphase=100\n");
    Screen* screen = screens().openScreen("m", true);
    // update(60) advances the static's time to 60, and reopening the current screen sets it back
    // to 0.
    screens().update(60);
    EXPECT_EQ(screen->findChild("s")->time, 60);
    screens().openScreen("m", true);
    EXPECT_EQ(screen->findChild("s")->time, 0);
}

TEST_F(Screens, ADialogOverADialogReturnsToIt)
{
    // This is an 800x600 red picture. In the 5-6-5 pixel format, full red reads as rgb565(31, 0,
    // 0).
    writePicture("data/menu/red.tga", 800, 600, 255, 0, 0);
    writeMenu("base", "[main]\n0=bg\n[bg]\ntype=static\npath=data\\menu\\red.tga\n");
    writeMenu("first", "[main]\n");
    writeMenu("second", "[main]\n");
    Screen* base = screens().openScreen("base", true);
    Screen* first = screens().openDialog("first");
    ASSERT_NE(first->background, nullptr);
    // The dialog's background is a copy of what lay beneath, so a pixel from the red base shows
    // through.
    EXPECT_EQ(pixel(first->background, 400, 300), rgb565(31, 0, 0)) << "a snapshot of the screen beneath";
    EXPECT_EQ(first->returnScreen, base);
    Screen* second = screens().openDialog("second");
    EXPECT_EQ(second->returnScreen, first);
    // The second dialog's snapshot is taken over the first dialog, and it still shows red.
    EXPECT_EQ(pixel(second->background, 400, 300), rgb565(31, 0, 0)) << "the first dialog with its snapshot";

    // closeDialog makes returnScreen current again and clears both background and returnScreen.
    second->closeDialog();
    EXPECT_EQ(screens().currentScreen(), first);
    EXPECT_EQ(second->background, nullptr);
    EXPECT_EQ(second->returnScreen, nullptr);
    first->closeDialog();
    EXPECT_EQ(screens().currentScreen(), base);
    // base has no returnScreen, so closing it changes nothing.
    base->closeDialog();
    EXPECT_EQ(screens().currentScreen(), base) << "a screen that is no dialog stays";
}

TEST_F(Screens, ActivateTakesOnlyItsOwnScreens)
{
    Screen stranger;
    Screen* mine = screens().openScreen("x", false);
    // A screen that the manager did not create is refused with nullptr and does not become
    // current.
    EXPECT_EQ(screens().activateScreen(&stranger), nullptr);
    EXPECT_EQ(screens().activateScreen(mine), mine);
    EXPECT_EQ(screens().current, mine);
}

TEST_F(Screens, ADoubleClickGivesASecondPressWithoutARelease)
{
    writePicture("data/menu/n.tga", 20, 20, 0, 0, 255);
    // The checkbox covers 10..30 on both axes from its 20x20 picture, so the point 15,15 lies
    // inside.
    writeMenu("m", "[main]\n0=c\n[c]\ntype=checkbox\nx=10\ny=10\npath=data\\menu\\n.tga\n");
    Screen* screen = screens().openScreen("m", true);
    auto* box = static_cast<CheckboxWidget*>(screen->findChild("c"));
    // A left press toggles checked from 0 to 1 and records the held button.
    send(MSG_LBUTTONDOWN, 15, 15);
    EXPECT_EQ(box->checked, 1);
    EXPECT_EQ(screens().leftButtonDown, 1);
    send(MSG_LBUTTONUP, 15, 15);
    EXPECT_EQ(screens().leftButtonDown, 0);
    // The double click toggles checked back to 0 and leaves pressed set, with no button-up in
    // between.
    send(MSG_LBUTTONDBLCLK, 15, 15);
    EXPECT_EQ(box->checked, 0);
    EXPECT_EQ(box->pressed, 1);
    // The right button updates rightButtonDown and the mouse position but does not toggle the box.
    send(MSG_RBUTTONDOWN, 15, 15);
    EXPECT_EQ(screens().rightButtonDown, 1);
    EXPECT_EQ(box->checked, 0) << "the right button is no click";
    EXPECT_EQ(screens().mouseX, 15);
    EXPECT_EQ(screens().mouseY, 15);
}

TEST_F(Screens, TypedWordsMatchTheEndOfTheBufferInAnyCase)
{
    clearTypedWord();
    // On an empty buffer nothing matches, not even an empty word.
    EXPECT_FALSE(typedWord(""));
    EXPECT_FALSE(typedWord("a"));
    for (char c : std::string("xxMaGi"))
        send(MSG_CHAR, 0, 0, static_cast<unsigned char>(c));
    // "xxMaGi" ends one letter short of "magic".
    EXPECT_FALSE(typedWord("magic"));
    send(MSG_CHAR, 0, 0, 'C');
    // The final 'C' completes the match, and letter case is ignored.
    EXPECT_TRUE(typedWord("magic"));
    send(MSG_CHAR, 0, 0, 'x');
    EXPECT_FALSE(typedWord("magic"));
    // After 40 pushes, only the last 31 characters count: a word of 31 z matches and one of 32
    // does not.
    for (int i = 0; i < 40; ++i)
        pushTypedChar('z');
    EXPECT_TRUE(typedWord(std::string(31, 'z').c_str()));
    EXPECT_FALSE(typedWord(std::string(32, 'z').c_str()));
}

TEST_F(Screens, TheSpriteCursorIsDrawnOnlyInsideTheWindowAndNotWithTheSystemCursor)
{
    writePicture("data/custom_cursor.tga", 40, 40, 0, 255, 0);
    ScreenManager& m = screens();
    // The first two values are subtracted from the mouse position. With the mouse at 100,100 the
    // sprite starts at 100 - 19 = 81, so 81,81 is coloured and 80,80 stays black.
    m.cursors[0] = { 19, 19, graphLoadSprite("data\\custom_cursor.tga", nullptr, 0) };
    ASSERT_GT(m.cursors[0].picture->nWidth, 0);
    // The variable is static so that the capture-free lambda below can read it.
    static bool inside = true;
    m.cursorInWindow = [] { return inside; };
    m.openScreen("x", true);
    send(MSG_MOUSEMOVE, 100, 100);
    auto drawn = [&] {
        m.update(20);
        // The back buffer is cleared to black before each draw, so the pixel test sees only this
        // frame's cursor.
        BackBuffer->FillRect(0, 0, 800, 600, 0xFF000000);
        m.draw(0, 0, BackBuffer);
        return pixel(BackBuffer, 81, 81) != 0 && pixel(BackBuffer, 80, 80) == 0;
    };
    EXPECT_TRUE(drawn());
    inside = false;
    EXPECT_FALSE(drawn());
    inside = true;
    // With customCursor off the sprite is not drawn even inside the window.
    m.customCursor = false;
    EXPECT_FALSE(drawn());
}

TEST_F(Screens, AQuitRequestEndsTheNextUpdate)
{
    screens().openScreen("x", true);
    // update returns 0 while running and 1 on the first update after requestQuit.
    EXPECT_EQ(screens().update(20), 0);
    screens().requestQuit();
    EXPECT_EQ(screens().update(20), 1);
}
