// The players of "profiles.ini": reading, choosing, adding, deleting with
// their files, and the rewrite of the file.
#include "foundation/gerr.h"
#include "foundation/ini.h"
#include "game/player_files.h"
#include "game/player_list.h"
#include "game/player_names.h"
#include "game/program_state.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

class PlayerListTest : public ::testing::Test {
protected:
    // Drops the loaded ini so every test reads its own profiles.ini, and clears the current player
    // globals that the list writes.
    void SetUp() override
    {
        iniRelease();
        CurrentPlayer = -1;
        CurrentPlayerName[0] = 0;
    }
    void TearDown() override
    {
        gerrClose();
        iniRelease();
        CurrentPlayer = -1;
        CurrentPlayerName[0] = 0;
        // One test changes the code page used for earlier names; this restores 1252 for the next
        // test.
        setEarlierNameCodePage(1252);
    }
    // Writes the file first and releases the cache, so read() sees exactly this text.
    PlayerList listOf(const std::string& profiles)
    {
        folder.write("profiles.ini", profiles);
        iniRelease();
        PlayerList players;
        players.read();
        return players;
    }
    // Ann, Bob and Cid with Bob current.
    PlayerList threePlayers()
    {
        // Choosing Bob writes the file back with CRLF line ends, which the later file comparisons
        // expect.
        PlayerList players = listOf("[main]\r\ncurrent=1\r\n[users]\r\n0=Ann\r\n1=Bob\r\n2=Cid\r\n");
        EXPECT_TRUE(players.choose(1));
        return players;
    }
    static std::vector<std::string> names(const PlayerList& players)
    {
        std::vector<std::string> all;
        for (int i = 0; i < players.count(); ++i)
            all.push_back(players.name(i));
        return all;
    }
    // Each player owns four files in data/profiles: the name followed by ".sav", "quest.map",
    // "action.map" and "cube.map".
    void giveFiles(const std::string& name) const
    {
        for (const char* suffix : { ".sav", "quest.map", "action.map", "cube.map" })
            folder.write("data/profiles/" + name + suffix, name);
    }
    // An empty string when nothing was logged.
    std::string log() const { return folder.exists("gerr.log") ? folder.read("gerr.log") : ""; }

    TempFolder folder;
};

TEST_F(PlayerListTest, NamesThatAreNoValidNamesAreListedButUnusable)
{
    // Reading stops at the first empty name, so Cid, after the empty "6=", is never read. "ANN"
    // repeats Ann in another case and "\x01" "bell" has a control character, so both are listed
    // but unusable.
    const PlayerList players =
        listOf("[users]\n0=Ann\n1=../../evil\n2=ANN\n3=\x01" "bell\n4=Bob\n5=a\\b\n6=\n7=Cid\n");
    EXPECT_EQ(names(players), (std::vector<std::string> { "Ann", "../../evil", "ANN", "\x01" "bell", "Bob", "a\\b" }))
        << "the list ends at the first empty name";
    const bool usable[] = { true, true, false, false, true, true };
    for (int i = 0; i < players.count(); ++i)
        EXPECT_EQ(players.usable(i), usable[i]) << i;

    // The log names unusable players by their key, never by the name itself.
    players.reportUnusable();
    gerrClose();
    const std::string written = log();
    for (const char* line : { "player 2 ", "player 3 " })
        EXPECT_NE(written.find(line), std::string::npos) << line;
    EXPECT_EQ(written.find("player 1 "), std::string::npos);
    EXPECT_EQ(written.find("bell"), std::string::npos) << "the log names the key, not the name";
}

// A list of tens of thousands of names (a damaged or hand-made file) reads
// in one scan; the log says the first few unusable names and a count.
TEST_F(PlayerListTest, AHugeListReadsWhole)
{
    // Closes any open log first, so this test's lines start in a fresh one.
    gerrClose();
    std::string text = "[users]\r\n";
    for (int i = 0; i < 30000; ++i)
        text += std::to_string(i) + "=P" + std::to_string(i % 20000) + "\r\n";
    const PlayerList players = listOf(text);
    ASSERT_EQ(players.count(), 30000);
    EXPECT_EQ(players.name(29999), "P9999");
    EXPECT_TRUE(players.usable(19999));
    EXPECT_FALSE(players.usable(20000)) << "another spelling of player 0";
    players.reportUnusable();
    gerrClose();
    const std::string written = log();
    // Only the first ten unusable keys are logged (20000 to 20009), followed by a count of the
    // other 9990.
    EXPECT_NE(written.find("player 20009 "), std::string::npos);
    EXPECT_EQ(written.find("player 20010 "), std::string::npos);
    EXPECT_NE(written.find("9990 more players"), std::string::npos);
}

