// WorkerThread.h: one thread of its own that runs jobs in the order they are given, away from the main thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace desktop {

// The job running when the worker is destroyed is finished and those still waiting are dropped: the destructor
// waits for at most one job.
class WorkerThread {
public:
    // `atExit` runs on the thread as it ends (a library's clean-up of what it kept for the thread).
    explicit WorkerThread(std::function<void()> atExit = {}) : atExit(std::move(atExit)), thread([this] { Run(); }) {}
    ~WorkerThread() {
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
    std::thread thread;  // last: it starts once the rest is made
};

}  // namespace desktop
