// MediaFolderOnDisk.cpp: naming, finding and writing the files of the media folder.
#include "backends/MediaFolderOnDisk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace desktop {

namespace {

// Writes all of `bytes` and makes them durable before the rename that shows the file.
bool WriteWhole(const std::string& path, const std::string& bytes, std::string& error) {
    // O_TRUNC lets a temporary file left by an interrupted write be reused under the same name.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    std::size_t written = 0;
    // One write may take only part of the bytes, so the loop goes on from where the last one
    // stopped; a call interrupted by a signal is simply repeated.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = "cannot write " + path + ": " + std::strerror(errno);
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    // The result is kept rather than returned at once, so that the descriptor is closed even when
    // the sync fails.
    const bool synced = ::fsync(fd) == 0;
    if (::close(fd) != 0 || !synced) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

// An empty path means the name was refused; Exists and Write both test for it before touching the
// disk.
std::string MediaFolderOnDisk::PathOf(const std::string& name) const {
    return IsPlainName(name) ? (std::filesystem::path(folder) / name).string() : "";
}

bool MediaFolderOnDisk::Exists(const std::string& name) const {
    std::error_code code;
    const std::string path = PathOf(name);
    return !path.empty() && std::filesystem::is_regular_file(path, code);
}

void MediaFolderOnDisk::Write(const std::string& name, std::string bytes, Done done) {
    const std::string path = PathOf(name);
    if (path.empty()) {
        // A refusal is posted too, so the caller gets its answer through the main thread's queue
        // in either case, not from inside Write.
        mainThread.Post([done, name] { done(false, "not a name of the media folder: " + name); });
        return;
    }
    worker.Post([this, path, bytes = std::move(bytes), done = std::move(done)] {
        std::error_code code;
        // The code is not looked at here: if the folder could not be made, opening the temporary
        // file fails and reports it.
        std::filesystem::create_directories(folder, code);
        std::string error;
        const std::string part = path + kPartSuffix;
        bool isWritten = WriteWhole(part, bytes, error);
        if (isWritten) {
            // The rename stays within one folder, so Exists sees the finished file or none under
            // this name.
            std::filesystem::rename(part, path, code);
            if (code) error = "cannot write " + path + ": " + code.message();
            isWritten = !code;
        }
        // The error text is already built, so `code` can be reused.
        if (!isWritten) std::filesystem::remove(part, code);
        mainThread.Post([done, isWritten, error] { done(isWritten, error); });
    });
}

}  // namespace desktop
