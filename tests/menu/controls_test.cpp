/*
 * Drives menu controls loaded from small ini files: buttons, check boxes, sliders, edit fields,
 * animated statics and their plain fallbacks. Each test writes single-colour pictures into the
 * temporary folder and loads a CountingScreen, which counts the commands its children report and
 * keeps the last sender. It then sends mouse and key messages and reads the widget state or the
 * colour drawn, and that colour tells which picture was used.
 */
#include "menu/button_widget.h"
#include "menu/checkbox_widget.h"
#include "menu/edit_widget.h"
#include "menu/menu_fixture.h"
#include "menu/plain_control.h"
#include "menu/progress_widget.h"
#include "menu/sparkle.h"
#include "menu/ui_fonts.h"
#include "graphics/font.h"
#include "graphics/pixel_format.h"
#include "support/build_folders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

using namespace platform;

namespace {

std::vector<std::pair<int, int>> sparkles;
void recordSparkle(int x, int y) { sparkles.emplace_back(x, y); }

}  // namespace

class Controls : public MenuTest {
protected:
    // Writes the ini as data\menu\c.ini and adds a new CountingScreen to the screen stack. It then
    // loads the screen from that file and makes it active, so messages sent afterwards reach its
    // controls.
    CountingScreen* load(const std::string& contents)
    {
        writeMenu("c", contents);
        auto* screen = new CountingScreen;
        screens().addChild(screen);
        screen->load("data\\menu\\c.ini", "");
        screens().activateScreen(screen);
        return screen;
    }
    // Forty by twenty pictures, one colour each: blue for normal, red for active, green for
    // pressed, white for disabled.
    void buttonPictures()
    {
        writePicture("data/menu/n.tga", 40, 20, 0, 0, 255);
        writePicture("data/menu/a.tga", 40, 20, 255, 0, 0);
        writePicture("data/menu/p.tga", 40, 20, 0, 255, 0);
        writePicture("data/menu/d.tga", 40, 20, 255, 255, 255);
    }
    // Clears to opaque black, which reads back as 0, so a pixel no control covers stays 0.
    std::uint16_t drawnAt(Screen* screen, int px, int py)
    {
        BackBuffer->FillRect(0, 0, 800, 600, 0xFF000000);
        screen->draw(0, 0, BackBuffer);
        return pixel(BackBuffer, px, py);
    }
    static constexpr const char* kButton = "[main]\n0=b\n[b]\ntype=button\nx=100\ny=100\npath=data\\menu\\n.tga\n"
                                           "path_a=data\\menu\\a.tga\npath_p=data\\menu\\p.tga\n";
};

TEST_F(Controls, AClickNeedsPressAndReleaseOnTheSameButton)
{
    buttonPictures();
    CountingScreen* screen = load(kButton);
    Widget* button = screen->findChild("b");
    EXPECT_EQ(button->xs, 40) << "size from the normal picture";
    EXPECT_EQ(drawnAt(screen, 110, 110), rgb565(0, 0, 31));
    // Hovering alone highlights the button and switches it to the red active picture.
    send(MSG_MOUSEMOVE, 110, 110);
    EXPECT_EQ(button->highlighted, 1);
    EXPECT_EQ(drawnAt(screen, 110, 110), rgb565(31, 0, 0));
    send(MSG_LBUTTONDOWN, 110, 110);
    EXPECT_EQ(drawnAt(screen, 110, 110), rgb565(0, 63, 0));
    EXPECT_EQ(screen->commands, 0) << "a button reports on the release";
    send(MSG_LBUTTONUP, 110, 110);
    EXPECT_EQ(screen->commands, 1);
    EXPECT_EQ(screen->last, button);

    // Pressed here but released at (300, 300), off the button: no command is sent, and the press
    // is cleared.
    send(MSG_LBUTTONDOWN, 110, 110);
    send(MSG_MOUSEMOVE, 300, 300);
    send(MSG_LBUTTONUP, 300, 300);
    EXPECT_EQ(screen->commands, 1) << "released elsewhere";
    EXPECT_EQ(button->pressed, 0);
}

