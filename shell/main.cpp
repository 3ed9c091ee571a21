// Entry of the game executable: runs in the run folder, which holds its
// data, or, installed, in the player's own folder beside the shared data.
#include "platform/message_box.h"
#include "platform/working_folder.h"
#include "shell/runwin.h"
#include "shell/startup.h"

int main()
{
    using platform::WorkingFolder;
    if (platform::enterWorkingFolder(platform::programFolder(), platform::userDataHome()) ==
        WorkingFolder::unavailable) {
        platform::showMessageBox("Giftfall cannot make its folder \"giftfall\" in $XDG_DATA_HOME "
                                 "(~/.local/share when unset) for the settings and saved games.",
                                 "Giftfall");
        return 1;
    }
    installGameHooks();
    return runGame();
}
