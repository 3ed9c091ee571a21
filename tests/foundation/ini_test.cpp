/*
 * Checks the INI functions against real files in a temporary folder: reads by section and key,
 * number conversion, rewriting of lines, section lists, batches, and what lands in gerr.log when a
 * write fails. The cache switches from file to file as they are read, so a test that rewrites a
 * file on disk first reads some other name to make the next read parse the new text. Writes are
 * checked byte for byte through the folder, and a read after each write checks that the cache
 * agrees with the disk. The log is closed before it is read.
 */
#include "foundation/gerr.h"
#include "foundation/ini.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

namespace {

// Each test builds the fixture anew, so each has its own folder, and the plain names the tests
// pass to the ini functions are that folder's files, as folder.write and folder.read with the same
// names show.
class IniTest : public ::testing::Test {
protected:
    // The cache may still name a file of an earlier test's folder.
    void SetUp() override { iniGetString("none.ini", "", ""); }

    // Writes the file and makes sure the cache does not hold it.
    void file(const std::string& text)
    {
        folder.write("t.ini", text);
        // Reading a key of another file turns the cache away from t.ini, so the next read of t.ini
        // parses the text just written; the case loops below rewrite the same name for every case
        // and rely on this.
        iniGetString("other.ini", "x", "y");
    }

