/*
 * Is the base widget. Its children form a doubly linked list with head insertion, each child is
 * owned by its parent, and the destructor deletes them all. load reads the common section keys
 * within fixed ranges and places the widget relative to its parent. The default input hooks do
 * nothing and return 0. setHighlight redraws the parent screen's static canvas and plays the
 * toggle sound.
 */
#include "menu/widget.h"

#include "foundation/ini.h"
#include "menu/screen.h"
#include "menu/widget_look.h"
#include "sound/sound_group.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

// size must be at least 1, and a null source counts as empty. With size 4, "hello" becomes "hel"
// followed by the terminator.
void copyTextInto(char* buffer, int size, const char* source)
{
    if (!source)
        source = "";
    const std::size_t length = std::min(std::strlen(source), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, source, length);
    buffer[length] = 0;
}

Widget::~Widget()
{
    // deleteChild unlinks before deleting, so firstChild advances each time. Each child's own
    // destructor then frees its subtree.
    while (firstChild)
        deleteChild(firstChild);
}

void Widget::addChild(Widget* child)
{
    child->parent = this;
    child->prev = nullptr;
    // The child goes at the head, and lastChild is set only when the list was empty, so it stays
    // the earliest child still linked.
    child->next = firstChild;
    if (firstChild)
        firstChild->prev = child;
    else
        lastChild = child;
    firstChild = child;
}

void Widget::unlinkChild(Widget* child)
{
    if (!child || child->parent != this)
        return;
    if (child->prev)
        child->prev->next = child->next;
    else
        firstChild = child->next;
    if (child->next)
        child->next->prev = child->prev;
    else
        lastChild = child->prev;
    // Clearing current keeps a detached child from remaining the focused one. The caller owns the
    // unlinked child.
    if (current == child)
        current = nullptr;
    child->next = child->prev = nullptr;
    child->parent = nullptr;
}

void Widget::deleteChild(Widget* child)
{
    if (!child || child->parent != this)
        return;
    unlinkChild(child);
    delete child;
}

void Widget::setText(const char* caption) { copyText(text, caption); }

int Widget::onCommand(Widget*) { return 0; }

void Widget::load(const char* file, const char* section)
{
    copyText(name, section);
    // Kept within ranges whose sums cannot overflow, whatever the file says.
    constexpr int reach = INI_MAX_COORDINATE;
    x = iniGetIntIn(file, section, "x", -reach, reach);
    y = iniGetIntIn(file, section, "y", -reach, reach);
    // The file's coordinates are relative to the parent. The parent must be attached with addChild
    // and already loaded, or the widget keeps the file's values unchanged.
    if (parent) {
        x += parent->x;
        y += parent->y;
    }
    xs = iniGetIntIn(file, section, "xs", 0, reach);
    ys = iniGetIntIn(file, section, "ys", 0, reach);
    xalign = iniGetIntIn(file, section, "xalign", -1, 1);
    yalign = iniGetIntIn(file, section, "yalign", -1, 1);
    copyText(text, iniGetString(file, section, "name"));
    bnotstatic = iniGetInt(file, section, "bnotstatic");
    // btabstop is read only when present, so a class default such as StaticWidget's tabStop 0
    // survives otherwise.
    if (*iniGetString(file, section, "btabstop"))
        tabStop = static_cast<std::int16_t>(iniGetInt(file, section, "btabstop"));
    phase = iniGetIntIn(file, section, "phase", -INI_MAX_TIME, INI_MAX_TIME);
    toggleSound = LoadSoundGroup(GameSound::Toggle);
}

void Widget::draw(int, int, Sprite*) {}

int Widget::update(int milliseconds)
{
    time += milliseconds;
    return 0;
}

int Widget::keyDown(unsigned, std::intptr_t) { return 0; }
int Widget::keyUp(unsigned, std::intptr_t) { return 0; }
int Widget::charInput(unsigned, std::intptr_t) { return 0; }
int Widget::mouseMove(std::uintptr_t, std::intptr_t) { return 0; }
void Widget::setPrompt(const char*) {}

Widget* Widget::findChild(const char* childName) const
{
    for (Widget* child = firstChild; child; child = child->next)
        if (sameTextIgnoringCase(child->name, childName))
            return child;
    return nullptr;
}

// With x 10 and xs 20, only px 11 to 29 hit.
bool Widget::hitTest(int px, int py) const { return px > x && px < x + xs && py > y && py < y + ys; }

void Widget::setHighlight(bool on)
{
    const bool changed = (highlighted != 0) != on;
    highlighted = on ? 1 : 0;
    // The canvas is drawn after the new state is stored, so that it shows it.
    if (changed)
        if (auto* screen = dynamic_cast<Screen*>(parent))
            screen->renderStatic(0);
    // The sound plays on every call with on, even when the highlight was already set. Turning the
    // highlight off also clears pressed.
    if (on)
        PlaySoundGroup(toggleSound, 10, 10, 10, 10);
    else
        pressed = 0;
}

// With 1234567, this gives "1,234,567". With 1005, it gives "1,005", because %03d keeps the zeros.
// Negative values take the first branch.
void Widget::setNumber(int value)
{
    if (value < 1000)
        std::snprintf(text, sizeof text, "%d", value);
    else if (value < 1000000)
        std::snprintf(text, sizeof text, "%d,%03d", value / 1000, value % 1000);
    else
        std::snprintf(text, sizeof text, "%d,%03d,%03d", value / 1000000, value / 1000 % 1000, value % 1000);
}

bool Widget::addLook(WidgetLook&) const { return false; }
