// FolderLock.cpp: the lock file of the data folder and its advisory lock.
#include "desktop/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace desktop {

std::unique_ptr<FolderLock> FolderLock::Take(const std::string& folder, bool& heldElsewhere, std::string& error) {
    heldElsewhere = false;
    const std::string path = (std::filesystem::path(folder) / kFileName).string();
    // Closed on exec: a program the game starts (the browser) must not keep the folder locked.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);  // a read-only folder's file
    if (fd < 0) {
        error = "cannot open " + path + ": " + strerror(errno);
        return nullptr;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return std::unique_ptr<FolderLock>(new FolderLock(fd));
    heldElsewhere = errno == EWOULDBLOCK;
    error = "cannot lock " + path + ": " + strerror(errno);
    close(fd);
    return nullptr;
}

FolderLock::~FolderLock() { close(fd); }

}  // namespace desktop
