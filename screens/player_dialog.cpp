#include "screens/player_dialog.h"

#include "game/screen_names.h"
#include "menu/screen_manager.h"
#include "screens/profile_menu.h"
#include "sound/sound_group.h"

void PlayerDialog::load(const char* file, const char* section)
{
    Screen::load(file, section);
    sound_ = LoadSoundGroup(GameSound::Dialog);
}

void PlayerDialog::onActivate()
{
    Screen::onActivate();
    PlaySoundGroup(sound_, 10, 10, 10, 10);
}

ProfileMenu* PlayerDialog::playerSelection()
{
    return Screens ? Screens->openScreenAs<ProfileMenu>(screen_name::kProfileMenu, false) : nullptr;
}

// Closing activates the screen beneath, which would slide the selection in
// again: it is put in place afterwards.
void PlayerDialog::returnToPlayers()
{
    closeDialog();
    if (ProfileMenu* players = playerSelection())
        players->standInPlace();
}
