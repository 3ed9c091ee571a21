#pragma once
// The system's file operations without syncing: a save under fuzzing is a
// hundred times faster, and nothing needs to survive a power cut.

#include "platform/file_ops.h"

class NoSyncFileOps : public platform::FileOps {
public:
    int createTemp(const std::string& dir, const std::string& tempPath, bool allowAnonymous,
                   bool& anonymous) override
    {
        return real().createTemp(dir, tempPath, allowAnonymous, anonymous);
    }
    long write(int fd, const void* data, std::size_t size) override { return real().write(fd, data, size); }
    int sync(int) override { return 0; }
    int close(int fd) override { return real().close(fd); }
    int link(int fd, const std::string& path) override { return real().link(fd, path); }
    int rename(const std::string& from, const std::string& to) override { return real().rename(from, to); }
    int remove(const std::string& path) override { return real().remove(path); }
    int syncDir(const std::string&) override { return 0; }
    int makeDir(const std::string& path) override { return real().makeDir(path); }

private:
    static platform::FileOps& real() { return platform::systemFileOps(); }
};
