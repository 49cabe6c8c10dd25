// WorkerThread.h: one thread of its own that runs jobs in the order they are given, away from the main thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

namespace desktop {

// The thread starts with the first job and ends once it has waited `idleEnd` without one, so that a game that
// waits holds no thread for jobs that come rarely; the next job starts it again. The job running when the worker
// is destroyed is finished and those still waiting are dropped: the destructor waits for at most one job. Where no
// thread can be started (the browser's build has none), each job runs at once in the caller: what it posts to the
// main thread still arrives a frame later.
class WorkerThread {
public:
    static constexpr std::chrono::milliseconds kIdleEnd{2000};

    // `atExit` runs on the thread each time it ends (a library's clean-up of what it kept for the thread).
    explicit WorkerThread(std::function<void()> atExit = {}, std::chrono::milliseconds idleEnd = kIdleEnd)
        : atExit(std::move(atExit)), idleEnd(idleEnd) {}
    ~WorkerThread() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
            jobs.clear();
        }
        wake.notify_one();
        if (thread.joinable()) thread.join();
    }
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void Post(std::function<void()> job) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (!isThreadless && !isRunning) Restart();
            if (!isThreadless) {
                jobs.push_back(std::move(job));
                wake.notify_one();
                return;
            }
        }
        job();
    }

    // The thread is there (started by a job, not yet ended by waiting).
    bool IsRunning() {
        std::lock_guard<std::mutex> lock(mutex);
        return isRunning;
    }

private:
    // Under the lock: a thread that ended by waiting only runs `atExit` after it let the lock go, so it is joined
    // here without the lock being needed again.
    void Restart() {
        if (thread.joinable()) thread.join();
        try {
            thread = std::thread([this] { Run(); });
            isRunning = true;
        } catch (const std::system_error&) {
            isThreadless = true;
        }
    }

    void Run() {
        {
            std::unique_lock<std::mutex> lock(mutex);
            while (true) {
                const bool isWoken = wake.wait_for(lock, idleEnd, [this] { return stopping || !jobs.empty(); });
                if (!isWoken || stopping) break;
                std::function<void()> job = std::move(jobs.front());
                jobs.pop_front();
                lock.unlock();
                job();
                lock.lock();
            }
            isRunning = false;
        }
        if (atExit) atExit();
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    bool isRunning = false;
    bool isThreadless = false;
    std::function<void()> atExit;
    std::chrono::milliseconds idleEnd;
    std::thread thread;
};

}  // namespace desktop
