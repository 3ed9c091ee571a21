/*
 * Checks that the program's screen names and the .ini layouts in the run folder's data/menu match
 * one to one, apart from the layouts that other code reads: the help pages and each play mode's
 * tutorial file. It also checks that the screen factory turns a name it does not know into a
 * PlainScreen and logs that name in quotes, while the shell's splash and logo screens come out as
 * their own classes and log nothing.
 */
#include "foundation/gerr.h"
#include "game/board/play_modes.h"
#include "game/screen_names.h"
#include "menu/screen.h"
#include "screens/plain_screen.h"
#include "screens/screen_factory.h"
#include "shell/startup.h"
#include "support/build_folders.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// Layout files of data/menu that are no screen of their own, and who reads
// them: the help menu's pages and the game screen's tutorial bubbles, one
// file a mode.
std::set<std::string> layoutsReadElsewhere()
{
    std::set<std::string> names = { "help0", "help1", "help2", "help3", "help4" };
    for (const PlayMode& mode : playModes()) {
        const std::string file = mode.tutorialFile;  // "data\\menu\\NAME.ini"
        // Takes the base name between the last backslash and the last dot; with no backslash,
        // rfind gives npos and adding 1 wraps to 0, so the name starts at the beginning.
        const std::size_t start = file.rfind('\\') + 1;
        names.insert(file.substr(start, file.rfind('.') - start));
    }
    return names;
}
// Built once and shared by every test below.
const std::set<std::string> kLayoutsReadElsewhere = layoutsReadElsewhere();

std::set<std::string> menuLayouts()
{
    std::set<std::string> names;
    // Lists only the folder's own entries, not subfolders, and keeps the stems of the .ini files.
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(build_folders::runFolder) / "data" / "menu"))
        if (entry.path().extension() == ".ini")
            names.insert(entry.path().stem().string());
    return names;
}

TEST(ScreenNames, EveryScreenClassHasItsLayout)
{
    const std::set<std::string> layouts = menuLayouts();
    for (const char* name : programScreenNames()) {
        EXPECT_TRUE(layouts.count(name)) << "no data/menu/" << name << ".ini";
        // A screen name must not also be listed as a layout read elsewhere, or the two lists would
        // overlap.
        EXPECT_FALSE(kLayoutsReadElsewhere.count(name)) << name;
    }
}

TEST(ScreenNames, EveryLayoutIsAScreenOrReadElsewhere)
{
    const auto names = programScreenNames();
    for (const std::string& layout : menuLayouts()) {
        const bool isScreen = std::find(names.begin(), names.end(), layout) != names.end();
        EXPECT_TRUE(isScreen || kLayoutsReadElsewhere.count(layout)) << "data/menu/" << layout << ".ini";
    }
    // Every layout said to be read elsewhere must also exist as a file.
    for (const std::string& layout : kLayoutsReadElsewhere)
        EXPECT_TRUE(menuLayouts().count(layout)) << "listed but missing: " << layout;
}

TEST(ScreenNames, AnUnknownNameIsReportedAndGivesAPlainScreen)
{
    // Names that are no screen, including "help0", whose layout exists but belongs to the help
    // menu.
    for (const char* name : { "nosuchscreen", "mainmenuu", "help0", "tutorial" }) {
        // A fresh folder for each name, so each log holds only that name's report.
        TempFolder folder;
        const std::unique_ptr<Screen> screen(createNamedScreen(name));
        gerrClose();
        EXPECT_NE(dynamic_cast<PlainScreen*>(screen.get()), nullptr) << name;
        ASSERT_TRUE(folder.exists("gerr.log")) << name;
        EXPECT_NE(folder.read("gerr.log").find(std::string("\"") + name + "\""), std::string::npos) << name;
    }
}

TEST(ScreenNames, TheShellsOwnScreensAreNoPlainScreens)
{
    for (const char* name : { screen_name::kSplash, screen_name::kLogo }) {
        TempFolder folder;
        const std::unique_ptr<Screen> screen(createProgramScreen(name));
        gerrClose();
        EXPECT_EQ(dynamic_cast<PlainScreen*>(screen.get()), nullptr) << name;
        EXPECT_FALSE(folder.exists("gerr.log")) << name;
    }
}

}  // namespace
