#pragma once
// The dialogs that open over the player selection: the name entry and the
// delete confirmation. Each plays the dialog sound when it opens and, when
// it closes, leaves the player selection standing in place.

#include "menu/screen.h"

class ProfileMenu;

class PlayerDialog : public Screen {
public:
    void load(const char* file, const char* section) override;
    void onActivate() override;

protected:
    // The player selection, loaded now if it was not yet.
    static ProfileMenu* playerSelection();
    void returnToPlayers();

private:
    const SoundGroup* sound_ = nullptr;
};