// Pictures missing or unreadable: the controls keep the size of the game's
// own pictures, are drawn plainly and still take the mouse and the keys.
TEST_F(Controls, ControlsWhosePicturesCannotBeReadStayControls)
{
    // The button's picture is text, and the checkbox's gone.tga is never written, so both fall
    // back to the plain sizes.
    folder.write("data/menu/n.tga", "not a picture");
    CountingScreen* screen = load("[main]\n0=b\n1=c\n"
                                  "[b]\ntype=button\nx=100\ny=100\nname=Start\npath=data\\menu\\n.tga\n"
                                  "[c]\ntype=checkbox\nx=100\ny=300\npath=data\\menu\\gone.tga\n");
    Widget* button = screen->findChild("b");
    auto* box = dynamic_cast<CheckboxWidget*>(screen->findChild("c"));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(button->xs, PLAIN_BUTTON_WIDTH);
    EXPECT_EQ(button->ys, PLAIN_BUTTON_HEIGHT);
    EXPECT_EQ(box->xs, PLAIN_CHECKBOX_SIZE);
    EXPECT_NE(drawnAt(screen, 102, 102), 0) << "drawn";
    EXPECT_NE(drawnAt(screen, 102, 302), 0) << "drawn";
    // This point is 180 right of and 40 below the button's corner, well beyond a 40 x 20 picture,
    // so it hits only because of the plain button size.
    click(280, 140);
    EXPECT_EQ(screen->commands, 1);
    EXPECT_EQ(screen->last, button);
    click(110, 310);
    EXPECT_EQ(box->checked, 1);
    // Tab puts the highlight on one of the two controls, so the keyboard still reaches them.
    screens().handleMessage(MSG_KEYDOWN, KEY_TAB, 1);
    EXPECT_TRUE(button->highlighted || box->highlighted) << "reached by the keyboard";
}

TEST_F(Controls, ATabStopOfZeroMakesAButtonIgnoreTheMouse)
{
    buttonPictures();
    CountingScreen* screen = load(std::string(kButton) + "btabstop=0\n");
    click(110, 110);
    EXPECT_EQ(screen->findChild("b")->highlighted, 0);
    EXPECT_EQ(screen->commands, 0);
}

TEST_F(Controls, ADisabledButtonIsNotDrawnNorClicked)
{
    buttonPictures();
    CountingScreen* screen = load(kButton);
    screen->findChild("b")->enabled = 0;
    EXPECT_EQ(drawnAt(screen, 110, 110), 0);
    click(110, 110);
    EXPECT_EQ(screen->commands, 0);
}

TEST_F(Controls, ACheckBoxReportsOnThePressAndShowsItsState)
{
    buttonPictures();
    // value=1 starts the box checked, and a checked box shows the green pressed picture.
    CountingScreen* screen = load("[main]\n0=c\n[c]\ntype=checkbox\nx=100\ny=100\npath=data\\menu\\n.tga\n"
                                  "path_a=data\\menu\\a.tga\npath_p=data\\menu\\p.tga\npath_d=data\\menu\\d.tga\n"
                                  "value=1\n");
    auto* box = static_cast<CheckboxWidget*>(screen->findChild("c"));
    EXPECT_EQ(box->checked, 1);
    EXPECT_EQ(drawnAt(screen, 110, 110), rgb565(0, 63, 0));
    // Unlike a button, a check box toggles and reports on the press. The release adds no command
    // and only clears pressed.
    send(MSG_LBUTTONDOWN, 110, 110);
    EXPECT_EQ(screen->commands, 1);
    EXPECT_EQ(box->checked, 0);
    EXPECT_EQ(drawnAt(screen, 110, 110), rgb565(31, 0, 0));
    send(MSG_LBUTTONUP, 110, 110);
    EXPECT_EQ(screen->commands, 1);
    EXPECT_EQ(box->pressed, 0);
    box->enabled = 0;
    EXPECT_EQ(drawnAt(screen, 110, 110), rgb565(31, 63, 31)) << "the disabled picture";
}