// "profiles.ini" there but unreadable (a folder stands here for a file
// without permission): adding a player never replaces it with a list of one.
TEST_F(PlayerListTest, AnUnreadableListIsNeverRewritten)
{
    // A directory at the file's path cannot be read as the list.
    ASSERT_EQ(::mkdir((folder.path() + "/profiles.ini").c_str(), 0755), 0);
    iniRelease();
    PlayerList players;
    players.read();
    EXPECT_EQ(players.count(), 0);
    // Adding must not overwrite the path it could not read.
    players.add("Ann");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() + "/profiles.ini"));
}

TEST_F(PlayerListTest, DeletingAPlayerRemovesExactlyItsFourFiles)
{
    // Names built so that one player's name plus a suffix could look like another's file name,
    // e.g. "Ann" and "Annquest".
    const char* const everyone[] = { "Ann", "Anna", "An", "nn", "Annquest", "Anncube" };
    for (const char* gone : everyone) {
        std::string profiles = "[main]\ncurrent=-1\n[users]\n";
        // The range-for with an init statement numbers the keys from 0.
        for (int i = 0; const char* name : everyone) {
            profiles += std::to_string(i++) + "=" + name + "\n";
            giveFiles(name);
        }
        // A file with the player's name but no game suffix, which must survive the removal.
        folder.write("data/profiles/Ann.txt", "not a game file");
        PlayerList players = listOf(profiles);
        const std::vector<std::string> before = folder.list("data/profiles");

        players.remove(players.find(gone));

        std::vector<std::string> expected;
        for (const std::string& file : before)
            if (file != std::string(gone) + ".sav" && file != std::string(gone) + "quest.map" &&
                file != std::string(gone) + "action.map" && file != std::string(gone) + "cube.map")
                expected.push_back(file);
        // Exactly four files go: the removed player's four and no others.
        EXPECT_EQ(before.size() - expected.size(), 4u) << gone;
        EXPECT_EQ(folder.list("data/profiles"), expected) << gone;
        EXPECT_EQ(players.find(gone), -1) << gone;
        EXPECT_EQ(players.count(), 5) << gone;
    }
    EXPECT_EQ(log(), "") << "nothing failed";
}

// A name of separators and dots is a player of its own whose files are
// spelled out inside the profiles folder; a repeated name is no player.
// Deleting either never reaches another file.
TEST_F(PlayerListTest, DeletingAPlayerNeverReachesAnotherFile)
{
    // Files outside the profiles folder, and an "ANN.sav" inside it, that a removal must never
    // reach.
    folder.write("important.sav", "x");
    folder.write("importantquest.map", "x");
    folder.write("data/victim.sav", "x");
    folder.write("data/profiles/ANN.sav", "Ann's");
    for (const char* name : { "../../important", "..\\..\\important", "../victim", "ANN" }) {
        PlayerList players = listOf(std::string("[main]\ncurrent=-1\n[users]\n0=Ann\n1=") + name + "\n");
        // Names with dots and separators can be chosen; "ANN" repeats Ann and cannot.
        EXPECT_EQ(players.choose(1), std::string_view(name) != "ANN") << name;
        // Removing any of them keeps Ann and all four files listed below.
        players.remove(1);
        EXPECT_EQ(names(players), std::vector<std::string> { "Ann" }) << name;
        for (const char* kept : { "important.sav", "importantquest.map", "data/victim.sav", "data/profiles/ANN.sav" })
            EXPECT_TRUE(folder.exists(kept)) << name << ": " << kept;
    }
}

TEST_F(PlayerListTest, WhenTheFirstSpellingIsDeletedTheNextOneIsThePlayer)
{
    PlayerList players = listOf("[users]\n0=Ann\n1=ANN\n2=aNN\n");
    // With Ann gone, "ANN" is first and becomes the player; "aNN" still repeats it.
    players.remove(0);
    EXPECT_TRUE(players.usable(0));
    EXPECT_FALSE(players.usable(1));
    EXPECT_TRUE(players.choose(0));
    EXPECT_STREQ(CurrentPlayerName, "ANN");
}

