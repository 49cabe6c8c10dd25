// KilledWriter.h: a burst of writes in a child process, killed after some of its steps, and what it acknowledged.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

struct KilledWriter {
    int acked = 0;   // the last step the child reported written, 0 for none
    int status = 0;  // the child's status as waitpid gave it

    bool WasKilled() const { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }
};

// Forks a child that runs `burst` with the write end of a pipe; the burst writes each step (an int) to it once the
// step is written, and never returns. Waits for up to `waitForAcks` steps, then `pause`, then kills the child and
// reads the steps it reported before it died. Nothing when the pipe or the child cannot be made.
inline std::optional<KilledWriter> RunAndKill(const std::function<void(int ackPipe)>& burst, int waitForAcks,
                                              std::chrono::microseconds pause) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        close(pipeEnds[0]);
        burst(pipeEnds[1]);
        _exit(5);  // a burst that ends is a fault the parent's status check reports
    }
    close(pipeEnds[1]);
    KilledWriter run;
    for (int i = 0, step; i < waitForAcks && read(pipeEnds[0], &step, sizeof step) == sizeof step; ++i)
        run.acked = step;
    std::this_thread::sleep_for(pause);
    kill(child, SIGKILL);
    waitpid(child, &run.status, 0);
    for (int step; read(pipeEnds[0], &step, sizeof step) == sizeof step;) run.acked = step;
    close(pipeEnds[0]);
    return run;
}
