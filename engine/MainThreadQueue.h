// MainThreadQueue.h: work handed to the main thread from any thread, run between frames.
#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace eng {

// Platform services that answer from threads of their own (name look-ups, downloads) post their answers here;
// the frame loop runs them on the main thread at the start of the next frame, where the game's state lives.
class MainThreadQueue {
public:
    void Post(std::function<void()> action) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            posted.push_back(std::move(action));
        }
        if (wake) wake();
    }
    // Called from the posting thread after each Post: a host that waits for events between frames is woken so
    // that the answer runs at once. Set before any thread posts.
    std::function<void()> wake;
    // Runs what was posted before the call; work posted while it runs waits for the next call.
    void RunPosted() {
        std::vector<std::function<void()>> due;
        {
            std::lock_guard<std::mutex> lock(mutex);
            due.swap(posted);
        }
        for (auto& action : due)
            if (action) action();
    }
    bool IsEmpty() const {
        std::lock_guard<std::mutex> lock(mutex);
        return posted.empty();
    }

private:
    mutable std::mutex mutex;
    std::vector<std::function<void()>> posted;
};

}  // namespace eng
