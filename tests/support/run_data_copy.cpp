/*
 * Gives a temporary folder the run folder's data, either as a full recursive copy under run/ or as
 * symbolic links in data/ to each entry except profiles, matched without regard to case, so tests
 * keep their own profiles.
 */
#include "support/build_folders.h"
#include "support/run_data_copy.h"

#include "platform/text_compare.h"

#include <filesystem>

std::string copyOfRunData(const TempFolder& folder)
{
    namespace fs = std::filesystem;
    fs::create_directories(folder.path() + "/run");
    fs::copy(std::string(build_folders::runFolder) + "/data", folder.path() + "/run/data", fs::copy_options::recursive);
    return folder.path() + "/run";
}

void linkRunData(const TempFolder& folder)
{
    namespace fs = std::filesystem;
    const fs::path data = fs::path(folder.path()) / "data";
    fs::create_directory(data);
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(build_folders::runFolder) / "data"))
        if (!sameTextIgnoringCase(entry.path().filename().string(), "profiles"))
            fs::create_symlink(entry.path(), data / entry.path().filename());
}
