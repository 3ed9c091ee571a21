/*
 * Builds a screen from its menu file, one child for each section listed under "main" with a known
 * type. It routes drawing, updates and input to those children. Children are drawn from last to
 * first, so the first lies on top, and hit tests search from the first. One child at a time is
 * current: the mouse picks it by hit test, the keyboard moves it along reachable controls sorted
 * by position, and keys the navigation does not take go to it.
 */
#include "menu/screen.h"

#include "foundation/binary_fields.h"
#include "foundation/ini.h"
#include "graphics/graph.h"
#include "menu/button_widget.h"
#include "menu/checkbox_widget.h"
#include "menu/edit_widget.h"
#include "menu/progress_widget.h"
#include "menu/screen_manager.h"
#include "menu/static_widget.h"
#include "platform/messages.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Bounds the numbered keys read from "main"; reading stops earlier at the first missing key.
constexpr int kMaxChildren = 1000;

// A control the keyboard can reach: a button, check box or slider that
// can be highlighted, is enabled, visible, has appeared and has a size.
bool reachable(Widget& child)
{
    return dynamic_cast<ButtonWidget*>(&child) && child.tabStop && child.enabled && child.visible &&
           child.phaseReached() && child.xs > 0 && child.ys > 0;
}

// The reachable controls in screen order: top to bottom, left to right.
std::vector<Widget*> keyboardOrder(const Widget& screen)
{
    std::vector<Widget*> order;
    for (Widget* child = screen.lastChild; child; child = child->prev)
        if (reachable(*child))
            order.push_back(child);
    // Stable, so controls at the same spot keep their child-list order, last child first.
    std::stable_sort(order.begin(), order.end(),
                     [](const Widget* a, const Widget* b) { return a->y != b->y ? a->y < b->y : a->x < b->x; });
    return order;
}

// "dir\\name.ini" -> "name": from after the last backslash, the last four
// characters dropped.
std::string baseName(const char* file)
{
    const char* slash = std::strrchr(file, '\\');
    const std::string tail = slash ? slash + 1 : file;
    // A tail of four characters or fewer gives an empty name.
    return tail.size() > 4 ? tail.substr(0, tail.size() - 4) : std::string();
}

}  // namespace

std::string menuFileName(std::string_view name) { return "data\\menu\\" + std::string(name) + ".ini"; }

Widget* createControl(const char* type)
{
    std::unique_ptr<Widget> control;
    if (sameTextIgnoringCase(type, "static"))
        control = std::make_unique<StaticWidget>();
    else if (sameTextIgnoringCase(type, "button"))
        control = std::make_unique<ButtonWidget>();
    else if (sameTextIgnoringCase(type, "checkbox"))
        control = std::make_unique<CheckboxWidget>();
    else if (sameTextIgnoringCase(type, "progress"))
        control = std::make_unique<ProgressWidget>();
    else if (sameTextIgnoringCase(type, "edit"))
        control = std::make_unique<EditWidget>();
    // An unknown type leaves the pointer empty, so null is returned; the caller owns any control
    // made.
    return control.release();
}

bool menuFileHasControl(const char* file, const char* control)
{
    if (!fileExists(file))
        return false;
    for (int n = 0; n < kMaxChildren; ++n) {
        const std::string section = iniGetString(file, "main", std::to_string(n).c_str());
        if (section.empty())
            return false;
        if (sameTextIgnoringCase(section.c_str(), control)) {
            // Made only to check that the type is known; it is deleted on leaving the scope.
            std::unique_ptr<Widget> made(createControl(iniGetString(file, section.c_str(), "type")));
            if (made)
                return true;
        }
    }
    return false;
}

Screen::~Screen()
{
    dropBackground();
    graphDeleteSprite(canvas);
}

int Screen::onCommand(Widget*) { return 0; }

