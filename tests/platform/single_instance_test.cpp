// The guard against a second copy: in the player's private runtime folder,
// where no one else can take it; a running copy answers a second start and
// comes to the front; a socket left by a crash, a copy that does not
// answer and a file that is not the game's never keep the game from
// starting.
#include "platform/single_instance.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

class SingleInstance : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* before = std::getenv("XDG_RUNTIME_DIR"))
            previous_ = before;
        runtime_ = folder.path() + "/runtime";
        ASSERT_EQ(mkdir(runtime_.c_str(), 0700), 0);
        setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
    }
    void TearDown() override
    {
        platform::releaseSingleInstance();
        if (previous_.empty())
            unsetenv("XDG_RUNTIME_DIR");
        else
            setenv("XDG_RUNTIME_DIR", previous_.c_str(), 1);
    }
    std::string socketFile() const { return runtime_ + "/giftfall-Giftfall_test.socket"; }
    // A socket bound at the guard's place: listening but never answering
    // (a hung copy), or closed without its file removed (a crash).
    int bindAtGuard(bool listening) const
    {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, socketFile().c_str());
        EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        if (listening) {
            EXPECT_EQ(listen(fd, 4), 0);
        }
        return fd;
    }
    static constexpr const char* kName = "Giftfall test";
    TempFolder folder;
    std::string runtime_, previous_;
};

// The running copy answers while its window loop runs; here a thread
// stands in for the loop.
TEST_F(SingleInstance, ASecondStartIsAnsweredAndTheFirstComesForward)
{
    ASSERT_EQ(platform::claimSingleInstance(kName), platform::InstanceClaim::Only);
    EXPECT_TRUE(folder.exists("runtime/giftfall-Giftfall_test.socket"));
    EXPECT_FALSE(platform::takeBringToFrontRequest());
    std::atomic<bool> asked = false;
    std::thread loop([&] {
        for (int i = 0; i < 200 && !asked; ++i) {
            asked = platform::takeBringToFrontRequest();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    const platform::InstanceClaim second = platform::claimSingleInstance(kName);
    loop.join();
    EXPECT_EQ(second, platform::InstanceClaim::Forwarded);
    EXPECT_TRUE(asked);
    platform::releaseSingleInstance();
    EXPECT_FALSE(folder.exists("runtime/giftfall-Giftfall_test.socket")) << "removed at exit";
    EXPECT_EQ(platform::claimSingleInstance(kName), platform::InstanceClaim::Only);
}

TEST_F(SingleInstance, ASocketLeftByACrashIsTakenOver)
{
    close(bindAtGuard(false));
    ASSERT_TRUE(folder.exists("runtime/giftfall-Giftfall_test.socket"));
    EXPECT_EQ(platform::claimSingleInstance(kName), platform::InstanceClaim::Only);
}

// A copy that holds the guard but does not answer within a second does not
// keep the game from starting.
TEST_F(SingleInstance, ACopyThatDoesNotAnswerDoesNotKeepTheGameFromStarting)
{
    const int hung = bindAtGuard(true);
    EXPECT_EQ(platform::claimSingleInstance(kName), platform::InstanceClaim::Unanswered);
    close(hung);
}

TEST_F(SingleInstance, AFileThatIsNotTheGamesIsLeftAndTheGameStarts)
{
    std::ofstream(socketFile()) << "not a socket";
    EXPECT_EQ(platform::claimSingleInstance(kName), platform::InstanceClaim::Foreign);
    EXPECT_EQ(folder.read("runtime/giftfall-Giftfall_test.socket"), "not a socket");
}

// A runtime folder others may enter is not used: the guard goes to the
// private folder in the working folder.
TEST_F(SingleInstance, ARuntimeFolderOthersCanEnterIsNotUsed)
{
    ASSERT_EQ(chmod(runtime_.c_str(), 0777), 0);
    EXPECT_EQ(platform::claimSingleInstance(kName), platform::InstanceClaim::Only);
    EXPECT_FALSE(folder.exists("runtime/giftfall-Giftfall_test.socket"));
    struct stat info {};
    ASSERT_EQ(stat((folder.path() + "/.instance").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(folder.exists(".instance/giftfall-Giftfall_test.socket"));
}

}  // namespace
