#pragma once
// The name entry for a new player ("editname"): every character typed that
// a name may hold and the field's font draws goes to the field wherever
// the mouse is; Enter or "ok" adds the player in UTF-8 (or picks the one
// listed under that name) and closes. Escape leaves like "cancel" while "cancel" is enabled: the first
// start, which hides and disables it, cannot be left without a name.

#include "screens/player_dialog.h"

#include <string>

class NameEntry : public PlayerDialog {
public:
    // With a way back "cancel" shows beside "ok"; without one (the first
    // start) it goes, and "ok" stands alone in the middle of the two.
    void offerWayBack(bool offered);

    void onActivate() override;
    int onCommand(Widget* child) override;
    int keyDown(unsigned key, std::intptr_t lparam) override;
    int charInput(unsigned code, std::intptr_t lparam) override;
    int mouseMove(std::uintptr_t wparam, std::intptr_t lparam) override;

private:
    Widget* field() const { return findChild("edit"); }
    // The text without spaces at either end.
    std::string typedName() const;
    void confirm();

    int okX_ = -1;  // where the layout puts "ok"
};