TEST_F(PlayerListTest, ANameInAnotherCaseIsTheSamePlayer)
{
    PlayerList players = threePlayers();
    // A name that matches a listed one in another case returns that player's index, chooses them
    // and keeps the listed spelling.
    EXPECT_EQ(players.add("cID"), 2);
    EXPECT_EQ(players.count(), 3);
    EXPECT_EQ(CurrentPlayer, 2);
    EXPECT_STREQ(CurrentPlayerName, "Cid") << "the name as listed";
    EXPECT_EQ(folder.read("profiles.ini"), "[main]\r\ncurrent=2\r\n[users]\r\n0=Ann\r\n1=Bob\r\n2=Cid\r\n");
}

TEST_F(PlayerListTest, ANewPlayerIsAppendedChosenAndStored)
{
    PlayerList players = threePlayers();
    // A new name is appended, chosen, and saved with the new current index.
    EXPECT_EQ(players.add("Dee"), 3);
    EXPECT_EQ(CurrentPlayer, 3);
    EXPECT_STREQ(CurrentPlayerName, "Dee");
    EXPECT_EQ(folder.read("profiles.ini"), "[main]\r\ncurrent=3\r\n[users]\r\n0=Ann\r\n1=Bob\r\n2=Cid\r\n3=Dee\r\n");
}

TEST_F(PlayerListTest, AMissingFileGetsItsFirstPlayer)
{
    // With no profiles.ini, the list is empty and the first add creates the file.
    PlayerList players;
    players.read();
    EXPECT_EQ(players.count(), 0);
    EXPECT_EQ(players.add("Ann"), 0);
    EXPECT_EQ(folder.read("profiles.ini"), "[main]\r\ncurrent=0\r\n[users]\r\n0=Ann\r\n");
}

TEST_F(PlayerListTest, InvalidNamesAndAFullListAreRefused)
{
    PlayerList players = threePlayers();
    const std::string before = folder.read("profiles.ini");
    // An empty name, a leading space, an '=' and a tab are refused; the file and the current
    // player stay unchanged.
    for (const char* refused : { "", " Ann", "=Ann", "x\ty" })
        EXPECT_EQ(players.add(refused), -1) << refused;
    EXPECT_EQ(players.count(), 3);
    EXPECT_EQ(folder.read("profiles.ini"), before);
    EXPECT_STREQ(CurrentPlayerName, "Bob");

    // Fills the list with names "3P" and up to MAX_PLAYERS entries; after that a new name is
    // refused.
    for (int i = players.count(); i < MAX_PLAYERS; ++i)
        EXPECT_EQ(players.add(std::to_string(i) + "P"), i);
    EXPECT_EQ(players.add("Late"), -1);
    EXPECT_EQ(players.count(), MAX_PLAYERS);
    // A name already in the list is still found when the list is full.
    EXPECT_EQ(players.add("ann"), 0) << "a listed name is still picked";
}

TEST_F(PlayerListTest, DeletingTheCurrentPlayerEmptiesTheCurrentName)
{
    PlayerList players = threePlayers();
    giveFiles("Bob");
    // Removing the current player clears the current name and deletes that player's four files.
    // The index in the file stays 1, which now names Cid.
    players.remove(1);
    EXPECT_STREQ(CurrentPlayerName, "");
    EXPECT_EQ(folder.read("profiles.ini"), "[main]\r\ncurrent=1\r\n[users]\r\n0=Ann\r\n1=Cid\r\n");
    EXPECT_EQ(folder.list("data/profiles"), std::vector<std::string> {});
}

TEST_F(PlayerListTest, DeletingAnEarlierPlayerKeepsTheCurrentOne)
{
    struct Case {
        int removed;
        int current;
        const char* file;
    };
    // Removing Ann shifts Bob to index 0, and the current index follows; removing Cid leaves Bob
    // at 1.
    const Case cases[] = {
        { 0, 0, "[main]\r\ncurrent=0\r\n[users]\r\n0=Bob\r\n1=Cid\r\n" },
        { 2, 1, "[main]\r\ncurrent=1\r\n[users]\r\n0=Ann\r\n1=Bob\r\n" },
    };
    for (const Case& c : cases) {
        PlayerList players = threePlayers();
        players.remove(c.removed);
        EXPECT_EQ(CurrentPlayer, c.current) << c.removed;
        EXPECT_STREQ(CurrentPlayerName, "Bob") << c.removed;
        EXPECT_EQ(folder.read("profiles.ini"), c.file) << c.removed;
    }
}

