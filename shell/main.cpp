// Entry of the game executable: runs in the run folder, which holds its
// data, or, installed, in the player's own folder beside the shared data.
#include "foundation/gerr.h"
#include "platform/message_box.h"
#include "platform/working_folder.h"
#include "shell/command_line.h"
#include "shell/runwin.h"
#include "shell/startup.h"

#include <iostream>

int main(int argc, char** argv)
{
    switch (readCommandLine(argc, argv, GIFTFALL_VERSION, std::cout, std::cerr)) {
    case CommandLine::Answered: return 0;
    case CommandLine::Refused: return 2;
    case CommandLine::Play: break;
    }
    using platform::WorkingFolder;
    const WorkingFolder folder = platform::enterWorkingFolder(platform::programFolder(), platform::userDataHome());
    if (folder == WorkingFolder::unavailable) {
        platform::showMessageBox("Giftfall cannot make its folder \"giftfall\" in $XDG_DATA_HOME "
                                 "(~/.local/share when unset) for the settings and saved games.",
                                 "Giftfall");
        return 1;
    }
    if (folder == WorkingFolder::playerFolderWithoutSettings)
        GERR_REPORT_FILE("the shared settings could not be copied into the player's folder; the game starts with "
                         "its built-in settings",
                         platform::kSettingsFile);
    installGameHooks();
    return runGame();
}
