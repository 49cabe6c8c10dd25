// Mounts.h: file systems a test mounts for itself (a small one to fill up, a read-only view of a folder), in a
// mount namespace of the test process's own, so that none outlives the test.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

class Mount {
public:
    // Why this process cannot mount, or empty when it can. The first call moves the process (and the children
    // it starts later) into a mount namespace of its own; it must come before the process starts threads.
    static const std::string& Unavailable() {
        static const std::string why = [] {
            if (unshare(CLONE_NEWNS) != 0) return "cannot make a mount namespace: " + std::string(strerror(errno));
            if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                return "cannot make the mounts private: " + std::string(strerror(errno));
            return std::string();
        }();
        return why;
    }

    // An empty memory file system of `bytes` over `folder`; nothing, with `why`, when it cannot be mounted.
    static std::unique_ptr<Mount> Tmpfs(const std::string& folder, long bytes, std::string& why) {
        const std::string options = "size=" + std::to_string(bytes);
        return Make(folder, why, [&] { return mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()); });
    }

    // `folder` seen read-only in its own place.
    static std::unique_ptr<Mount> ReadOnly(const std::string& folder, std::string& why) {
        return Make(folder, why, [&] {
            if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) return -1;
            if (mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0) return 0;
            umount2(folder.c_str(), MNT_DETACH);
            return -1;
        });
    }

    ~Mount() { umount2(folder.c_str(), MNT_DETACH); }
    Mount(const Mount&) = delete;
    Mount& operator=(const Mount&) = delete;

private:
    explicit Mount(std::string f) : folder(std::move(f)) {}

    template <class MountIt>
    static std::unique_ptr<Mount> Make(const std::string& folder, std::string& why, MountIt mountIt) {
        why = Unavailable();
        if (!why.empty()) return nullptr;
        if (mountIt() != 0) {
            why = "cannot mount over " + folder + ": " + strerror(errno);
            return nullptr;
        }
        return std::unique_ptr<Mount>(new Mount(folder));
    }

    std::string folder;
};

// Writes `file` until the file system that holds it has no room left; false if it never ran out.
inline bool FillUp(const std::string& file) {
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const std::vector<char> block(4096, 'f');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    const bool full = errno == ENOSPC;
    // Single bytes into the last partial block.
    while (write(fd, block.data(), 1) > 0) {
    }
    close(fd);
    return full;
}
