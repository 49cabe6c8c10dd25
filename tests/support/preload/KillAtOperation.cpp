// KillAtOperation.cpp: a library preloaded into a program under test: it counts the program's file operations on
// one folder (creating or truncating opens, writes, syncs, truncations, renames, deletions, new folders), logs each
// one, and kills the program with SIGKILL just before the Nth, so that a test can stop it at every operation in
// turn. Set by the environment: SLIDEWOOD_KILL_FOLDER (the folder; nothing else counts), SLIDEWOOD_KILL_AT (N; none
// when absent or 0), SLIDEWOOD_KILL_LOG (a file to append "N operation path" lines to, outside the folder).
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

namespace {

// Stands in front of the C library's file calls: a wrapper works out which path its call touches,
// hands it with an operation name to Count, and then makes the real call, found through Real. In
// Count, a path in the watched folder takes the next number, is logged, and ends the process if
// that number is the chosen one. As counting comes before the real call, operation N is the first
// that does not happen. The settings are read once, when first needed, and the counter is shared
// by all threads.
template <class Function>
Function Real(const char* name) {
    // RTLD_NEXT searches the libraries after this one, so it finds the next definition of the
    // name; a plain call would come back to the wrapper here.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

using WriteFunction = ssize_t (*)(int, const void*, size_t);
using OpenFunction = int (*)(const char*, int, ...);

struct Watch {
    char folder[PATH_MAX] = {};
    size_t folderLength = 0;
    long killAt = 0;
    int log = -1;
};

// A local static is set up on first use, even when several threads arrive together, so a wrapper
// called before this library's own start-up still finds its settings.
const Watch& Watched() {
    static const Watch watch = [] {
        Watch w;
        if (const char* folder = getenv("SLIDEWOOD_KILL_FOLDER")) {
            strncpy(w.folder, folder, sizeof w.folder - 1);
            w.folderLength = strlen(w.folder);
        }
        if (const char* at = getenv("SLIDEWOOD_KILL_AT")) w.killAt = atol(at);
        // The real open is needed: the wrapper would count this O_CREAT open and so call Watched
        // again while its static is still being set up.
        if (const char* log = getenv("SLIDEWOOD_KILL_LOG"))
            w.log = Real<OpenFunction>("open")(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        return w;
    }();
    return watch;
}

std::atomic<long> counted{0};

// The character after the prefix must end a path part: with the folder /tmp/a, both /tmp/a and
// /tmp/a/x match, but /tmp/ab does not. The comparison is of plain text, so the folder must be
// given as an absolute path without a closing slash and with its links resolved, which is how
// /proc names open descriptors.
bool Under(const char* path) {
    const Watch& w = Watched();
    return w.folderLength > 0 && path && strncmp(path, w.folder, w.folderLength) == 0 &&
           (path[w.folderLength] == '/' || path[w.folderLength] == '\0');
}

// The path of an open descriptor, or of `path` taken from the folder of `directory` (AT_FDCWD: the working one).
const char* PathOf(int directory, const char* path, char (&buffer)[PATH_MAX]) {
    if (path && path[0] == '/') return path;
    char link[64];
    if (directory == AT_FDCWD)
        snprintf(link, sizeof link, "/proc/self/cwd");
    else
        snprintf(link, sizeof link, "/proc/self/fd/%d", directory);
    const ssize_t length = readlink(link, buffer, sizeof buffer - 1);
    // A descriptor that is not open has no link; the null makes Under say no, and the real call
    // then reports the error itself.
    if (length < 0) return nullptr;
    buffer[length] = '\0';
    if (path) snprintf(buffer + length, sizeof buffer - size_t(length), "/%s", path);
    return buffer;
}

const char* PathOfDescriptor(int fd, char (&buffer)[PATH_MAX]) { return PathOf(fd, nullptr, buffer); }

void Count(const char* operation, const char* path) {
    if (!Under(path)) return;
    const Watch& w = Watched();
    const long n = ++counted;
    // The line goes out before the kill, so the last line of a stopped run names the operation
    // that was not made.
    if (w.log >= 0) {
        char line[PATH_MAX + 64];
        const int length = snprintf(line, sizeof line, "%ld %s %s\n", n, operation, path);
        static const auto realWrite = Real<WriteFunction>("write");
        if (length > 0) realWrite(w.log, line, size_t(length));
    }
    // SIGKILL cannot be caught: no handler, destructor or flush of buffered output runs. With N at
    // 3, operations 1 and 2 have been let through and 3 has not.
    if (n == w.killAt) kill(getpid(), SIGKILL);
}

void CountAt(const char* operation, int directory, const char* path) {
    char buffer[PATH_MAX];
    Count(operation, PathOf(directory, path, buffer));
}

void CountDescriptor(const char* operation, int fd) {
    char buffer[PATH_MAX];
    Count(operation, PathOfDescriptor(fd, buffer));
}

mode_t ModeOf(int flags, va_list& rest) { return (flags & (O_CREAT | O_TMPFILE)) ? mode_t(va_arg(rest, int)) : 0; }

// Every open, of whichever name, is the system's openat; one that makes or empties a file counts.
int Opened(int directory, const char* path, int flags, mode_t mode) {
    // Only the flags decide: an O_CREAT open counts even if the file is already there, while an
    // open without these flags takes no number.
    if (flags & (O_CREAT | O_TRUNC)) CountAt("open", directory, path);
    static const auto real = Real<int (*)(int, const char*, int, ...)>("openat");
    return real(directory, path, flags, mode);
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const int fd = Opened(AT_FDCWD, path, flags, ModeOf(flags, rest));
    va_end(rest);
    return fd;
}

int openat(int directory, const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const int fd = Opened(directory, path, flags, ModeOf(flags, rest));
    va_end(rest);
    return fd;
}

// The same calls under their 64-bit names, which are one with the others here.
int open64(const char* path, int flags, ...) __attribute__((alias("open")));
int openat64(int directory, const char* path, int flags, ...) __attribute__((alias("openat")));

int creat(const char* path, mode_t mode) {
    CountAt("open", AT_FDCWD, path);
    static const auto real = Real<int (*)(const char*, mode_t)>("creat");
    return real(path, mode);
}

// One call is one operation, whatever its size or outcome. Output to a pipe or terminal resolves
// to a path outside the folder and passes uncounted.
ssize_t write(int fd, const void* bytes, size_t size) {
    CountDescriptor("write", fd);
    static const auto real = Real<WriteFunction>("write");
    return real(fd, bytes, size);
}

ssize_t pwrite(int fd, const void* bytes, size_t size, off_t at) {
    CountDescriptor("write", fd);
    static const auto real = Real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    return real(fd, bytes, size, at);
}

ssize_t pwrite64(int fd, const void* bytes, size_t size, off64_t at) {
    CountDescriptor("write", fd);
    static const auto real = Real<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    return real(fd, bytes, size, at);
}

ssize_t writev(int fd, const struct iovec* parts, int count) {
    CountDescriptor("write", fd);
    static const auto real = Real<ssize_t (*)(int, const struct iovec*, int)>("writev");
    return real(fd, parts, count);
}

// A kill here loses no finished write: the system keeps what it has taken when a process dies, so
// this stands for a dying program, not a power cut.
int fsync(int fd) {
    CountDescriptor("sync", fd);
    static const auto real = Real<int (*)(int)>("fsync");
    return real(fd);
}

int fdatasync(int fd) {
    CountDescriptor("sync", fd);
    static const auto real = Real<int (*)(int)>("fdatasync");
    return real(fd);
}

int ftruncate(int fd, off_t size) {
    CountDescriptor("truncate", fd);
    static const auto real = Real<int (*)(int, off_t)>("ftruncate");
    return real(fd, size);
}

int ftruncate64(int fd, off64_t size) {
    CountDescriptor("truncate", fd);
    static const auto real = Real<int (*)(int, off64_t)>("ftruncate64");
    return real(fd, size);
}

int truncate(const char* path, off_t size) {
    CountAt("truncate", AT_FDCWD, path);
    static const auto real = Real<int (*)(const char*, off_t)>("truncate");
    return real(path, size);
}

// Counted and logged by the new name, so a file written elsewhere and moved into the folder takes
// a number.
int rename(const char* from, const char* to) {
    CountAt("rename", AT_FDCWD, to);
    static const auto real = Real<int (*)(const char*, const char*)>("rename");
    return real(from, to);
}

int renameat(int fromDirectory, const char* from, int toDirectory, const char* to) {
    CountAt("rename", toDirectory, to);
    static const auto real = Real<int (*)(int, const char*, int, const char*)>("renameat");
    return real(fromDirectory, from, toDirectory, to);
}

int renameat2(int fromDirectory, const char* from, int toDirectory, const char* to, unsigned flags) {
    CountAt("rename", toDirectory, to);
    static const auto real = Real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    return real(fromDirectory, from, toDirectory, to, flags);
}

int unlink(const char* path) {
    CountAt("unlink", AT_FDCWD, path);
    static const auto real = Real<int (*)(const char*)>("unlink");
    return real(path);
}

int unlinkat(int directory, const char* path, int flags) {
    CountAt("unlink", directory, path);
    static const auto real = Real<int (*)(int, const char*, int)>("unlinkat");
    return real(directory, path, flags);
}

// An attempt counts even if the folder already exists and the call fails.
int mkdir(const char* path, mode_t mode) {
    CountAt("mkdir", AT_FDCWD, path);
    static const auto real = Real<int (*)(const char*, mode_t)>("mkdir");
    return real(path, mode);
}

int mkdirat(int directory, const char* path, mode_t mode) {
    CountAt("mkdir", directory, path);
    static const auto real = Real<int (*)(int, const char*, mode_t)>("mkdirat");
    return real(directory, path, mode);
}

}  // extern "C"