    TempFolder folder;
};

// One read: the whole file text, the section and key asked for, and the value the read must give,
// empty when nothing matches.
struct ReadCase {
    const char* text;
    const char* section;
    const char* key;
    const char* expected;
};

TEST_F(IniTest, ReadsValuesAsTheScannerSeesThem)
{
    // Section and key names match without regard to ASCII case, but "Ä" does not match "ä". A
    // header must be the bare name, with no inner spaces, and a key before any header belongs to
    // no section. After the first '=', further '=' and blanks are skipped, but trailing blanks and
    // quotes stay: "xs==  5" gives "5" and "Hello  " keeps its blanks. Keys match whole, so
    // "xsize" is not "xs". "\r", "\n" and "\r\n" each end a line. A ';' line is skipped, and only
    // the first of two equal sections counts.
    const ReadCase cases[] = {
        {"[Main]\r\nXS = 10\r\n", "main", "xs", "10"},
        {"[main]\r\nxs==  5\r\n", "main", "xs", "5"},
        {"[main]\r\ntitle=Hello  \r\n", "main", "title", "Hello  "},
        {"[ main ]\r\nxs=1\r\n", "main", "xs", ""},
        {"xs=1\r\n[main]\r\n", "main", "xs", ""},
        {"[main]\r\nxs=1\r\n[main]\r\nxs=2\r\n", "main", "xs", "1"},
        {"[main]\r\nxsize=3\r\n", "main", "xs", ""},
        {"[mainmenu]\r\nxs=3\r\n", "main", "xs", ""},
        {"[main]\nys=4\nxs=7\n", "main", "xs", "7"},
        {"[main]\rxs=8\r", "main", "xs", "8"},
        {"[main] xs=5\r\n", "main", "xs", "5"},
        {"  \t\r\n   [main]\r\n\t  xs=6", "main", "xs", "6"},
        {"[main]\r\n;xs=1\r\nxs=2\r\n", "main", "xs", "2"},
        {"[main]\r\nxs=1\r\n[other]\r\nys=2\r\n", "main", "ys", ""},
        {"[main]\r\nxs\t =\t\"q\" \r\n", "main", "xs", "\"q\" "},
        {"[Ä]\r\nk=1\r\n", "ä", "k", ""},
        {"", "main", "xs", ""},
    };
    // The text is streamed into a failure message, so it names the failing case.
    for (const ReadCase& c : cases) {
        file(c.text);
        EXPECT_STREQ(iniGetString("t.ini", c.section, c.key), c.expected) << c.text;
    }
}

TEST_F(IniTest, ConvertsNumbers)
{
    // "-42abc" gives its leading number -42. 99999999999 is held at 2147483647 rather than
    // wrapping. Text with no number and a missing key both give 0.
    file("[n]\r\ni= -42abc\r\nf=0.5\r\nbig=99999999999\r\nword=abc\r\n");
    EXPECT_EQ(iniGetInt("t.ini", "n", "i"), -42);
    EXPECT_FLOAT_EQ(iniGetFloat("t.ini", "n", "f"), 0.5f);
    EXPECT_EQ(iniGetInt("t.ini", "n", "big"), 2147483647);
    EXPECT_EQ(iniGetInt("t.ini", "n", "word"), 0);
    EXPECT_EQ(iniGetInt("t.ini", "n", "missing"), 0);
    EXPECT_FLOAT_EQ(iniGetFloat("t.ini", "n", "missing"), 0.0f);
}

TEST_F(IniTest, TruncatesLongValuesSafely)
{
    // A 5000-byte value comes back as its first 1023 bytes and no more.
    file("[s]\r\nk=" + std::string(5000, 'v') + "\r\n");
    EXPECT_EQ(std::string(iniGetString("t.ini", "s", "k")), std::string(1023, 'v'));
}

// One set: the file before, the section, key and value set, and the whole file expected after it.
struct WriteCase {
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

TEST_F(IniTest, WritesInTheFileFormsExpected)
{
    const WriteCase cases[] = {
        // replacing drops the blank lines after the old value
        {"[a]\r\nk=1\r\n\r\n\r\n  m=2\r\n", "a", "k", "9", "[a]\r\nk=9\r\nm=2\r\n"},
        // a new key goes directly after its header, inside its own section
        {"[a]\r\n\r\n[b]\r\nk=1\r\n", "a", "k", "5", "[a]\r\n\r\nk=5\r\n[b]\r\nk=1\r\n"},
        // a new section is appended
        {"[a]\r\nk=1\r\n", "b", "x", "y", "[a]\r\nk=1\r\n[b]\r\nx=y\r\n"},
        // a header after a last line without a line end starts its own line
        {"[a]\r\nk=1", "b", "x", "y", "[a]\r\nk=1\r\n[b]\r\nx=y\r\n"},
        // a value at the very end of the file
        {"[a]\nk=1", "a", "k", "22", "[a]\nk=22\r\n"},
        // only the first of two equal sections is written
        {"[a]\r\nk=1\r\n[a]\r\nk=2\r\n", "A", "K", "3", "[a]\r\nk=3\r\n[a]\r\nk=2\r\n"},
    };
    for (const WriteCase& c : cases) {
        file(c.before);
        // A set returns 0 on success. The read after it uses the same section and key case as the
        // set, so the "A"/"K" case also checks that the cache matches names without regard to
        // case.
        EXPECT_EQ(iniSetString("t.ini", c.section, c.key, c.value), 0);
        EXPECT_EQ(folder.read("t.ini"), c.after) << c.before;
        EXPECT_STREQ(iniGetString("t.ini", c.section, c.key), c.value);
    }
}

TEST_F(IniTest, SettingAKeyCreatesAMissingFile)
{
    // Backslashes in the name act as folder separators, and the missing folder "data" is made. The
    // second set names "new.ini" in another case and still writes New.ini. Its new key goes first
    // under the header, and the float is written with six decimals: 0.5 becomes 0.500000.
    EXPECT_EQ(iniSetInt("data\\New.ini", "main", "xs", -7), 0);
    EXPECT_EQ(folder.read("data/New.ini"), "[main]\r\nxs=-7\r\n");
    EXPECT_EQ(iniSetFloat("data\\new.ini", "main", "v", 0.5f), 0);
    EXPECT_EQ(folder.read("data/New.ini"), "[main]\r\nv=0.500000\r\nxs=-7\r\n");
}

TEST_F(IniTest, AFailedWriteKeepsTheValueForLaterReads)
{
    folder.write("blocker", "a file where a folder is needed");
    // "blocker" is a file where a folder is needed, so the write returns -1. Yet the read after it
    // gives "v": the value is kept in the cache even though the disk never got it.
    EXPECT_EQ(iniSetString("blocker\\t.ini", "s", "k", "v"), -1);
    EXPECT_STREQ(iniGetString("blocker\\t.ini", "s", "k"), "v");
}

TEST_F(IniTest, ClearingEmptiesTheFileAndTheCache)
{
    file("[p]\r\nk=1\r\n");
    EXPECT_STREQ(iniGetString("t.ini", "p", "k"), "1");
    // Clearing returns true and leaves an empty file. Reads then find nothing, and a later set
    // starts the file from its header.
    EXPECT_TRUE(iniClearFile("t.ini"));
    EXPECT_EQ(folder.read("t.ini"), "");
    EXPECT_STREQ(iniGetString("t.ini", "p", "k"), "");
    EXPECT_EQ(iniSetString("t.ini", "q", "a", "b"), 0);
    EXPECT_EQ(folder.read("t.ini"), "[q]\r\na=b\r\n");
}

TEST_F(IniTest, ClearingAnotherFileNeverEmptiesTheCachedOne)
{
    folder.write("keep.ini", "[s]\r\nk=1\r\n");
    EXPECT_STREQ(iniGetString("keep.ini", "s", "k"), "1");
    // Clearing a name other than the cached keep.ini leaves keep.ini's cached text whole. The
    // later set still writes k=1 back, with the new key m placed first.
    EXPECT_TRUE(iniClearFile("gone.ini"));
    EXPECT_EQ(iniSetString("keep.ini", "s", "m", "2"), 0);
    EXPECT_EQ(folder.read("keep.ini"), "[s]\r\nm=2\r\nk=1\r\n");
}

TEST_F(IniTest, ListsSectionsReadAnewFromDisk)
{
    // Leading zero bytes and blanks before a header are skipped. "[b c]" keeps its inner space,
    // "[d" without a closing bracket lists as "d", and "[e]" after '=' is a value, not a header.
    // sizeof text - 1 keeps the embedded zeros, which a C string would cut off.
    constexpr char text[] = "\0\0 [a]\r\nk=1\r\n  [b c]\r\n[d\r\nx=[e]\r\n";
    file(std::string(text, sizeof text - 1));
    EXPECT_EQ(iniListSections("t.ini"), (std::vector<std::string> {"a", "b c", "d"}));
    // This writes t.ini without file(), so the cache is not turned away. The list still shows only
    // z, because sections are read from disk on each call.
    folder.write("t.ini", "[z]\r\n");
    EXPECT_EQ(iniListSections("t.ini"), (std::vector<std::string> {"z"}));
    EXPECT_TRUE(iniListSections("missing.ini").empty());
}

TEST_F(IniTest, FindsFilesWhateverTheirCase)
{
    // Each step of the path is found without regard to case, so data\menu\main.ini reaches
    // DATA/Menu/Main.INI.
    folder.write("DATA/Menu/Main.INI", "[m]\r\nk=ok\r\n");
    EXPECT_STREQ(iniGetString("data\\menu\\main.ini", "m", "k"), "ok");
}

}  // namespace

namespace {

// After sets that lengthen section a and append section c, the later sections still read right. A
// second file with the same section names does not mix with t.ini, and clearing t.ini empties only
// t.ini's values.
TEST_F(IniTest, ReadsStayRightAcrossSectionsWritesAndFiles)
{
    file("[a]\r\nk=1\r\n[b]\r\nk=2\r\n");
    EXPECT_STREQ(iniGetString("t.ini", "a", "k"), "1");
    EXPECT_STREQ(iniGetString("t.ini", "A", "k"), "1");
    EXPECT_STREQ(iniGetString("t.ini", "b", "k"), "2");
    // a write moves the sections' bodies
    EXPECT_EQ(iniSetString("t.ini", "a", "long", "a value that shifts every later byte"), 0);
    EXPECT_STREQ(iniGetString("t.ini", "b", "k"), "2");
    EXPECT_EQ(iniSetString("t.ini", "c", "k", "3"), 0);
    EXPECT_STREQ(iniGetString("t.ini", "c", "k"), "3");
    // another file with the same section names
    folder.write("u.ini", "[b]\r\nk=9\r\n");
    EXPECT_STREQ(iniGetString("u.ini", "b", "k"), "9");
    EXPECT_STREQ(iniGetString("t.ini", "b", "k"), "2");
    EXPECT_TRUE(iniClearFile("t.ini"));
    EXPECT_STREQ(iniGetString("t.ini", "b", "k"), "");
}

}  // namespace

namespace {

// Sets made in a batch reach the file together when it ends, or before
// the cache turns to another file; reads see them at once.
TEST_F(IniTest, ABatchWritesItsSetsInOneStep)
{
    folder.write("t.ini", "[a]\r\nx=1\r\n");
    {
        // While the batch lives, sets to its file wait: even a plain iniSetInt returns 0 and reads
        // back at once, while the disk keeps the old text. The batch's end writes both sets
        // together, with new key y placed before x.
        IniBatch batch;
        batch.setInt("t.ini", "a", "x", 2);
        EXPECT_EQ(iniSetInt("t.ini", "a", "y", 3), 0) << "a set waits for the batch";
        EXPECT_EQ(iniGetInt("t.ini", "a", "y"), 3);
        EXPECT_EQ(folder.read("t.ini"), "[a]\r\nx=1\r\n") << "nothing on disk yet";
    }
    EXPECT_EQ(folder.read("t.ini"), "[a]\r\ny=3\r\nx=2\r\n");
    {
        IniBatch batch;
        batch.setInt("t.ini", "a", "x", 4);
        // Reading another file makes the batch write t.ini right away, before the batch ends.
        iniGetString("other.ini", "b", "c");
        EXPECT_EQ(folder.read("t.ini"), "[a]\r\ny=3\r\nx=4\r\n") << "written before another file is read";
    }
}

}  // namespace

namespace {

// Closes the log before reading gerr.log from the folder. No log file means nothing was logged,
// and gives an empty string.
std::string gerrLog(const TempFolder& folder)
{
    gerrClose();
    return folder.exists("gerr.log") ? folder.read("gerr.log") : std::string();
}

TEST_F(IniTest, AByteOrderMarkReadsAsIfAbsentAndStaysWhenWritten)
{
    // The UTF-8 byte order mark is skipped for reads and section lists, and stays in front when
    // the file is written back.
    file("\xEF\xBB\xBF[main]\r\nxs=10\r\n");
    EXPECT_EQ(iniGetInt("t.ini", "main", "xs"), 10);
    EXPECT_EQ(iniListSections("t.ini"), std::vector<std::string> { "main" });
    EXPECT_EQ(iniSetInt("t.ini", "main", "ys", 5), 0);
    EXPECT_EQ(folder.read("t.ini"), "\xEF\xBB\xBF[main]\r\nys=5\r\nxs=10\r\n");
}

// Something there that cannot be read is never replaced by what the game
// made up in its place: a folder or a pipe under the name, a file too large.
TEST_F(IniTest, AFileThatCannotBeReadIsNeverWritten)
{
    gerrClose();  // the log opens in this folder
    // A folder and a FIFO with .ini names. Reading either gives an empty value, and every kind of
    // write (set, replace, clear, batch) fails, so both are still a folder and a pipe afterwards.
    ASSERT_EQ(::mkdir((folder.path() + "/folder.ini").c_str(), 0755), 0);
    ASSERT_EQ(::mkfifo((folder.path() + "/pipe.ini").c_str(), 0644), 0);
    for (const char* name : { "folder.ini", "pipe.ini" }) {
        SCOPED_TRACE(name);
        EXPECT_STREQ(iniGetString(name, "main", "xs"), "");
        EXPECT_EQ(iniSetInt(name, "main", "xs", 1), -1);
        EXPECT_FALSE(iniReplaceFile(name, "[main]\r\n"));
        EXPECT_FALSE(iniClearFile(name));
        {
            IniBatch batch;
            batch.setInt(name, "main", "ys", 2);
        }
    }
    struct stat info {};
    EXPECT_TRUE(::stat((folder.path() + "/folder.ini").c_str(), &info) == 0 && S_ISDIR(info.st_mode));
    EXPECT_TRUE(::stat((folder.path() + "/pipe.ini").c_str(), &info) == 0 && S_ISFIFO(info.st_mode));
    const std::string log = gerrLog(folder);
    EXPECT_NE(log.find("\"pipe.ini\" cannot be read"), std::string::npos);
    EXPECT_EQ(log.find("pipe.ini"), log.rfind("pipe.ini")) << "said once per reading of the file";
}

// A failed write answers its caller, who says what was lost; the write of
// a batch's sets that no caller hears is logged here instead, once for the
// file however many keys it held.
TEST_F(IniTest, AFailedWriteNoCallerHearsIsLoggedOnceWithTheFilesName)
{
    // write makes the failing writes into a blocked path; logged says whether gerr.log must name
    // the file.
    struct Case {
        const char* writes;
        void (*write)(const char* file);
        bool logged;
    };
    const Case cases[] = {
        { "sets",
          [](const char* file) {
              EXPECT_EQ(iniSetInt(file, "s", "a", 1), -1);
              EXPECT_EQ(iniSetInt(file, "s", "b", 2), -1);
          },
          false },
        { "a batch's write",
          [](const char* file) {
              IniBatch batch;
              batch.setInt(file, "s", "a", 1);
              batch.setFloat(file, "s", "b", 2.0f);
              EXPECT_FALSE(batch.write());
          },
          false },
        { "a batch's end",
          [](const char* file) {
              IniBatch batch;
              batch.setInt(file, "s", "a", 1);
              batch.setString(file, "s", "b", "2");
          },
          true },
        { "another file read in a batch",
          [](const char* file) {
              IniBatch batch;
              batch.setInt(file, "s", "a", 1);
              batch.setInt(file, "s", "b", 2);
              iniGetString("other.ini", "s", "a");
          },
          true },
    };
    // Each case has its own folder and log, so a line from one case cannot satisfy another's
    // check. iniRelease drops the cache before the log is closed and read.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.writes);
        TempFolder caseFolder;
        caseFolder.write("blocker", "a file where a folder is needed");
        c.write("blocker\\t.ini");
        iniRelease();
        const std::string log = gerrLog(caseFolder);
        if (c.logged) {
            EXPECT_NE(log.find("not written, the file stays as it was: \"blocker\\t.ini\""), std::string::npos)
                << log;
            // Two keys failed, yet the file is named only once.
            EXPECT_EQ(log.find("blocker"), log.rfind("blocker")) << "once for all the keys";
        } else {
            EXPECT_EQ(log.find("blocker"), std::string::npos) << log;
        }
    }
}

// Tens of thousands of sections or keys: lookups by section do not scan
// the file from its start each time, and a section reads in one scan.
TEST_F(IniTest, ManySectionsAndKeysReadRight)
{
    // There are 40000 sections s0..s39999, then a second S5 that the "S5" lookup must not reach,
    // since the first match wins. A list section follows with 40000 keys, read back in one call. A
    // name "s]" matches no header.
    constexpr int kCount = 40000;
    std::string text;
    for (int i = 0; i < kCount; ++i)
        text += "[s" + std::to_string(i) + "]\r\nname0=" + std::to_string(i) + "\r\n";
    text += "[S5]\r\nname0=second\r\n[list]\r\n";
    for (int i = 0; i < kCount; ++i)
        text += std::to_string(i) + " = v" + std::to_string(i) + "\r\n";
    file(text);
    for (int i = 0; i < kCount; ++i)
        ASSERT_EQ(iniGetInt("t.ini", std::string("S").append(std::to_string(i)).c_str(), "name0"), i);
    EXPECT_STREQ(iniGetString("t.ini", "s]", "name0"), "");
    const auto entries = iniReadSection("t.ini", "list");
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(kCount));
    EXPECT_EQ(entries[39999], (std::pair<std::string, std::string> { "39999", "v39999" }));
    EXPECT_EQ(iniSetString("t.ini", "new", "k", "v"), 0);
    EXPECT_STREQ(iniGetString("t.ini", "new", "k"), "v") << "a section added after the lookups is found";
    EXPECT_STREQ(iniGetString("t.ini", "s7", "name0"), "7");
}

// Values outside the range are held at its ends: 99999999999 gives 5 and -99999999999 gives -5 in
// -5..5. A word in the range 3..100 gives 3, the low end.
TEST_F(IniTest, NumbersForArithmeticStayInTheirRange)
{
    file("[n]\r\nhuge=99999999999\r\nlow=-99999999999\r\nmid=12\r\nword=x\r\n");
    EXPECT_EQ(iniGetIntIn("t.ini", "n", "huge", -5, 5), 5);
    EXPECT_EQ(iniGetIntIn("t.ini", "n", "low", -5, 5), -5);
    EXPECT_EQ(iniGetIntIn("t.ini", "n", "mid", 0, 100), 12);
    EXPECT_EQ(iniGetIntIn("t.ini", "n", "word", 3, 100), 3);
}

}  // namespace
