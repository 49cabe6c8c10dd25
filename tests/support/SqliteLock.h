// SqliteLock.h: another process that holds an SQLite file's lock, taken with the database's own locking, until the
// object goes.
#pragma once

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>

class SqliteLock {
public:
    // A child runs `sql` on the file (for example "BEGIN EXCLUSIVE") and keeps its connection open; answers once
    // it has. Nothing when the child cannot be made or `sql` fails.
    static std::unique_ptr<SqliteLock> Hold(const std::string& path, const std::string& sql) {
        int ready[2], release[2];
        if (pipe(ready) != 0) return nullptr;
        if (pipe(release) != 0) {
            close(ready[0]), close(ready[1]);
            return nullptr;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(ready[0]), close(release[1]);
            sqlite3* db = nullptr;
            const char held = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
                              sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
            if (write(ready[1], &held, 1) != 1) _exit(2);
            char ignored;
            while (read(release[0], &ignored, 1) > 0) {
            }
            _exit(0);  // the lock goes with the process
        }
        close(ready[1]), close(release[0]);
        char held = 0;
        const bool ok = child > 0 && read(ready[0], &held, 1) == 1 && held;
        close(ready[0]);
        std::unique_ptr<SqliteLock> lock(new SqliteLock(child, release[1]));
        return ok ? std::move(lock) : nullptr;
    }

    ~SqliteLock() { Release(); }
    SqliteLock(const SqliteLock&) = delete;
    SqliteLock& operator=(const SqliteLock&) = delete;

    // Lets the child end, and waits for it: the lock is free afterwards.
    void Release() {
        if (releaseEnd >= 0) close(releaseEnd);
        releaseEnd = -1;
        if (child > 0) waitpid(child, nullptr, 0);
        child = -1;
    }

private:
    SqliteLock(pid_t child, int releaseEnd) : child(child), releaseEnd(releaseEnd) {}

    pid_t child;
    int releaseEnd;
};
