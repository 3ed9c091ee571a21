/*
 * Chooses the folder the game works in. A program folder with its own data is used as it stands,
 * while an installed copy moves into a per-player folder under the data home, gets the default
 * settings if it has none and reads shared data from the installed folder.
 */
#include "platform/working_folder.h"

#include "platform/paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace platform {
namespace {

// The installed layout, relative to the executable's folder.
constexpr const char* kSharedFolder = "/../share/giftfall";
constexpr const char* kPlayerFolder = "/giftfall";

bool isFolder(const std::string& name)
{
    struct stat info {};
    return ::stat(resolvePath(name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string canonical(const std::string& path)
{
    // realpath allocates its result, and the unique_ptr frees it with std::free; when resolving
    // fails, the path comes back unchanged.
    std::unique_ptr<char, void (*)(void*)> real(::realpath(path.c_str(), nullptr), std::free);
    return real ? std::string(real.get()) : path;
}

// The shared default settings, copied only where the player has none;
// false when a copy was due and could not be written.
bool copyDefaultSettings(const std::string& shared, const std::string& player)
{
    const std::string target = player + "/" + kSettingsFile;
    std::vector<unsigned char> bytes;
    // An existing player file is never overwritten, and a missing shared file is no failure, so
    // only a failed write returns false.
    if (fileExistsOnDisk(target) || !readWholeFile(shared + "/" + kSettingsFile, bytes))
        return true;
    return writeWholeFile(target, bytes.data(), bytes.size());
}

}  // namespace

WorkingFolder enterWorkingFolder(const std::string& programFolder, const std::string& dataHome)
{
    const std::string shared = programFolder + kSharedFolder;
    // Data beside the program means it runs where it is, and so does a copy with no installed data
    // to fall back on.
    if (programFolder.empty() || isFolder(programFolder + "/data") || !isFolder(shared + "/data"))
        return WorkingFolder::runFolder;
    if (dataHome.empty())
        return WorkingFolder::unavailable;
    const std::string player = dataHome + kPlayerFolder;
    if (!makeFolder(player + "/data/profiles") || ::chdir(player.c_str()) != 0)
        return WorkingFolder::unavailable;
    forgetDirectoryListings();
    const bool settingsCopied = copyDefaultSettings(shared, player);
    setSharedDataFolder(canonical(resolvePath(shared + "/data")));
    return settingsCopied ? WorkingFolder::playerFolder : WorkingFolder::playerFolderWithoutSettings;
}

std::string programFolder()
{
    std::string program = canonical("/proc/self/exe");
    const std::size_t slash = program.find_last_of('/');
    return slash == std::string::npos || program.front() != '/' ? std::string() : program.substr(0, slash);
}

std::string userDataHome()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Only an absolute XDG_DATA_HOME counts; otherwise HOME, or the password entry when HOME is
    // unset or empty, gets /.local/share added.
    if (xdg && xdg[0] == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) {
        const passwd* entry = ::getpwuid(::getuid());
        home = entry ? entry->pw_dir : nullptr;
    }
    return home && home[0] ? std::string(home) + "/.local/share" : std::string();
}

}  // namespace platform
