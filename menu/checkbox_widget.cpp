/*
 * Makes a button that toggles a checked flag. It loads like a button, plus an initial value, and
 * shows the pressed picture while checked. Each left-button press reaches the parent at once, not
 * on release.
 */
#include "menu/checkbox_widget.h"

#include "foundation/ini.h"
#include "graphics/graph.h"
#include "menu/focus_frame.h"
#include "menu/plain_control.h"
#include "platform/messages.h"

void CheckboxWidget::load(const char* file, const char* section)
{
    // The given sizes are read before ButtonWidget::load fills zero sizes from the normal picture.
    // Sizes the ini left at zero are then replaced by the pressed picture's size or by the plain
    // box size.
    const int givenXs = iniGetIntIn(file, section, "xs", 0, INI_MAX_COORDINATE);
    const int givenYs = iniGetIntIn(file, section, "ys", 0, INI_MAX_COORDINATE);
    ButtonWidget::load(file, section);
    checked = iniGetInt(file, section, "value") ? 1 : 0;
    const bool sized = drawablePicture(picPressed);
    if (sized || plain) {
        if (givenXs == 0)
            xs = sized ? picPressed->nWidth : PLAIN_CHECKBOX_SIZE;
        if (givenYs == 0)
            ys = sized ? picPressed->nHeight : PLAIN_CHECKBOX_SIZE;
    }
}

void CheckboxWidget::draw(int offsetX, int offsetY, Sprite* target)
{
    if (!visible || !target)
        return;
    // Disabled takes precedence over checked, and checked over highlighted; a disabled box without
    // picDisabled draws nothing unless it is plain.
    Sprite* picture = !enabled ? picDisabled : checked ? picPressed : highlighted ? picActive : picNormal;
    if (plain)
        drawPlainControl(*target, offsetX + x, offsetY + y, xs, ys, checked || highlighted, false);
    else if (picture)
        target->Draw(offsetX + x, offsetY + y, picture, OP_ALPHA, 0);
    // Checked, the box has no picture of its own for the highlight.
    if (checked && highlighted && enabled)
        drawFocusFrame(*target, offsetX + x, offsetY + y, xs, ys);
}

int CheckboxWidget::keyDown(unsigned key, std::intptr_t)
{
    if (!enabled || !visible)
        return 0;
    if (key == platform::KEY_LBUTTON) {
        pressed = 1;
        // onPress flips checked before the parent is told, so onCommand sees the new value.
        onPress();
        if (parent)
            parent->onCommand(this);
    }
    return 1;
}

int CheckboxWidget::keyUp(unsigned key, std::intptr_t)
{
    if (!enabled || !visible)
        return 0;
    if (key == platform::KEY_LBUTTON)
        pressed = 0;
    return 1;
}

int CheckboxWidget::onPress()
{
    checked = !checked;
    return checked;
}
