#pragma once
// Asks before the player selected in the player selection is deleted with
// the saved games. Enter confirms, Escape declines.

#include "screens/player_dialog.h"

class DeleteDialog : public PlayerDialog {
public:
    void onActivate() override;
    int onCommand(Widget* child) override;
    int keyDown(unsigned key, std::intptr_t lparam) override;

private:
    void confirm();
};
