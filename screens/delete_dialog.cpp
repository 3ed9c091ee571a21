#include "screens/delete_dialog.h"

#include "foundation/game_texts.h"
#include "menu/static_widget.h"
#include "platform/messages.h"
#include "screens/profile_menu.h"

#include <string>
#include <string_view>
#include <utility>

void DeleteDialog::onActivate()
{
    PlayerDialog::onActivate();
    const ProfileMenu* players = playerSelection();
    if (!players || players->selected() < 1)
        return;
    const auto [first, second] = deleteQuestion(gameText(DELETE_QUESTION_KEY),
                                                players->entry(players->selected()).text);
    if (Widget* line = findChild("line1"))
        line->setText(first.c_str());
    if (Widget* line = findChild("line2"))
        line->setText(second.c_str());
}

// The language's question with the name in the place of "%s", on two lines
// where it has a "|" (the second often the name alone, quoted as the
// language quotes).
std::pair<std::string, std::string> deleteQuestion(std::string_view question, std::string_view name)
{
    const std::size_t split = question.find('|');
    std::string first(question.substr(0, split));
    std::string second(split == std::string_view::npos ? std::string_view() : question.substr(split + 1));
    // The lines are split first: a name may hold a "|" or a "%s" of its own.
    if (const std::size_t at = first.find("%s"); at != std::string::npos)
        first.replace(at, 2, name);
    else if (const std::size_t at2 = second.find("%s"); at2 != std::string::npos)
        second.replace(at2, 2, name);
    return { first, second };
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
