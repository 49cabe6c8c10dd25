// FolderLock.h: one copy of the game on a data folder: an advisory lock on the folder's lock file, held for the
// whole run.
#pragma once

#include <memory>
#include <string>

namespace desktop {

// Two copies of the game on one folder would each write whole records from their own memory over the other's.
// The lock goes with the process, so a copy that was killed leaves nothing that stops the next start.
class FolderLock {
public:
    // Takes the lock of `folder`, making its lock file if need be. Nothing when another process holds it
    // (`heldElsewhere`) or when the file cannot be opened at all (`error` says why; the folder then cannot be
    // written either).
    static std::unique_ptr<FolderLock> Take(const std::string& folder, bool& heldElsewhere, std::string& error);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    static constexpr const char* kFileName = "slidewood.lock";

private:
    explicit FolderLock(int fd) : fd(fd) {}
    int fd;
};

}  // namespace desktop