void Screen::load(const char* file, const char*)
{
    if (!fileExists(file))
        return;
    constexpr int reach = INI_MAX_COORDINATE;
    x = iniGetIntIn(file, "main", "x", -reach, reach);
    y = iniGetIntIn(file, "main", "y", -reach, reach);
    xs = iniGetIntIn(file, "main", "xs", 0, reach);
    ys = iniGetIntIn(file, "main", "ys", 0, reach);
    // A name set before loading, as openScreen does, is kept; otherwise it comes from the file
    // name.
    if (!name[0])
        copyText(name, baseName(file).c_str());
    for (int n = 0; n < kMaxChildren; ++n) {
        const std::string key = std::to_string(n);
        const char* section = iniGetString(file, "main", key.c_str());
        if (!*section)
            break;
        const std::string sectionName = section;  // the next INI read may reuse the buffer
        Widget* control = createControl(iniGetString(file, sectionName.c_str(), "type"));
        // A section of unknown type is skipped, but later numbers are still read.
        if (!control)
            continue;
        addChild(control);
        control->load(file, sectionName.c_str());
    }
}

void Screen::draw(int offsetX, int offsetY, Sprite* target)
{
    if (background && target)
        target->Draw(0, 0, background, OP_ALPHA, 0);
    // Only the frame itself, without a picture beneath, may take the kept
    // picture of the controls; such a frame is not cleared before (see
    // drawsWholeFrame), so it is cleared here when the picture is not taken.
    if (drawsWholeFrame() && target == BackBuffer && offsetX == 0 && offsetY == 0 && Screens) {
        // False when the target is not screen-sized or a child cannot tell its look; the children
        // are then drawn directly below.
        if (Screens->keptChildren.draw(*this, target))
            return;
        target->FillRect(0, 0, target->nWidth, target->nHeight, FRAME_CLEARED);
    }
    for (Widget* child = lastChild; child; child = child->prev)
        child->draw(offsetX, offsetY, target);
}

int Screen::update(int milliseconds)
{
    // The first child that returns nonzero ends the pass: later children are not updated this
    // time, and the 1 goes up to the caller.
    for (Widget* child = firstChild; child; child = child->next)
        if (child->update(milliseconds))
            return 1;
    return 0;
}

int Screen::keyDown(unsigned key, std::intptr_t lparam)
{
    // Tab and the four arrows are taken here in every case, so they never reach the current
    // control. Return and Space reach it only when they press nothing.
    if (navigateByKey(key))
        return 0;
    if (current)
        current->keyDown(key, lparam);
    return 0;
}

int Screen::keyUp(unsigned key, std::intptr_t lparam)
{
    if (current)
        current->keyUp(key, lparam);
    return 0;
}

int Screen::charInput(unsigned code, std::intptr_t lparam)
{
    if (current)
        current->charInput(code, lparam);
    return 0;
}

int Screen::mouseMove(std::uintptr_t wparam, std::intptr_t lparam)
{
    // The current control answers first, so a slider being dragged keeps the mouse even off its
    // own box.
    if (current && current->mouseMove(wparam, lparam))
        return 1;
    selectByHit(platform::mouseX(lparam), platform::mouseY(lparam));
    return 0;
}

void Screen::selectByHit(int px, int py)
{
    Widget* hit = nullptr;
    // The first hit in child order is the one drawn on top; no hit leaves no control current.
    for (Widget* child = firstChild; child && !hit; child = child->next)
        if (child->tabStop && child->enabled && child->visible && child->hitTest(px, py))
            hit = child;
    if (hit != current)
        setCurrent(hit);
}

void Screen::setCurrent(Widget* control)
{
    // Cleared on every call, even when the control stays, so any mouse selection counts as
    // mouse-made; moveHighlight sets it again afterwards.
    keyboardHighlight_ = false;
    if (control == current)
        return;
    Widget* old = current;
    current = control;
    if (old)
        old->setHighlight(false);
    if (control && control->tabStop)
        control->setHighlight(true);
}

