// Immutable.h: a file that not even the superuser can change, rename or delete while the object lives.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

class Immutable {
public:
    // Nothing, with `why`, where the file system has no such flag (or the process may not set it).
    static std::unique_ptr<Immutable> Make(const std::string& path, std::string& why) {
        if (!SetFlag(path, true, why)) return nullptr;
        return std::unique_ptr<Immutable>(new Immutable(path));
    }
    ~Immutable() {
        std::string ignored;
        SetFlag(path, false, ignored);
    }
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;

private:
    explicit Immutable(std::string p) : path(std::move(p)) {}

    static bool SetFlag(const std::string& path, bool on, std::string& why) {
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        bool ok = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ok = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (!ok) why = "cannot make " + path + " immutable: " + strerror(errno);
        if (fd >= 0) close(fd);
        return ok;
    }

    std::string path;
};
