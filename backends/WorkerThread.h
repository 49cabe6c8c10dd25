// WorkerThread.h: one thread of its own that runs jobs in the order they are given, away from the main thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

namespace desktop {

// The job running when the worker is destroyed is finished and those still waiting are dropped: the destructor
// waits for at most one job. Where no thread can be started (the browser's build has none), each job runs at once
// in the caller: what it posts to the main thread still arrives a frame later.
class WorkerThread {
public:
    // `atExit` runs on the thread as it ends (a library's clean-up of what it kept for the thread).
    explicit WorkerThread(std::function<void()> atExit = {}) : atExit(std::move(atExit)) {
        try {
            thread = std::thread([this] { Run(); });
        } catch (const std::system_error&) {
        }
    }
    ~WorkerThread() {
        if (!thread.joinable()) return;
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
            jobs.clear();
        }
        wake.notify_one();
        thread.join();
    }
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void Post(std::function<void()> job) {
        if (!thread.joinable()) {
            job();
            return;
        }
        {
            std::lock_guard<std::mutex> lock(mutex);
            jobs.push_back(std::move(job));
        }
        wake.notify_one();
    }

private:
    void Run() {
        while (true) {
            std::function<void()> job;
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [this] { return stopping || !jobs.empty(); });
                if (stopping) break;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            job();
        }
        if (atExit) atExit();
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    std::function<void()> atExit;
    std::thread thread;  // started once the rest is made
};

}  // namespace desktop
