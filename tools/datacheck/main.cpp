// datacheck RUN_FOLDER [--list] [--data SHARED_DATA]
// Checks that every data file the program asks for exists in the run
// folder and is sound: pictures decode, strips divide into their frames,
// companions are there, fonts have metric files that parse, the sound bank
// and the music name files that decode, the menu layouts, help pages,
// tutorials and texts hold what the program looks up and fit their room,
// the level maps fit the board.
// Exits 1 on any problem.
// With --list, prints the names it checks instead.
// With --data, data the folder lacks is read from SHARED_DATA, as an
// installed game reads it (RUN_FOLDER is then the player's folder).
#include "tools/datacheck/checks.h"
#include "tools/datacheck/layout_checks.h"
#include "platform/paths.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

int main(int argc, char** argv)
{
    bool list = false, usable = argc >= 2;
    std::filesystem::path shared;
    for (int i = 2; usable && i < argc; ++i) {
        if (!std::strcmp(argv[i], "--list"))
            list = true;
        else if (!std::strcmp(argv[i], "--data") && i + 1 < argc)
            shared = std::filesystem::absolute(argv[++i]);
        else
            usable = false;
    }
    if (!usable) {
        std::fprintf(stderr, "usage: datacheck RUN_FOLDER [--list] [--data SHARED_DATA]\n");
        return 2;
    }
    std::error_code error;
    std::filesystem::current_path(argv[1], error);
    if (error) {
        std::fprintf(stderr, "datacheck: no run folder %s\n", argv[1]);
        return 2;
    }
    platform::setSharedDataFolder(shared.string());
    const auto expected = datacheck::expectedFiles();
    if (list) {
        for (const auto& e : expected)
            std::printf("%s\n", e.name.c_str());
        std::printf("%s\n%s\n", SOUND_BANK, MUSIC_LIST);
        return 0;
    }
    datacheck::Problems problems;
    int checked = 0;
    for (const auto& e : expected) {
        ++checked;
        for (std::string& p : datacheck::checkExpected(e))
            problems.push_back(std::move(p));
    }
    for (auto* check : {datacheck::checkSoundBank, datacheck::checkMusic, datacheck::checkLayouts,
                        datacheck::checkLevels})
        for (std::string& p : check(checked))
            problems.push_back(std::move(p));
    for (const std::string& p : problems)
        std::printf("datacheck: %s\n", p.c_str());
    std::printf("datacheck: %d files checked, %zu problems\n", checked, problems.size());
    return problems.empty() ? 0 : 1;
}
