#pragma once
// Asks before the player selected in the player selection is deleted with
// the saved games. Enter confirms, Escape declines.

#include "screens/player_dialog.h"

#include <string>
#include <string_view>
#include <utility>

// language.ini [game]: the question, "%s" standing for the player's name,
// "|" where its second line begins.
constexpr const char* DELETE_QUESTION_KEY = "deleteplayer";

// The two lines of the question about a name.
std::pair<std::string, std::string> deleteQuestion(std::string_view question, std::string_view name);

class DeleteDialog : public PlayerDialog {
public:
    void onActivate() override;
    int onCommand(Widget* child) override;
    int keyDown(unsigned key, std::intptr_t lparam) override;

private:
    void confirm();
};