TEST_F(Controls, SliderValueRules)
{
    writePicture("data/menu/l.tga", 200, 10, 255, 0, 0);
    writePicture("data/menu/r.tga", 200, 10, 0, 0, 255);
    writePicture("data/menu/k.tga", 10, 10, 0, 255, 0);
    // A 10 x 10 knob on a 200-wide track from x 100. The widget reaches half a knob past each end,
    // so x is 95 and xs is 210. Without a value key, the value starts at 0.4.
    CountingScreen* screen = load("[main]\n0=s\n[s]\ntype=progress\nx=100\ny=100\npath=data\\menu\\k.tga\n"
                                  "leftpath=data\\menu\\l.tga\nrightpath=data\\menu\\r.tga\n");
    auto* slider = static_cast<ProgressWidget*>(screen->findChild("s"));
    EXPECT_EQ(slider->trackLeft, 100);
    EXPECT_EQ(slider->trackWidth, 200);
    EXPECT_EQ(slider->x, 95);
    EXPECT_EQ(slider->xs, 210);
    EXPECT_FLOAT_EQ(slider->value, 0.4f);

    // (200 - 100) / 200 = 0.5, and the grab itself reports one command.
    send(MSG_LBUTTONDOWN, 200, 105);
    EXPECT_FLOAT_EQ(slider->value, 0.5f);
    EXPECT_EQ(screen->commands, 1) << "grabbing reports";
    send(MSG_MOUSEMOVE, 101, 105);
    EXPECT_FLOAT_EQ(slider->value, 0.0f) << "0.005 becomes 0";
    send(MSG_MOUSEMOVE, 500, 300);
    EXPECT_FLOAT_EQ(slider->value, 1.0f);
    EXPECT_EQ(slider->highlighted, 1) << "dragging keeps the slider";
    send(MSG_LBUTTONUP, 500, 300);
    EXPECT_EQ(slider->pressed, 0);

    // At 0.25 the fill ends at 100 + 0.25 * 200 = 150. The left picture shows before that point,
    // the right one after it, and the knob is centred on it.
    slider->setValue(0.25f);
    EXPECT_EQ(drawnAt(screen, 120, 101), rgb565(31, 0, 0)) << "filled part";
    EXPECT_EQ(drawnAt(screen, 200, 101), rgb565(0, 0, 31)) << "empty part";
    EXPECT_EQ(drawnAt(screen, 150, 105), rgb565(0, 63, 0)) << "knob at the fill";
}

TEST_F(Controls, ASliderWithoutTrackIsNeverGrabbed)
{
    writePicture("data/menu/k.tga", 10, 10, 0, 255, 0);
    CountingScreen* screen = load("[main]\n0=s\n[s]\ntype=progress\nx=100\ny=100\npath=data\\menu\\k.tga\n");
    auto* slider = static_cast<ProgressWidget*>(screen->findChild("s"));
    // Without left and right pictures the track is zero wide, so a press on the knob neither grabs
    // it nor moves the value from 0.4.
    EXPECT_EQ(slider->trackWidth, 0);
    send(MSG_LBUTTONDOWN, 101, 105);
    EXPECT_EQ(slider->pressed, 0);
    EXPECT_EQ(screen->commands, 0);
    EXPECT_FLOAT_EQ(slider->value, 0.4f);
}

TEST_F(Controls, EditKeysAndLimits)
{
    CountingScreen* screen = load("[main]\n0=e\n[e]\ntype=edit\nx=10\ny=10\nxs=100\nys=20\n");
    auto* edit = static_cast<EditWidget*>(screen->findChild("e"));
    EXPECT_EQ(edit->toggleSound, nullptr);
    EXPECT_EQ(edit->keyDown(KEY_BACK, 0), 0) << "Backspace at 0 is not used";
    // Ten characters are typed into a field that keeps nine, so the last one is dropped.
    for (char c : std::string("abcdefghij"))
        edit->charInput(static_cast<unsigned char>(c), 0);
    EXPECT_STREQ(edit->text, "abcdefghi") << "nine characters at most";
    EXPECT_EQ(edit->keyDown(KEY_DELETE, 0), 0) << "Delete at the end is not used";
    // keyDown returns 1 when it uses a key: Home moves the caret to 0, and Delete then removes the
    // 'a' after it.
    EXPECT_EQ(edit->keyDown(KEY_HOME, 0), 1);
    EXPECT_EQ(edit->keyDown(KEY_DELETE, 0), 1);
    EXPECT_STREQ(edit->text, "bcdefghi");
    EXPECT_EQ(edit->charInput(9, 0), 0) << "control characters are refused";
    EXPECT_EQ(edit->charInput('X', 0), 1);
    EXPECT_STREQ(edit->text, "Xbcdefghi");
    EXPECT_EQ(edit->caret, 1);
    edit->keyDown(KEY_LEFT, 0);
    edit->keyDown(KEY_LEFT, 0);
    EXPECT_EQ(edit->caret, 0);
    edit->keyDown(KEY_END, 0);
    edit->keyDown(KEY_RIGHT, 0);
    EXPECT_EQ(edit->caret, 9);
    edit->keyDown(KEY_BACK, 0);
    EXPECT_STREQ(edit->text, "Xbcdefgh");
    // Letters reach the field only through charInput, so keyDown leaves them unused.
    EXPECT_EQ(edit->keyDown('A', 0), 0);
    edit->setText("ab");
    EXPECT_EQ(edit->caret, 2);
}

