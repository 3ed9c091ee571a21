// Where the game works: the run folder as it stands, or for an installed
// game the player's own folder beside the shared data.
#include "platform/paths.h"
#include "platform/working_folder.h"
#include "support/faulty_file_ops.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using platform::WorkingFolder;

// Names use backslashes, as the game's own names do. A failed read returns a marker text, so the
// comparison shows the failure instead of an empty result.
std::string readAll(std::string_view name)
{
    std::vector<unsigned char> bytes;
    if (!platform::readWholeFile(name, bytes))
        return "<unreadable>";
    return std::string(bytes.begin(), bytes.end());
}

// An installed prefix "usr" (bin/ and share/giftfall/) and a home "home".
class Installed : public testing::Test {
protected:
    Installed()
    {
        // An empty file at the run path makes usr/bin exist. The data beside it lies under
        // share/giftfall.
        folder.write("usr/bin/giftfall", "");
        folder.write("usr/share/giftfall/data/menu/mainmenu.ini", "shared menu");
        folder.write("usr/share/giftfall/game.ini", "default settings");
        // Makes home exist, while home/share is left for the code under test to create.
        folder.write("home/keep", "");
    }
    // Undoes the shared-data lookup that entering sets up, so later tests read only their own
    // folders.
    ~Installed() override { platform::setSharedDataFolder({}); }

    std::string at(const std::string& relative) const { return folder.path() + "/" + relative; }
    // The run folder is usr/bin and the home is home/share, so the player's folder is
    // home/share/giftfall.
    WorkingFolder enter() const { return platform::enterWorkingFolder(at("usr/bin"), at("home/share")); }

    TempFolder folder;
};

TEST_F(Installed, TheFirstStartMakesThePlayersFolder)
{
    ASSERT_EQ(enter(), WorkingFolder::playerFolder);
    EXPECT_EQ(fs::current_path(), fs::path(at("home/share/giftfall")));
    EXPECT_EQ(folder.read("home/share/giftfall/game.ini"), "default settings");
    EXPECT_TRUE(fs::is_directory(at("home/share/giftfall/data/profiles")));
    // The player's folder holds no data/menu, so this read falls through to the shared copy.
    EXPECT_EQ(readAll("data\\menu\\mainmenu.ini"), "shared menu");
    EXPECT_EQ(readAll("game.ini"), "default settings");
}

// The folder is entered all the same: the game starts with its built-in
// settings, and the caller is told the copy is missing.
TEST_F(Installed, ADefaultSettingsCopyThatCannotBeWrittenIsTold)
{
    {
        FaultyFileOps ops;
        // Makes the first temporary-file creation fail, which is the step the settings copy
        // depends on. The block's end restores the file operations before the second enter().
        ops.failAt(FaultyFileOps::Step::createTemp, 1);
        ASSERT_EQ(enter(), WorkingFolder::playerFolderWithoutSettings);
    }
    EXPECT_EQ(fs::current_path(), fs::path(at("home/share/giftfall")));
    EXPECT_FALSE(folder.exists("home/share/giftfall/game.ini"));
    EXPECT_EQ(readAll("data\\menu\\mainmenu.ini"), "shared menu");
    EXPECT_EQ(enter(), WorkingFolder::playerFolder) << "the next start copies it";
    EXPECT_EQ(folder.read("home/share/giftfall/game.ini"), "default settings");
}

TEST_F(Installed, ThePlayersFilesAreKept)
{
    folder.write("home/share/giftfall/game.ini", "own settings");
    folder.write("home/share/giftfall/profiles.ini", "players");
    folder.write("home/share/giftfall/data/profiles/Ann.sav", "progress");
    // Every file already in the player's folder is left untouched, and it stays that way on a
    // second start.
    ASSERT_EQ(enter(), WorkingFolder::playerFolder);
    EXPECT_EQ(folder.read("home/share/giftfall/game.ini"), "own settings");
    EXPECT_EQ(folder.read("home/share/giftfall/profiles.ini"), "players");
    EXPECT_EQ(folder.read("home/share/giftfall/data/profiles/Ann.sav"), "progress");
    EXPECT_EQ(enter(), WorkingFolder::playerFolder);
    EXPECT_EQ(folder.read("home/share/giftfall/game.ini"), "own settings");
}

TEST_F(Installed, ARunFolderStaysAsItIs)
{
    const fs::path before = fs::current_path();
    // A data folder beside the executable marks a run folder, so nothing is copied or changed.
    folder.write("usr/bin/data/common.ini", "run data");
    EXPECT_EQ(enter(), WorkingFolder::runFolder);
    EXPECT_EQ(fs::current_path(), before);
    EXPECT_FALSE(folder.exists("home/share/giftfall"));
    // In a run folder, no lookup through the shared data is set up.
    EXPECT_EQ(readAll("data\\menu\\mainmenu.ini"), "<unreadable>");
}

TEST_F(Installed, WithoutSharedDataTheCurrentFolderIsKept)
{
    const fs::path before = fs::current_path();
    // Neither run path has share/giftfall beside it.
    EXPECT_EQ(platform::enterWorkingFolder(at("home"), at("home/share")), WorkingFolder::runFolder);
    EXPECT_EQ(platform::enterWorkingFolder("", at("home/share")), WorkingFolder::runFolder);
    EXPECT_EQ(fs::current_path(), before);
    EXPECT_FALSE(folder.exists("home/share/giftfall"));
}

TEST_F(Installed, APlayersFolderThatCannotBeMadeIsReported)
{
    // A file where the player's folder should go stops it from being made.
    folder.write("home/share/giftfall", "a file in the way");
    EXPECT_EQ(enter(), WorkingFolder::unavailable);
    EXPECT_EQ(platform::enterWorkingFolder(at("usr/bin"), ""), WorkingFolder::unavailable);
}

}  // namespace
