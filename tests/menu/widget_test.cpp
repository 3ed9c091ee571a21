/*
 * Tests of the Widget base: the child list (new children at the head, drawn from tail to head),
 * case-blind name lookup, hit testing, comma-grouped numbers and cut captions. Also ini loading,
 * where a child's x and y are added to its parent's, and screens opened through the MenuTest
 * fixture. Those screen tests check extreme values kept in range, a highlight change redrawn onto
 * the screen canvas, and a phase that hides a static until its time comes.
 */
#include "menu/static_widget.h"
#include "menu/menu_fixture.h"

#include "foundation/ini.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records the order in which the widgets are drawn.
class Probe : public Widget {
public:
    // Probe keeps a reference to the log, so the vector must outlive every Probe that writes to
    // it.
    explicit Probe(std::vector<Probe*>& log) : log_(log) {}
    // Probe ignores the position and sprite and only records that it was drawn.
    void draw(int, int, Sprite*) override { log_.push_back(this); }

private:
    std::vector<Probe*>& log_;
};

}  // namespace

TEST(WidgetTree, NewChildrenGoToTheHeadAndScreensDrawTailToHead)
{
    std::vector<Probe*> drawn;
    Screen screen;
    auto* first = new Probe(drawn);
    auto* second = new Probe(drawn);
    auto* third = new Probe(drawn);
    for (Widget* child : { static_cast<Widget*>(first), static_cast<Widget*>(second), static_cast<Widget*>(third) })
        screen.addChild(child);
    EXPECT_EQ(screen.firstChild, third);
    EXPECT_EQ(screen.lastChild, first);
    EXPECT_EQ(third->parent, &screen);
    // The screen draws from lastChild back to firstChild, so the oldest child comes first. A null
    // sprite is harmless here because Probe never uses it.
    screen.draw(0, 0, nullptr);
    EXPECT_EQ(drawn, (std::vector<Probe*> { first, second, third }));

    // unlinkChild joins the neighbours and clears parent without deleting, so the widget can be
    // added again.
    screen.unlinkChild(second);
    EXPECT_EQ(first->prev, third);
    EXPECT_EQ(third->next, first);
    EXPECT_EQ(second->parent, nullptr);
    screen.addChild(second);
    // After second is re-added at the head, the list is second, third, first. Deleting first makes
    // third the tail.
    screen.deleteChild(first);
    EXPECT_EQ(screen.lastChild, third);
}

TEST(WidgetTree, FindChildIgnoresCaseAndPrefersTheNewest)
{
    Widget root;
    auto* older = new Widget;
    auto* newer = new Widget;
    copyText(older->name, "Start");
    copyText(newer->name, "start");
    root.addChild(older);
    root.addChild(newer);
    // Both names match "START". The newer widget sits at the head, so it is found first.
    EXPECT_EQ(root.findChild("START"), newer);
    EXPECT_EQ(root.findChild("stop"), nullptr);
}