bool Screen::navigateByKey(unsigned key)
{
    using namespace platform;
    auto* slider = dynamic_cast<ProgressWidget*>(current);
    switch (key) {
    case KEY_TAB: {
        const auto* manager = dynamic_cast<const ScreenManager*>(parent);
        moveHighlight(manager && manager->shiftDown ? -1 : 1);
        return true;
    }
    case KEY_LEFT:
    case KEY_RIGHT:
        if (slider && slider->highlighted) {
            slider->nudge(key == KEY_RIGHT ? 1 : -1);
            return true;
        }
        moveHighlight(key == KEY_RIGHT ? 1 : -1);
        return true;
    case KEY_UP:
    case KEY_DOWN: moveHighlight(key == KEY_DOWN ? 1 : -1); return true;
    case KEY_RETURN:
    case KEY_SPACE:
        // A control hidden or disabled since it was highlighted is not pressed.
        if (!current || !current->highlighted || slider || !reachable(*current))
            return false;
        pressHighlighted();
        return true;
    default: return false;
    }
}

void Screen::moveHighlight(int direction)
{
    const std::vector<Widget*> order = keyboardOrder(*this);
    if (order.empty())
        return;
    const auto at = std::find(order.begin(), order.end(), current);
    const auto size = static_cast<std::ptrdiff_t>(order.size());
    std::ptrdiff_t next;
    // When current is not among them (none, or not reachable), forward starts at the first and
    // backward at the last.
    if (at == order.end())
        next = direction > 0 ? 0 : size - 1;
    else
        next = ((at - order.begin()) + direction + size) % size;
    setCurrent(order[static_cast<std::size_t>(next)]);
    keyboardHighlight_ = true;
}

// The control's own click: press and release over its middle, with its
// sounds and its report to the screen.
void Screen::pressHighlighted()
{
    Widget* control = current;
    // Both messages carry the control's middle: a control at (100, 40) of 200 by 50 gets (200,
    // 65).
    const std::intptr_t middle = platform::packMousePosition(control->x + control->xs / 2, control->y + control->ys / 2);
    control->keyDown(platform::KEY_LBUTTON, middle);
    control->keyUp(platform::KEY_LBUTTON, middle);
}

void Screen::closeDialog()
{
    // Only a screen opened by openDialog has a return screen; other screens do nothing here.
    if (!returnScreen)
        return;
    dropBackground();
    if (auto* manager = dynamic_cast<ScreenManager*>(parent))
        manager->activateScreen(returnScreen);
    returnScreen = nullptr;
}

void Screen::onActivate()
{
    // With time at 0 the edit's blink bit is clear, so its caret starts hidden.
    for (Widget* child = firstChild; child; child = child->next)
        child->time = 0;
}

void Screen::onDeactivate() {}

void Screen::drawDynamic(int offsetX, int offsetY, Sprite* target)
{
    for (Widget* child = lastChild; child; child = child->prev)
        if (child->bnotstatic == 1)
            child->draw(offsetX, offsetY, target);
}

Sprite* Screen::renderStatic(int mode)
{
    // Made on first use and kept until the screen is deleted; a screen with no size gets a
    // full-screen canvas.
    if (!canvas) {
        // Nothing beyond the back buffer is ever shown, so the canvas is never larger.
        const bool sized = xs > 0 && ys > 0;
        canvas = graphCreateSprite(sized ? std::min(xs, SCREEN_WIDTH) : SCREEN_WIDTH,
                                   sized ? std::min(ys, SCREEN_HEIGHT) : SCREEN_HEIGHT, "");
    }
    if (!canvas)
        return nullptr;
    for (Widget* child = lastChild; child; child = child->prev)
        if (mode == 1 || child->bnotstatic != 1)
            child->draw(0, 0, canvas);
    return canvas;
}

void Screen::dropBackground()
{
    graphDeleteSprite(background);
    // Nulled so that drawsWholeFrame holds again and a later openDialog makes a new snapshot.
    background = nullptr;
}
