#include "screens/delete_dialog.h"

#include "foundation/ini.h"
#include "menu/static_widget.h"
#include "platform/messages.h"
#include "screens/profile_menu.h"

#include <string>

void DeleteDialog::onActivate()
{
    PlayerDialog::onActivate();
    // The question, with the name on a line of its own: Do you really want to delete / "Ann"?
    const ProfileMenu* players = playerSelection();
    if (!players || players->selected() < 1)
        return;
    if (Widget* line = findChild("line1"))
        line->setText(iniGetString("data\\language.ini", "game", "areyousure1"));
    if (Widget* line = findChild("line2")) {
        std::string quoted = "\"";
        quoted.append(players->entry(players->selected()).text).append("\"?");
        line->setText(quoted.c_str());
    }
}

int DeleteDialog::onCommand(Widget* child)
{
    if (!child)
        return 0;
    const std::string_view control = child->name;
    if (control == "yes")
        confirm();
    else if (control == "no")
        returnToPlayers();
    return 0;
}

int DeleteDialog::keyDown(unsigned key, std::intptr_t lparam)
{
    // Enter confirms unless a button was chosen with the keyboard.
    if (key == platform::KEY_RETURN && !keyboardHighlight())
        confirm();
    else if (key == platform::KEY_ESCAPE)
        returnToPlayers();
    else
        return Screen::keyDown(key, lparam);
    return 0;
}

void DeleteDialog::confirm()
{
    if (ProfileMenu* players = playerSelection())
        players->deletePlayer(players->selected());
    returnToPlayers();
}
