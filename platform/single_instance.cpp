#include "platform/single_instance.h"

#include <errno.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform {
namespace {

constexpr char kKnock = 'F';   // come to the front
constexpr char kAnswer = 'K';  // coming
constexpr int kAnswerMs = 1000;
constexpr const char* kPrivateFolder = ".instance";

int listener = -1;
std::string listenerFile;  // the socket's file, removed at release; empty for an abstract address

struct Address {
    sockaddr_un socket {};
    socklen_t length = 0;
    std::string file;  // empty: an abstract address
};

// A folder only its owner, the player, can reach.
bool playersAlone(const std::string& folder)
{
    struct stat info {};
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
           (info.st_mode & 077) == 0;
}

// XDG_RUNTIME_DIR when it is the player's alone; else the private folder in
// the working folder, made (or closed to others) when it is the player's.
std::string privateFolder()
{
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && runtime[0] == '/' && playersAlone(runtime))
        return runtime;
    struct stat info {};
    if (mkdir(kPrivateFolder, 0700) != 0 && errno == EEXIST && stat(kPrivateFolder, &info) == 0 &&
        S_ISDIR(info.st_mode) && info.st_uid == getuid())
        chmod(kPrivateFolder, 0700);
    return playersAlone(kPrivateFolder) ? kPrivateFolder : "";
}

// The window name as a file name: letters, digits, '-', '_' and '.' kept.
std::string fileNamePart(const char* name)
{
    std::string part = name ? name : "";
    for (char& c : part)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.')
            c = '_';
    return part;
}

Address addressFor(const char* name)
{
    Address address;
    address.socket.sun_family = AF_UNIX;
    const std::string folder = privateFolder();
    const std::string file = folder + "/giftfall-" + fileNamePart(name) + ".socket";
    if (!folder.empty() && file.size() < sizeof address.socket.sun_path) {
        std::memcpy(address.socket.sun_path, file.c_str(), file.size() + 1);
        address.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + file.size() + 1);
        address.file = file;
        return address;
    }
    // No private folder: an abstract address, whose holder's credentials
    // are checked before it is believed.
    const std::string id = "giftfall:" + std::string(name ? name : "") + ":" + std::to_string(getuid());
    const std::size_t length = std::min(id.size(), sizeof address.socket.sun_path - 1);
    std::memcpy(address.socket.sun_path + 1, id.data(), length);
    address.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
    return address;
}

bool isSocketFile(const std::string& file)
{
    struct stat info {};
    return lstat(file.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

enum class Knock { Answered, Nobody, Stranger, Silent };

// Knocks on whoever holds the address and waits a second for the answer.
Knock knockOn(const Address& address)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Knock::Silent;
    Knock result = Knock::Silent;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address.socket), address.length) != 0) {
        result = errno == ECONNREFUSED || errno == ENOENT ? Knock::Nobody : Knock::Silent;
    } else {
        ucred peer {};
        socklen_t size = sizeof peer;
        if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != getuid()) {
            result = Knock::Stranger;
        } else if (send(fd, &kKnock, 1, MSG_NOSIGNAL) == 1) {
            pollfd wait { fd, POLLIN, 0 };
            char answer = 0;
            if (poll(&wait, 1, kAnswerMs) == 1 && recv(fd, &answer, 1, 0) == 1 && answer == kAnswer)
                result = Knock::Answered;
        }
    }
    close(fd);
    return result;
}

// Listens at the address; false when it is taken.
bool listenAt(const Address& address)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return true;  // no sockets: nothing can tell, so run
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address.socket), address.length) != 0) {
        const bool taken = errno == EADDRINUSE;
        close(fd);
        return !taken;
    }
    if (listen(fd, 4) != 0) {
        close(fd);
        if (!address.file.empty())
            unlink(address.file.c_str());
        return true;
    }
    releaseSingleInstance();
    listener = fd;
    listenerFile = address.file;
    return true;
}

}  // namespace

InstanceClaim claimSingleInstance(const char* name)
{
    const Address address = addressFor(name);
    if (listenAt(address))
        return InstanceClaim::Only;
    switch (knockOn(address)) {
    case Knock::Answered: return InstanceClaim::Forwarded;
    case Knock::Silent: return InstanceClaim::Unanswered;
    case Knock::Stranger: return InstanceClaim::Foreign;
    case Knock::Nobody: break;
    }
    // Nobody listens: a socket left by a copy that crashed is taken over;
    // a file of another kind is not the game's to remove.
    if (address.file.empty() || !isSocketFile(address.file))
        return InstanceClaim::Foreign;
    unlink(address.file.c_str());
    return listenAt(address) ? InstanceClaim::Only : InstanceClaim::Unanswered;
}

bool takeBringToFrontRequest()
{
    if (listener < 0)
        return false;
    bool requested = false;
    for (;;) {
        const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            break;
        requested = true;
        char knock = 0;
        [[maybe_unused]] const ssize_t got = recv(client, &knock, 1, MSG_DONTWAIT);
        [[maybe_unused]] const ssize_t sent = send(client, &kAnswer, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        close(client);
    }
    return requested;
}

void releaseSingleInstance()
{
    if (listener >= 0)
        close(listener);
    if (!listenerFile.empty())
        unlink(listenerFile.c_str());
    listener = -1;
    listenerFile.clear();
}

}  // namespace platform
