/*
 * Runs the tip dialog. On activation its check box shows the opposite of the tips setting.
 * Pressing "ok", or Escape routed through the same command, closes the dialog and turns tips off
 * when the box is checked. The label is drawn after the screen's own drawing, so it lies on top.
 */
#include "screens/tip_dialog.h"

#include "foundation/game_texts.h"
#include "game/settings.h"
#include "graphics/font.h"
#include "menu/checkbox_widget.h"
#include "menu/ui_fonts.h"
#include "platform/messages.h"

namespace {

// The label keeps at most this many characters of the language text.
constexpr std::size_t kLabelSize = 63;

CheckboxWidget* showBox(const Screen& dialog) { return dynamic_cast<CheckboxWidget*>(dialog.findChild("show")); }

}  // namespace

TipDialog::TipDialog()
    : label_(gameText("dontshowtips").substr(0, kLabelSize))
{
}

void TipDialog::onActivate()
{
    Screen::onActivate();
    if (CheckboxWidget* box = showBox(*this))
        box->checked = gameSettings().tips ? 0 : 1;
}

void TipDialog::draw(int offsetX, int offsetY, Sprite* target)
{
    Screen::draw(offsetX, offsetY, target);
    DrawString(target, HelpFont, TIP_LABEL_X, TIP_LABEL_Y, label_.c_str(), 0, 0, 0);
}

int TipDialog::keyDown(unsigned key, std::intptr_t lparam)
{
    if (key == platform::KEY_ESCAPE)
        return onCommand(findChild("ok"));
    return Screen::keyDown(key, lparam);
}

int TipDialog::onCommand(Widget* child)
{
    if (!child || std::string_view(child->name) != "ok")
        return 0;
    const CheckboxWidget* box = showBox(*this);
    closeDialog();
    // A checked box turns tips off; an unchecked one leaves the setting as it was, so this never
    // turns tips back on.
    if (box && box->checked)
        gameSettings().tips = false;
    return 0;
}
