// ThumbnailLoader.h: decodes picture files at thumbnail size on a thread of its own, one after another, so that a
// folder of large photos never holds up a frame; each answer reaches the main thread through its queue.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/Render.h"

namespace eng {
class MainThreadQueue;
}

namespace desktop {

class ThumbnailLoader {
public:
    // The picture no larger than the size asked, or none (with why, in words for the player) when the file
    // cannot be used.
    using Done = std::function<void(eng::TexturePtr thumbnail, const std::string& why)>;

    explicit ThumbnailLoader(eng::MainThreadQueue& mainThread);
    // Waits for the file in hand; what still waits is dropped, and no answer runs after this.
    ~ThumbnailLoader();
    ThumbnailLoader(const ThumbnailLoader&) = delete;
    ThumbnailLoader& operator=(const ThumbnailLoader&) = delete;

    void Load(const std::string& path, int size, Done done);
    // Drops every request not yet answered: their answers never run.
    void Cancel();
    // Requests asked for whose answers have not run yet.
    int Pending() const;

private:
    struct Job {
        std::string path;
        int size;
        Done done;
        long generation;
    };
    void Work();

    eng::MainThreadQueue& mainThread;
    // Shared with the answers posted to the main thread, which check it before they run.
    struct State {
        std::mutex mutex;
        long generation = 0;  // Cancel starts a new one; answers of an older one are dropped
        int pending = 0;
        bool isAlive = true;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
    std::deque<Job> jobs;
    std::condition_variable wakeWorker;
    bool stopping = false;
    std::thread worker;
};

}  // namespace desktop
