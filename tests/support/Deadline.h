// Deadline.h: work that may hang (on a named pipe, an endless device) run in a child process with a time limit,
// so that a hang fails the test instead of stopping the whole run.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// Runs `work` in a child that is killed after `seconds`: true when it ended in time and `work` answered true.
inline bool EndsWithin(unsigned seconds, const std::function<bool()>& work) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        alarm(seconds);
        _exit(work() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