TEST(WidgetHitTest, BordersOnTheLeftAndTopDoNotCount)
{
    Widget w;
    w.x = 10;
    w.y = 20;
    w.xs = 30;
    w.ys = 40;
    struct Case {
        int x, y;
        bool hit;
    } cases[] = { { 10, 30, false }, { 11, 30, true },  { 20, 20, false }, { 20, 21, true },
                  { 39, 59, true },  { 40, 30, false }, { 20, 60, false } };
    for (const Case& c : cases)
        EXPECT_EQ(w.hitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
    Widget empty;
    // A widget with zero size contains no point.
    EXPECT_FALSE(empty.hitTest(0, 0));
}

TEST(WidgetNumber, GroupsOfThreeDigits)
{
    struct Case {
        int value;
        const char* text;
    } cases[] = { { 0, "0" },         { 999, "999" },           { 1000, "1,000" },          { 1005, "1,005" },
                  { 999999, "999,999" }, { 1000000, "1,000,000" }, { 1234567, "1,234,567" } };
    Widget w;
    for (const Case& c : cases) {
        w.setNumber(c.value);
        EXPECT_STREQ(w.text, c.text);
    }
}

TEST(WidgetText, ACaptionLongerThanItsBufferIsCut)
{
    Widget w;
    const std::string longText(1000, 'a');
    w.setText(longText.c_str());
    // One byte of the buffer is left for the terminator, so WIDGET_TEXT_SIZE - 1 characters
    // remain.
    EXPECT_EQ(std::string(w.text), std::string(WIDGET_TEXT_SIZE - 1, 'a'));
}

class WidgetLoad : public MenuTest {};

TEST_F(WidgetLoad, CommonKeysArePlacedWithinTheParent)
{
    folder.write("w.ini", "[ok]\nx=5\ny=6\nxs=7\nys=8\nxalign=-1\nyalign=1\nname=Hello\nbnotstatic=1\nphase=300\n"
                          "btabstop=0\n[plain]\n");
    Widget parent;
    parent.x = 100;
    parent.y = 200;
    auto* child = new Widget;
    // The child is linked before load, so its parent's position is added: 100 + 5 = 105 and 200 +
    // 6 = 206.
    parent.addChild(child);
    child->load("w.ini", "ok");
    // The section name becomes the widget name, while the name key fills text.
    EXPECT_STREQ(child->name, "ok");
    EXPECT_EQ(child->x, 105);
    EXPECT_EQ(child->y, 206);
    EXPECT_EQ(child->xs, 7);
    EXPECT_EQ(child->ys, 8);
    EXPECT_EQ(child->xalign, -1);
    EXPECT_EQ(child->yalign, 1);
    EXPECT_STREQ(child->text, "Hello");
    EXPECT_EQ(child->bnotstatic, 1);
    EXPECT_EQ(child->phase, 300);
    EXPECT_EQ(child->tabStop, 0);

    auto* plain = new Widget;
    parent.addChild(plain);
    plain->load("w.ini", "plain");
    // [plain] has no keys at all, so every field keeps its constructor default.
    EXPECT_EQ(plain->tabStop, 1) << "a missing btabstop keeps the default";
}

// Hand-edited extremes stay within ranges whose sums cannot overflow, and
// a screen of such controls draws and updates (clean under the sanitizers).
TEST_F(WidgetLoad, ExtremeNumbersAreKeptWithinRange)
{
    writePicture("data/menu/p.tga", 4, 4, 255, 0, 0);
    // The main section's x of 2147483647 is clamped to INI_MAX_COORDINATE, and its xs of -5
    // becomes 0.
    writeMenu("odd", "[main]\nx=2147483647\ny=-2147483648\nxs=-5\nys=99999999999\n0=a\n1=b\n"
                     "[a]\ntype=static\npath=data\\menu\\p.tga\nx=2147483647\ny=2147483647\nxs=-1\n"
                     "ys=2147483647\nphase=-2147483648\nlength=2147483647\nperiod=-1\nname=t\nxalign=9\n"
                     "[b]\ntype=button\npath=data\\menu\\p.tga\nx=-2147483648\nphase=2147483647\n");
    Screen* screen = screens().openScreen("odd", true);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->x, INI_MAX_COORDINATE);
    EXPECT_EQ(screen->xs, 0);
    const Widget* a = screen->findChild("a");
    ASSERT_NE(a, nullptr);
    // The child's own x is clamped and then added to the parent's clamped x, giving twice the
    // limit without overflow.
    EXPECT_EQ(a->x, 2 * INI_MAX_COORDINATE);
    EXPECT_EQ(a->xs, 4) << "below 0 is 0, which is the picture's width";
    // xalign=9 is clamped to 1.
    EXPECT_EQ(a->xalign, 1);
    // The phase of -2147483648 is clamped to -INI_MAX_TIME.
    EXPECT_EQ(a->phase, -INI_MAX_TIME);
    // Updating, drawing, rendering and clicking with these values checks that their sums stay in
    // range while they run.
    for (int i = 0; i < 3; ++i)
        screens().update(20);
    screens().draw(0, 0, BackBuffer);
    screen->renderStatic(1);
    click(10, 10);
}

TEST_F(WidgetLoad, HighlightOffClearsPressedAndRerendersTheCanvas)
{
    writePicture("data/menu/b.tga", 20, 10, 0, 0, 255);
    writePicture("data/menu/b_a.tga", 20, 10, 255, 0, 0);
    writeMenu("m", "[main]\n0=b\n[b]\ntype=button\nx=10\ny=10\npath=data\\menu\\b.tga\npath_a=data\\menu\\b_a.tga\n");
    Screen* screen = screens().openScreen("m", true);
    Widget* button = screen->findChild("b");
    ASSERT_NE(button, nullptr);
    // pressed is set by hand so the test can see that turning the highlight on keeps it and
    // turning it off clears it.
    button->pressed = 1;
    button->setHighlight(true);
    ASSERT_NE(screen->canvas, nullptr);
    // path_a is the red picture, and setHighlight(true) redraws it onto the screen canvas at once.
    EXPECT_EQ(pixel(screen->canvas, 15, 15), rgb565(31, 0, 0)) << "the canvas shows the new highlight";
    EXPECT_EQ(button->pressed, 1);
    button->setHighlight(false);
    EXPECT_EQ(button->pressed, 0);
    // Turning the highlight off restores the blue normal picture on the canvas.
    EXPECT_EQ(pixel(screen->canvas, 15, 15), rgb565(0, 0, 31));
}

TEST_F(WidgetLoad, APhaseHidesAStaticUntilItsTimeAndAgainOnEveryActivation)
{
    writePicture("data/menu/s.tga", 10, 10, 255, 255, 255);
    writeMenu("m", "[main]\n0=s\n[s]\ntype=static\npath=data\\menu\\s.tga\nphase=1000\n");
    Screen* screen = screens().openScreen("m", true);
    auto seen = [&] {
        BackBuffer->FillRect(0, 0, 800, 600, 0xFF000000);
        screen->draw(0, 0, BackBuffer);
        return pixel(BackBuffer, 5, 5) != 0;
    };
    EXPECT_FALSE(seen());
    // 49 steps of 20 make 980, still short of phase=1000.
    for (int t = 0; t < 980; t += 20)
        screen->update(20);
    EXPECT_FALSE(seen());
    // The 50th step reaches 1000, and the static appears.
    screen->update(20);
    EXPECT_TRUE(seen());
    // Reopening the current screen restarts its time, so the static hides again.
    screens().openScreen("m", true);
    EXPECT_FALSE(seen());
}
