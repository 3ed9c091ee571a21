/*
 * Checks the path layer against files in a temporary folder, where relative names are resolved.
 * Names with backslashes or forward slashes and any letter case are matched to what is on disk one
 * component at a time, and a file made outside the layer after a folder was read is still found.
 * Writes keep the caller's case for new components and create missing folders. Reads refuse
 * directories, missing or empty names, pipes and devices. Writes and renames through symbolic
 * links change the target and leave the link in place.
 */
#include "platform/paths.h"
#include "support/path_reads.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(Paths, MatchesEveryComponentWithoutRegardToCase)
{
    TempFolder folder;
    folder.write("data/menu/mainmenu.ini", "menu");
    folder.write("Audio/SOUND/Sound.ini", "bank");
    EXPECT_EQ(readThroughPaths("data\\menu\\mainmenu.ini"), "menu");
    EXPECT_EQ(readThroughPaths("Data\\MENU\\MainMenu.INI"), "menu");
    EXPECT_EQ(readThroughPaths("audio/sound/sound.ini"), "bank");
    // resolvePath gives back the name as stored on disk: forward slashes and each component's own
    // case.
    EXPECT_EQ(platform::resolvePath("AUDIO\\sound\\SOUND.INI"), "Audio/SOUND/Sound.ini");
    // An absolute folder path followed by backslash components is matched the same way.
    EXPECT_EQ(readThroughPaths(folder.path() + "\\data\\MENU\\mainmenu.ini"), "menu");
}

TEST(Paths, AnExactMatchWins)
{
    TempFolder folder;
    folder.write("Level.map", "upper");
    folder.write("level.map", "lower");
    // The two names differ only in case, so each exact spelling must reach its own file.
    EXPECT_EQ(readThroughPaths("level.map"), "lower");
    EXPECT_EQ(readThroughPaths("Level.map"), "upper");
    // No exact match exists here, so either file may answer; the test only requires that one is
    // read.
    EXPECT_NE(readThroughPaths("LEVEL.MAP"), "<unreadable>");
}

TEST(Paths, FindsFilesMadeByOthersAfterTheFolderWasListed)
{
    TempFolder folder;
    folder.write("data/a.txt", "a");
    // This read lists the data folder first; B.txt is then made with plain fopen, outside the
    // layer, and must still be found.
    EXPECT_EQ(readThroughPaths("DATA\\A.TXT"), "a");
    std::FILE* f = std::fopen((folder.path() + "/data/B.txt").c_str(), "w");
    std::fputs("b", f);
    std::fclose(f);
    EXPECT_EQ(readThroughPaths("data\\b.txt"), "b");
}

TEST(Paths, NewFilesKeepTheirCaseAndGetTheirFolders)
{
    TempFolder folder;
    // The existing DATA folder is reused under its stored case, while the new Profiles folder
    // takes the case given in the write.
    folder.write("DATA/keep.txt", "");
    ASSERT_TRUE(platform::writeWholeFile("data\\Profiles\\Ann.sav", "save", 4));
    EXPECT_EQ(folder.read("DATA/Profiles/Ann.sav"), "save");
    EXPECT_TRUE(platform::fileExistsOnDisk("data\\profiles\\ann.SAV"));
    // A folder does not count as an existing file.
    EXPECT_FALSE(platform::fileExistsOnDisk("data\\profiles"));
    EXPECT_TRUE(platform::deleteFile("DATA\\PROFILES\\ANN.SAV"));
    EXPECT_FALSE(folder.exists("DATA/Profiles/Ann.sav"));
    // The file is already gone, so a second delete reports failure.
    EXPECT_FALSE(platform::deleteFile("data\\profiles\\ann.sav"));
}

TEST(Paths, AppendsToTheLog)
{
    TempFolder folder;
    for (const char* line : {"one\n", "two\n"}) {
        // Each line opens and closes the log on its own, so the second open must append rather
        // than truncate; the logs folder is created on first use.
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> log(platform::openForAppending("logs\\x.log"), std::fclose);
        ASSERT_TRUE(log);
        std::fputs(line, log.get());
    }
    EXPECT_EQ(folder.read("logs/x.log"), "one\ntwo\n");
}

TEST(Paths, RefusesWhatCannotBeRead)
{
    TempFolder folder;
    folder.write("dir/file", "x");
    std::vector<unsigned char> bytes {1, 2};
    EXPECT_FALSE(platform::readWholeFile("dir", bytes));
    // A failed read leaves the vector empty, not holding the old bytes.
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(platform::readWholeFile("missing", bytes));
    EXPECT_FALSE(platform::readWholeFile("", bytes));
    EXPECT_EQ(platform::openForReading(""), nullptr);
    EXPECT_FALSE(platform::writeWholeFile("", "x", 1));
    EXPECT_TRUE(platform::readWholeFile("DIR\\FILE", bytes));
    // A pipe would block the reader for ever, a device never end.
    ASSERT_EQ(::mkfifo((folder.path() + "/pipe").c_str(), 0644), 0);
    EXPECT_EQ(platform::openForReading("pipe"), nullptr);
    EXPECT_EQ(platform::openForReading("/dev/zero"), nullptr);
    // nameIsTaken is true for anything at the name, pipe and folder included, not only for
    // readable files.
    EXPECT_TRUE(platform::nameIsTaken("pipe"));
    EXPECT_TRUE(platform::nameIsTaken("DIR"));
    EXPECT_FALSE(platform::nameIsTaken("missing"));
}

// A settings file kept elsewhere and linked in stays linked: saves and
// renames replace the link's target, and a link to nothing yet creates it.
TEST(Paths, WritesGoThroughSymbolicLinksToTheirTargets)
{
    TempFolder folder;
    folder.write("real/game.ini", "old");
    // Three kinds of link: a relative one to an existing file, an absolute one to a file not yet
    // made, and a link to a link.
    ASSERT_EQ(::symlink("real/game.ini", (folder.path() + "/game.ini").c_str()), 0);
    ASSERT_EQ(::symlink((folder.path() + "/real/later.ini").c_str(), (folder.path() + "/later.ini").c_str()), 0);
    ASSERT_EQ(::symlink("game.ini", (folder.path() + "/chain.ini").c_str()), 0);
    ASSERT_TRUE(platform::writeWholeFile("GAME.INI", "new", 3));
    ASSERT_TRUE(platform::writeWholeFile("later.ini", "made", 4));
    // Written last through the two-step chain, so real/game.ini ends as "chained".
    ASSERT_TRUE(platform::writeWholeFile("chain.ini", "chained", 7));
    folder.write("next", "renamed");
    ASSERT_TRUE(platform::renameFile("next", "later.ini"));
    struct stat info {};
    for (const char* link : { "/game.ini", "/later.ini", "/chain.ini" })
        EXPECT_TRUE(::lstat((folder.path() + link).c_str(), &info) == 0 && S_ISLNK(info.st_mode)) << link;
    EXPECT_EQ(folder.read("real/game.ini"), "chained");
    EXPECT_EQ(folder.read("real/later.ini"), "renamed");
    // Only the two targets are in real, so any file a write used on the way was removed.
    EXPECT_EQ(folder.list("real"), (std::vector<std::string> { "game.ini", "later.ini" })) << "no temporary left";
}

}  // namespace
