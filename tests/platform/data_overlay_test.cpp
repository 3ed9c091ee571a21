// The data overlay (a language's texts): a read of a data file takes the
// overlay's file where it has one, in the working or the shared folder,
// and the file beneath otherwise; the player's files are never overlaid.
#include "platform/paths.h"
#include "support/path_reads.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Lays out an overlay "lang\de" whose language.ini is in the working folder and whose
// menu/options.ini is only in the shared folder, with help0.ini only beneath the overlay; the
// profile also has an overlay copy, which must be ignored.
class DataOverlay : public testing::Test {
protected:
    DataOverlay()
    {
        folder.write("shared/data/language.ini", "shared English");
        folder.write("shared/data/lang/de/menu/options.ini", "shared German options");
        folder.write("work/data/lang/de/language.ini", "German");
        folder.write("work/data/menu/options.ini", "English options");
        folder.write("work/data/menu/help0.ini", "English help");
        folder.write("work/data/profiles/Anna.sav", "Anna's record");
        folder.write("work/data/lang/de/profiles/Anna.sav", "not a record");
        // The working folder changes before listings are forgotten and the shared folder and
        // overlay are set, so lookups start from this layout.
        std::filesystem::current_path(folder.path() + "/work");
        platform::forgetDirectoryListings();
        platform::setSharedDataFolder(folder.path() + "/shared/data");
        platform::setDataOverlay("lang\\de");
    }
    ~DataOverlay() override
    {
        // Both settings are cleared so later tests read without an overlay or shared folder.
        platform::setDataOverlay({});
        platform::setSharedDataFolder({});
    }

    TempFolder folder;
};

TEST_F(DataOverlay, TheOverlaysFileTakesThePlaceOfTheOneBeneath)
{
    EXPECT_EQ(readThroughPaths("data\\language.ini"), "German");
    EXPECT_EQ(readThroughPaths("DATA\\Language.INI"), "German");
    // The overlay's copy in the shared folder beats the plain file in the working folder: the
    // overlay is tried in both places before the file beneath.
    EXPECT_EQ(readThroughPaths("data\\menu\\options.ini"), "shared German options");
    EXPECT_EQ(readThroughPaths("data\\menu\\help0.ini"), "English help");
    EXPECT_TRUE(platform::fileExistsOnDisk("data\\menu\\options.ini"));
}

TEST_F(DataOverlay, PlayersFilesAndWritesAreNeverOverlaid)
{
    EXPECT_EQ(readThroughPaths("data\\profiles\\Anna.sav"), "Anna's record");
    // The write lands on the plain name in the working folder; the overlay copy keeps "German".
    ASSERT_TRUE(platform::writeWholeFile("data\\language.ini", "written", 7));
    EXPECT_EQ(folder.read("work/data/language.ini"), "written");
    EXPECT_EQ(folder.read("work/data/lang/de/language.ini"), "German");
}

TEST_F(DataOverlay, WithoutAnOverlayTheDataIsReadAsItIs)
{
    platform::setDataOverlay({});
    // Without the overlay, and with no data/language.ini in the working folder, the shared copy is
    // read.
    EXPECT_EQ(readThroughPaths("data\\language.ini"), "shared English");
    EXPECT_EQ(readThroughPaths("data\\menu\\options.ini"), "English options");
}

}  // namespace
