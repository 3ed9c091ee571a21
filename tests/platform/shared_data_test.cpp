// An installed game reads data the player's folder lacks from the shared
// data folder, and writes only to the player's folder.
#include "platform/paths.h"
#include "support/path_reads.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {

// The working folder is "work"; "shared/data" is the installed data.
class SharedData : public testing::Test {
protected:
    // Installed data has menu/MainMenu.ini and language.ini; game.ini sits outside the data
    // folder; the working folder holds only "keep", so it exists but has no data folder.
    SharedData()
    {
        folder.write("shared/data/menu/MainMenu.ini", "shared menu");
        folder.write("shared/data/language.ini", "shared texts");
        folder.write("shared/game.ini", "shared settings");
        folder.write("work/keep", "");
        std::filesystem::current_path(folder.path() + "/work");
        platform::forgetDirectoryListings();
        platform::setSharedDataFolder(folder.path() + "/shared/data");
    }
    // Turned off again so later tests run without a fallback.
    ~SharedData() override { platform::setSharedDataFolder({}); }

    TempFolder folder;
};

TEST_F(SharedData, ReadsOfDataMissingInTheWorkingFolderFallBack)
{
    // Lower case with backslashes, upper case, and forward slashes in the stored case must all
    // reach the shared file.
    for (const char* name : { "data\\menu\\mainmenu.ini", "DATA\\MENU\\MAINMENU.INI", "data/menu/MainMenu.ini" }) {
        SCOPED_TRACE(name);
        EXPECT_EQ(readThroughPaths(name), "shared menu");
        EXPECT_TRUE(platform::fileExistsOnDisk(name));
        // Opening for reading falls back too, not just whole-file reads.
        std::FILE* file = platform::openForReading(name);
        EXPECT_NE(file, nullptr);
        if (file)
            std::fclose(file);
    }
}

TEST_F(SharedData, OnlyDataNamesFallBack)
{
    // None of these may fall back: names not under data, game.ini from outside the installed data
    // folder, the data folders themselves, and a data file missing in both places.
    for (const char* name : { "game.ini", "menu\\mainmenu.ini", "language.ini", "shared\\data\\language.ini",
                              "data", "data\\", "data\\menu", "data\\menu\\missing.ini" }) {
        SCOPED_TRACE(name);
        EXPECT_EQ(readThroughPaths(name), "<unreadable>");
        EXPECT_FALSE(platform::fileExistsOnDisk(name));
    }
}

TEST_F(SharedData, AFileInTheWorkingFolderWins)
{
    // Precedence is per file: language.ini now comes from the working folder while the menu is
    // still read from the shared folder.
    folder.write("work/data/language.ini", "own texts");
    EXPECT_EQ(readThroughPaths("data\\language.ini"), "own texts");
    EXPECT_EQ(readThroughPaths("data\\menu\\mainmenu.ini"), "shared menu");
}

TEST_F(SharedData, WritesGoToTheWorkingFolderAndLeaveTheSharedDataAlone)
{
    // The write makes work/data and leaves the shared copy unchanged; the next read takes the
    // working copy.
    ASSERT_TRUE(platform::writeWholeFile("data\\language.ini", "changed", 7));
    EXPECT_EQ(folder.read("work/data/language.ini"), "changed");
    EXPECT_EQ(folder.read("shared/data/language.ini"), "shared texts");
    EXPECT_EQ(readThroughPaths("data\\language.ini"), "changed");

    // The profiles folder is made only under work.
    ASSERT_TRUE(platform::writeWholeFile("data\\profiles\\Ann.sav", "save", 4));
    EXPECT_TRUE(folder.exists("work/data/profiles/Ann.sav"));
    EXPECT_FALSE(folder.exists("shared/data/profiles"));

    // Opening a shared-only name for appending makes an empty working copy in the caller's case,
    // not the shared file's.
    std::FILE* log = platform::openForAppending("data\\menu\\mainmenu.ini");
    ASSERT_NE(log, nullptr);
    std::fclose(log);
    EXPECT_TRUE(folder.exists("work/data/menu/mainmenu.ini"));
    EXPECT_EQ(folder.read("shared/data/menu/MainMenu.ini"), "shared menu");
}

TEST_F(SharedData, DeletionsAndRenamesNeverReachTheSharedData)
{
    // language.ini exists only in the shared folder, so both delete and rename fail and nothing
    // moves there.
    EXPECT_FALSE(platform::deleteFile("data\\language.ini"));
    EXPECT_FALSE(platform::renameFile("data\\language.ini", "data\\moved.ini"));
    EXPECT_EQ(folder.read("shared/data/language.ini"), "shared texts");
    EXPECT_FALSE(folder.exists("shared/data/moved.ini"));
}

TEST_F(SharedData, NoFallbackOnceTurnedOff)
{
    // Clearing the shared folder with an empty value ends the fallback straight away.
    platform::setSharedDataFolder({});
    EXPECT_EQ(readThroughPaths("data\\language.ini"), "<unreadable>");
}

}  // namespace
