/*
 * Loads a push button from an ini section, draws it and turns mouse presses into commands. load
 * fills the position, prompt label and pictures through loadButtonParts, then sizes the button
 * from a picture, a plain frame or its caption. draw and addLook choose the picture from state(),
 * and draw copies the button's flags onto the prompt. The parent's onCommand is called only when
 * the left button is released after a press on this enabled button.
 */
#include "menu/button_widget.h"

#include "foundation/ini.h"
#include "graphics/font.h"
#include "graphics/graph.h"
#include "menu/plain_control.h"
#include "menu/ui_fonts.h"
#include "menu/widget_look.h"
#include "platform/messages.h"
#include "sound/sound_group.h"

#include <algorithm>
#include <string>
#include <typeinfo>

namespace {

// Prompt labels of prompt labels are followed this deep at most, so that
// sections naming themselves or each other end.
constexpr int kPromptDepth = 4;
// Shared by all buttons: the number of nested loadPrompt calls now running.
int promptDepth = 0;

constexpr int kPlainMargin = 24;  // beside a plain button's caption

}  // namespace

void ButtonWidget::loadPrompt(const char* file, const char* section)
{
    const std::string promptSection = iniGetString(file, section, "prompt");
    if (promptSection.empty() || promptDepth >= kPromptDepth)
        return;
    // Each prompt is a full button loaded from the section that the prompt key names; the counter
    // around the load stops sections that name themselves after kPromptDepth levels.
    prompt = std::make_unique<ButtonWidget>();
    prompt->parent = parent;  // positioned like the button, within the screen
    ++promptDepth;
    prompt->load(file, promptSection.c_str());
    --promptDepth;
}

void ButtonWidget::loadButtonParts(const char* file, const char* section)
{
    Widget::load(file, section);
    loadPrompt(file, section);
    picNormal = loadKeyedPicture(file, section, "path");
    picActive = loadKeyedPicture(file, section, "path_a");
    // A missing highlighted picture falls back to the normal one, and a missing pressed picture to
    // the highlighted one, so a button with only path shows one picture in every state.
    if (!picActive)
        picActive = picNormal;
    picPressed = loadKeyedPicture(file, section, "path_p");
    if (!picPressed)
        picPressed = picActive;
    picDisabled = loadKeyedPicture(file, section, "path_d");
    // The size comes from the normal picture, else the highlighted one; a pressed picture alone
    // never sets it.
    const Sprite* sizing = drawablePicture(picNormal) ? picNormal : drawablePicture(picActive) ? picActive : nullptr;
    // Pictures named but missing or unreadable: a plain button of the size
    // of the game's own, wide enough for its caption.
    plain = !sizing && iniGetString(file, section, "path")[0] != 0;
    if (sizing) {
        // Nonzero sizes from the ini are kept; only sizes left at zero are taken from the picture.
        if (xs == 0)
            xs = sizing->nWidth;
        if (ys == 0)
            ys = sizing->nHeight;
    } else if (plain) {
        if (xs == 0)
            xs = std::max(PLAIN_BUTTON_WIDTH, (MenuFont ? TextWidth(MenuFont, text, 0x0FFFFFFF) : 0) + kPlainMargin);
        if (ys == 0)
            ys = PLAIN_BUTTON_HEIGHT;
    } else if (text[0] && MenuFont) {
        if (xs == 0)
            xs = TextWidth(MenuFont, text, 0x0FFFFFFF);
        if (ys == 0)
            ys = MenuFont->nLineHeight;
    }
}

void ButtonWidget::load(const char* file, const char* section)
{
    loadButtonParts(file, section);
    clickSound = LoadSoundGroup(GameSound::Click);
}

Sprite* ButtonWidget::pictureOfState() const
{
    switch (state()) {
    case 2: return picPressed;
    case 1: return picActive;
    default: return picNormal;
    }
}

void ButtonWidget::draw(int offsetX, int offsetY, Sprite* target)
{
    // A disabled button draws nothing, not even its caption or prompt.
    if (!visible || !enabled || !target)
        return;
    Sprite* picture = pictureOfState();
    if (plain)
        drawPlainControl(*target, offsetX + x, offsetY + y, xs, ys, highlighted, pressed && highlighted);
    else if (picture)
        target->Draw(offsetX + x, offsetY + y, picture, OP_ALPHA, 0);
    const bool framed = plain || picture;
    if (text[0])
        DrawString(target, MenuFont, offsetX + x + xs / 2, offsetY + y + ys / 2 + (framed ? pressed + BUTTON_CAPTION_DROP : 0), text,
                   state() + 1, 0, 0);
    if (prompt) {
        // The prompt takes the button's flags on every draw, so it highlights and presses together
        // with the button.
        prompt->enabled = enabled;
        prompt->visible = visible;
        prompt->pressed = pressed;
        prompt->highlighted = highlighted;
        prompt->draw(offsetX, offsetY, target);
    }
}

bool ButtonWidget::addLook(WidgetLook& look) const
{
    // The exact type is checked, so a derived button such as a checkbox adds no look here.
    if (typeid(*this) != typeid(ButtonWidget))
        return false;  // what a derived class draws is its own
    look.add('B', visible && enabled, x, y, xs, ys, highlighted, pressed, pictureOfState(), MenuFont);
    look.addText(text);
    // The prompt is drawn in the button's own state.
    return !prompt || prompt->addLook(look);
}

int ButtonWidget::keyDown(unsigned key, std::intptr_t)
{
    if (!enabled)
        return 0;
    if (key == platform::KEY_LBUTTON) {
        pressed = 1;
        onPress();
        // The sound plays on the press, not on the release; the result of onPress is not used.
        PlaySoundGroup(clickSound, 10, 10, 10, 10);
    }
    // Any key on an enabled button counts as handled, whether it is the left button or not.
    return 1;
}

int ButtonWidget::keyUp(unsigned key, std::intptr_t)
{
    if (!enabled)
        return 0;
    // A release without an earlier press on this button sends no command.
    if (key == platform::KEY_LBUTTON && pressed) {
        pressed = 0;
        if (parent)
            parent->onCommand(this);
    }
    return 1;
}

void ButtonWidget::setPrompt(const char* caption)
{
    // Without a prompt label, the caption is dropped.
    if (prompt)
        prompt->setText(caption);
}

int ButtonWidget::onPress() { return 0; }
