/*
 * Tests platform::writeWholeFile, which replaces a file so that a failure leaves the old contents
 * and no temporary file beside it. While a FaultyFileOps object is alive, it can make the nth call
 * of one file step fail, stop every operation after a given count, and drop data that was written
 * but never synced. Each case checks the file's contents and the folder listing through
 * TempFolder.
 */
#include "platform/paths.h"
#include "support/faulty_file_ops.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Step = FaultyFileOps::Step;

bool save(const std::string& name, const std::string& text)
{
    return platform::writeWholeFile(name, text.data(), text.size());
}

struct FaultCase {
    Step step;
    // nth is the call of that step, counting from 1, that fails.
    int nth;
};

TEST(AtomicSave, AnyFailedStepLeavesTheOldFileAndNoTemporary)
{
    // A refused link is the only case here expected to succeed, through its fallback.
    const FaultCase cases[] = {{Step::createTemp, 1}, {Step::write, 1}, {Step::write, 3},
                               {Step::sync, 1},       {Step::link, 1},  {Step::rename, 1}};
    for (const FaultCase& c : cases) {
        TempFolder folder;
        folder.write("game.ini", "old contents");
        FaultyFileOps ops;
        ops.failAt(c.step, c.nth);
        const std::string text(10000, 'n');
        const bool saved = save("game.ini", text);
        if (c.step == Step::link) {
            // A refused link falls back to a named temporary file.
            EXPECT_TRUE(saved);
            EXPECT_EQ(folder.read("game.ini"), text);
        } else {
            EXPECT_FALSE(saved) << static_cast<int>(c.step);
            EXPECT_EQ(folder.read("game.ini"), "old contents") << static_cast<int>(c.step);
        }
        // Whether the save succeeds or fails, no temporary file is left in the folder.
        EXPECT_EQ(folder.list(), std::vector<std::string> {"game.ini"});
    }
}

TEST(AtomicSave, AFailedFolderSyncIsReportedNotRetriedAsSuccess)
{
    TempFolder folder;
    folder.write("profiles.ini", "old");
    FaultyFileOps ops;
    ops.failAt(Step::syncDir, 1);
    // A failed folder sync makes the save return false. Only the absence of a temporary is
    // checked, not which contents remain.
    EXPECT_FALSE(save("profiles.ini", "new"));
    EXPECT_EQ(folder.list(), std::vector<std::string> {"profiles.ini"});
}

TEST(AtomicSave, DataIsSyncedBeforeItReplacesTheOldFile)
{
    TempFolder folder;
    folder.write("a.sav", "old");
    FaultyFileOps ops;  // loses whatever was written but not synced
    // Data that was never synced is lost, so the new contents survive only if the save syncs them
    // before they replace the old file.
    ASSERT_TRUE(save("a.sav", "complete new contents"));
    EXPECT_EQ(folder.read("a.sav"), "complete new contents");
}

TEST(AtomicSave, AFileSizeLimitLeavesTheOldFile)
{
    TempFolder folder;
    folder.write("big.map", "old");
    // The size limit is set in a forked child, so the test process keeps its own limit.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // child.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit {1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        // The child exits with 0 when the save reports failure. _exit skips the exit handlers the
        // child inherited.
        _exit(save("big.map", std::string(5000, 'x')) ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(folder.read("big.map"), "old");
    EXPECT_EQ(folder.list(), std::vector<std::string> {"big.map"});
}

// A save stopped after each of its file operations in turn, as a killed
// program would stop there, leaves one whole version; the next save takes
// away the temporary file it may have left.
TEST(AtomicSave, ASaveStoppedAtAnyOperationLeavesTheOldOrTheNewFile)
{
    // The two versions differ in both letter and size, so any mixture of them fails the check
    // below.
    const std::string versions[] = {std::string(200000, 'a'), std::string(150000, 'b')};
    bool finished = false;
    // Each pass stops the save one operation later. The loop ends with the first save that
    // completes unstopped.
    for (int operations = 0; !finished; ++operations) {
        SCOPED_TRACE(operations);
        TempFolder folder;
        ASSERT_TRUE(save("record.sav", versions[0]));
        {
            FaultyFileOps ops;
            ops.stopAfter(operations);
            save("record.sav", versions[1]);
            finished = !ops.stopped();
        }
        const std::string now = folder.read("record.sav");
        ASSERT_TRUE(now == versions[0] || now == versions[1]) << now.size();
        if (finished) {
            EXPECT_EQ(now, versions[1]);
        }
        // An unfaulted save must succeed and remove any temporary file the stopped one left.
        ASSERT_TRUE(save("record.sav", versions[0]));
        EXPECT_EQ(folder.list(), std::vector<std::string> {"record.sav"});
        ASSERT_LT(operations, 100) << "a save that never ends";
    }
}

}  // namespace