TEST_F(PlayerListTest, TheStartUpRefusesACurrentPlayerWhoseNameIsNoName)
{
    struct Case {
        const char* profiles;
        const char* name;
        bool logged;
    };
    // A listed name is taken as it stands, even "../Bob". A control character or a case repeat of
    // an earlier name gives an empty name and a log line. An index out of range or −1 gives an
    // empty name without one.
    const Case cases[] = {
        { "[main]\ncurrent=1\n[users]\n0=Ann\n1=Bob\n", "Bob", false },
        { "[main]\ncurrent=1\n[users]\n0=Ann\n1=../Bob\n", "../Bob", false },
        { "[main]\ncurrent=1\n[users]\n0=Ann\n1=\x01" "Bob\n", "", true },
        { "[main]\ncurrent=1\n[users]\n0=Ann\n1=aNN\n", "", true },
        { "[main]\ncurrent=5\n[users]\n0=Ann\n", "", false },
        { "[main]\ncurrent=-1\n[users]\n0=Ann\n", "", false },
    };
    for (const Case& c : cases) {
        folder.write("profiles.ini", c.profiles);
        iniRelease();
        readCurrentPlayer();
        EXPECT_STREQ(CurrentPlayerName, c.name) << c.profiles;
        gerrClose();
        EXPECT_EQ(folder.exists("gerr.log"), c.logged) << c.profiles;
        // Deletes the log so the next case starts with none.
        std::remove("gerr.log");
    }
}

// "profiles.ini" of an earlier build holds names in the bytes of the code
// page they were typed in. Each is read in the code page of the language
// the game starts in (1252 when that tells nothing, as for a Polish name
// below), and reading writes nothing. Its saved games are found where they
// are, without a file renamed; the next write of the file is in UTF-8, and
// deleting the player removes those files.
TEST_F(PlayerListTest, AnEarlierBuildsNameKeepsItsFilesAndIsWrittenBackInUtf8)
{
    struct Case {
        int codePage;
        std::string stored, name, file;
    };
    // Each case gives the code page, the bytes stored by the earlier build, the UTF-8 name they
    // must read as, and the name its files carry on disk. The last two store the same bytes, read
    // them to different names under two code pages, and still find the same files.
    const Case cases[] = {
        { 1252, "J\xFCrgen", "J\xC3\xBCrgen", "J\xFCrgen" },
        { 1251, "\xC8\xE2\xE0\xED", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "\xC8\xE2\xE0\xED" },
        { 1250, "\xA3ukasz", "\xC5\x81ukasz", "%A3ukasz" },
        { 1252, "\xA3ukasz", "\xC2\xA3ukasz", "%A3ukasz" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored + " in " + std::to_string(c.codePage));
        // Sets the code page used to read names that are not UTF-8.
        setEarlierNameCodePage(c.codePage);
        giveFiles(c.file);
        const std::vector<std::string> files = folder.list("data/profiles");
        const std::string earlier = "[main]\r\ncurrent=-1\r\n[users]\r\n0=Ann\r\n1=" + c.stored + "\r\n";
        PlayerList players = listOf(earlier);
        EXPECT_EQ(names(players), (std::vector<std::string> { "Ann", c.name }));
        // Reading converts the name in memory only; the file on disk keeps its earlier bytes.
        EXPECT_EQ(folder.read("profiles.ini"), earlier) << "reading writes nothing";
        // The saved game is found under its earlier file name.
        EXPECT_TRUE(PlayerFiles(c.name).hasRecord());

        EXPECT_TRUE(players.choose(1));
        EXPECT_STREQ(CurrentPlayerName, c.name.c_str());
        const std::string written = "[main]\r\ncurrent=1\r\n[users]\r\n0=Ann\r\n1=" + c.name + "\r\n";
        EXPECT_EQ(folder.read("profiles.ini"), written);
        EXPECT_EQ(folder.list("data/profiles"), files) << "no file renamed";
        // Under another code page the rewritten file still reads the same, as it is now UTF-8.
        setEarlierNameCodePage(1251);
        EXPECT_EQ(names(listOf(written)), (std::vector<std::string> { "Ann", c.name })) << "UTF-8 now";

        // Removal finds and deletes the files under their earlier names.
        players.remove(1);
        EXPECT_EQ(folder.list("data/profiles"), std::vector<std::string> {});
    }
    // UTF-8 is taken as UTF-8.
    setEarlierNameCodePage(1252);
    // A name already in UTF-8 is kept as it is, even under code page 1252.
    EXPECT_EQ(names(listOf("[users]\r\n0=\xC3\xA9\r\n")), std::vector<std::string> { "\xC3\xA9" });
}

}  // namespace
