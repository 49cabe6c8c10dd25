// RegularFile.cpp: opening without waiting, checking the kind of file, and whole reads, writes and appends.
#include "desktop/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace desktop {

namespace {

std::string Why(const char* what) { return what + std::string(": ") + strerror(errno); }

}  // namespace

// Opened without waiting (a named pipe with no one at its other end would block the game for ever), and kept only
// for a regular file.
int OpenRegularFile(const std::string& path, int flags, std::string& error) {
    struct stat status {};
    // Named before it is opened: a pipe with no reader cannot even be opened for writing without waiting.
    if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        error = "it is not a regular file";
        return -1;
    }
    const int fd = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        error = Why("cannot open");
        return -1;
    }
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        error = "it is not a regular file";
        close(fd);
        return -1;
    }
    return fd;
}

namespace {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t limit, std::string& error) {
    const int fd = OpenRegularFile(path, O_RDONLY, error);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = Why("cannot read");
            close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        if (bytes.size() > limit) {
            error = "it is larger than " + std::to_string(limit) + " bytes";
            close(fd);
            return std::nullopt;
        }
    }
    close(fd);
    return bytes;
}

bool WriteWholeFile(const std::string& path, std::string_view bytes, bool durable, std::string& error) {
    const std::string temporary = path + ".new";
    const int fd = OpenRegularFile(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, error);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes) && (!durable || fsync(fd) == 0);
    if (!ok) error = Why("cannot write");
    // Some file systems report a write that did not fit only when the file is closed.
    if (close(fd) != 0 && ok) ok = false, error = Why("cannot write");
    if (ok && rename(temporary.c_str(), path.c_str()) != 0)
        ok = false, error = Why("cannot put the new file in its place");
    if (!ok) unlink(temporary.c_str());
    return ok;
}

}  // namespace desktop
