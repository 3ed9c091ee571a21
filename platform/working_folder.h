#pragma once
// Where the game works. Started from the build's run folder (its data
// beside the executable) it works in the current folder, as always. An
// installed game (bin/giftfall with its data in ../share/giftfall/data)
// works in a folder of the player's own, "giftfall" under $XDG_DATA_HOME
// (~/.local/share by default), which holds game.ini, profiles.ini,
// gerr.log and data/profiles; the rest of the data is read from the shared
// folder through the path layer.

#include <string>

namespace platform {

// The player's settings and high scores, in the working folder.
inline constexpr const char* kSettingsFile = "game.ini";

enum class WorkingFolder {
    runFolder,
    playerFolder,
    // The player's folder, entered, but the shared game.ini could not be
    // copied into it: the game starts with its built-in settings.
    playerFolderWithoutSettings,
    unavailable,
};

// Decides from the executable's folder where the game works. For an
// installed game it makes the player's folder (and its data/profiles)
// under dataHome, copies the shared default game.ini there when it has
// none, enters it and turns on the shared data fallback. Existing player
// files are never touched. playerFolderWithoutSettings when the copy could
// not be written; unavailable when the player's folder cannot be made or
// entered.
WorkingFolder enterWorkingFolder(const std::string& programFolder, const std::string& dataHome);

// The folder of the running executable; empty when it cannot be told.
std::string programFolder();
// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share; empty
// when there is no home folder.
std::string userDataHome();

}  // namespace platform
