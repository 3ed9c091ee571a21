#include "support/run_data_copy.h"

#include <filesystem>

std::string copyOfRunData(const TempFolder& folder)
{
    namespace fs = std::filesystem;
    fs::create_directories(folder.path() + "/run");
    fs::copy(std::string(GIFTFALL_RUN_DIR) + "/data", folder.path() + "/run/data", fs::copy_options::recursive);
    return folder.path() + "/run";
}