TEST_F(Controls, AStaticStripRunsThroughItsFramesFromActivation)
{
    // Each frame is two rows of 8 pixels. The bytes go blue, green, red as TGA stores them, so
    // frames 0 to 3 show blue, green, red and blue.
    std::vector<unsigned char> pixels;
    const unsigned char bands[4] = { 255, 0, 0, 255 };
    for (int frame = 0; frame < 4; ++frame)
        for (int i = 0; i < 8 * 2; ++i)
            pixels.insert(pixels.end(), { bands[frame], static_cast<unsigned char>(frame == 1 ? 255 : 0),
                                          static_cast<unsigned char>(frame == 2 ? 255 : 0) });
    folder.writeBytes("data/menu/strip.tga", tgaFile(8, 8, 24, true, pixels));
    CountingScreen* screen = load("[main]\n0=s\n[s]\ntype=static\npath=data\\menu\\strip.tga\nlength=4\nperiod=1000\n");
    Widget* strip = screen->findChild("s");
    // The frame height is 8 rows / length 4 = 2.
    EXPECT_EQ(strip->ys, 2);
    EXPECT_EQ(strip->tabStop, 0);
    std::vector<std::uint16_t> shown;
    // A period of 1000 over 4 frames gives 250 ms a frame, and at 1000 the strip is back at frame
    // 0.
    for (int t : { 0, 250, 500, 750, 1000 }) {
        strip->time = t;
        shown.push_back(drawnAt(screen, 1, 1));
    }
    EXPECT_EQ(shown, (std::vector<std::uint16_t> { rgb565(0, 0, 31), rgb565(0, 63, 0), rgb565(31, 0, 0),
                                                    rgb565(0, 0, 31), rgb565(0, 0, 31) }));
}

TEST_F(Controls, ADelayedStaticSparklesInItsLastTwentyMilliseconds)
{
    writePicture("data/menu/s.tga", 10, 10, 255, 255, 255);
    CountingScreen* screen = load("[main]\n0=s\n[s]\ntype=static\nx=30\ny=40\npath=data\\menu\\s.tga\nphase=100\n");
    sparkles.clear();
    // Twenty 10 ms updates cover 0 to 200 ms. The sparkle spot (30, 45) is the picture's left edge
    // at its vertical middle, 40 + 10 / 2.
    spawnSparkle = recordSparkle;
    for (int t = 0; t < 200; t += 10)
        screen->update(10);
    spawnSparkle = nullptr;
    EXPECT_EQ(sparkles, (std::vector<std::pair<int, int>> { { 30, 45 }, { 30, 45 } })) << "at 80 and 90 ms";
}

// The caret of an edit field in the game's own static font.
TEST_F(Controls, TheCaretBlinksAfterTheTextOnlyWhileTheFieldIsHighlighted)
{
    namespace fs = std::filesystem;
    // The game's fonts are copied into the temporary folder before loadUiFonts runs.
    fs::create_directories(fs::path(folder.path()) / "data" / "fonts");
    fs::copy(fs::path(build_folders::runFolder) / "data" / "fonts", fs::path(folder.path()) / "data" / "fonts");
    struct ForgetFonts {
        ~ForgetFonts() { MenuFont = StaticFont = DarkFont = HelpFont = ComboFont = nullptr; }
    } forget;  // the display closes with the test
    loadUiFonts();
    ASSERT_NE(StaticFont, nullptr);
    CountingScreen* screen = load("[main]\n0=e\n[e]\ntype=edit\nx=100\ny=100\nxs=200\nys=40\n");
    auto* edit = static_cast<EditWidget*>(screen->findChild("e"));
    edit->setText("Ab");
    // The caret sits one pixel past the text's StaticFont width, counted from the field's x of
    // 100. Row 120 lies inside the 40-high field at y 100.
    const int caretX = 100 + TextWidth(StaticFont, "Ab", 2) + 1;
    const auto caretColour = static_cast<std::uint16_t>(colorToScreen(EDIT_CARET_COLOUR));
    struct Case {
        bool highlighted;
        int time;
        bool shown;
    };
    // While highlighted, the caret shows at 512 and 1023 but not at 100 or 1024. Without the
    // highlight it does not show.
    for (const Case& c : { Case { true, 512, true }, Case { true, 1023, true }, Case { true, 1024, false },
                           Case { true, 100, false }, Case { false, 512, false } }) {
        edit->highlighted = c.highlighted;
        edit->time = c.time;
        EXPECT_EQ(drawnAt(screen, caretX, 120) == caretColour, c.shown) << "time " << c.time;
    }
    edit->pressed = 1;
    edit->highlighted = 0;
    edit->time = 600;
    EXPECT_EQ(drawnAt(screen, caretX, 120), caretColour) << "pressed shows the caret too";
}
