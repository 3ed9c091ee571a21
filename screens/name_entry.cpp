#include "screens/name_entry.h"

#include "game/player_names.h"
#include "platform/code_page_text.h"
#include "platform/messages.h"
#include "screens/profile_menu.h"

void NameEntry::offerWayBack(bool offered)
{
    Widget* ok = findChild("ok");
    Widget* cancel = findChild("cancel");
    if (!ok || !cancel)
        return;
    if (okX_ < 0)
        okX_ = ok->x;
    cancel->enabled = cancel->visible = offered ? 1 : 0;
    ok->x = offered ? okX_ : (okX_ + cancel->x + cancel->xs) / 2 - ok->xs / 2;
}

void NameEntry::onActivate()
{
    PlayerDialog::onActivate();
    if (Widget* edit = field())
        edit->setText("");
}

// A typed character is a byte of the text code page; the field refuses
// one its font cannot draw.
int NameEntry::charInput(unsigned code, std::intptr_t lparam)
{
    Widget* edit = field();
    if (!edit || code > 0xFF ||
        !isPlayerNameCharacter(platform::codePageCharacter(static_cast<unsigned char>(code), platform::textCodePage())))
        return 0;
    return edit->charInput(code, lparam);
}

// The caret shows while the mouse is anywhere.
int NameEntry::mouseMove(std::uintptr_t wparam, std::intptr_t lparam)
{
    if (Widget* edit = field())
        edit->setHighlight(true);
    return Screen::mouseMove(wparam, lparam);
}

int NameEntry::keyDown(unsigned key, std::intptr_t lparam)
{
    switch (key) {
    case platform::KEY_BACK:
    case platform::KEY_LEFT:
    case platform::KEY_RIGHT:
    case platform::KEY_HOME:
    case platform::KEY_END:
    case platform::KEY_DELETE: {
        Widget* edit = field();
        return edit ? edit->keyDown(key, lparam) : 0;
    }
    case platform::KEY_SPACE: return 0;  // typed into the name as a character
    case platform::KEY_ESCAPE:
        if (const Widget* button = findChild("cancel"); button && button->enabled)
            returnToPlayers();
        return 0;
    case platform::KEY_RETURN:
        // A button chosen with Tab takes Enter; otherwise it adds the name.
        if (keyboardHighlight())
            return Screen::keyDown(key, lparam);
        confirm();
        return 0;
    default: return Screen::keyDown(key, lparam);
    }
}

int NameEntry::onCommand(Widget* child)
{
    if (!child)
        return 0;
    const std::string_view control = child->name;
    if (control == "ok")
        confirm();
    else if (control == "cancel")
        returnToPlayers();
    return 0;
}

std::string NameEntry::typedName() const
{
    const Widget* edit = field();
    const std::string_view text = edit ? edit->text : "";
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// An empty name, or one the full list cannot take, keeps the entry open.
// The name is kept in UTF-8.
void NameEntry::confirm()
{
    const std::string name = platform::utf8FromCodePage(typedName(), platform::textCodePage());
    ProfileMenu* players = playerSelection();
    if (name.empty() || !players || players->addPlayer(name) < 0)
        return;
    returnToPlayers();
}
