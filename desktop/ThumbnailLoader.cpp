// ThumbnailLoader.cpp: the decoding thread and the hand-over of its answers.
#include "desktop/ThumbnailLoader.h"

#include <utility>

#include "backends/PictureFile.h"
#include "engine/MainThreadQueue.h"

namespace desktop {

ThumbnailLoader::ThumbnailLoader(eng::MainThreadQueue& queue) : mainThread(queue) {
    // Started in the body, when all members are built, because Work uses them at once.
    worker = std::thread([this] { Work(); });
}

ThumbnailLoader::~ThumbnailLoader() {
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        stopping = true;
        state->isAlive = false;
        jobs.clear();
    }
    wakeWorker.notify_all();
    // Joined with the mutex released, since the worker needs it to see `stopping`.
    if (worker.joinable()) worker.join();
}

void ThumbnailLoader::Load(const std::string& path, int size, Done done) {
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        jobs.push_back({path, size, std::move(done), state->generation});
        ++state->pending;
    }
    wakeWorker.notify_one();
}

// A file already being decoded is finished, but its answer carries the older generation and
// returns before it lowers `pending`, which starts again from 0 here.
void ThumbnailLoader::Cancel() {
    std::lock_guard<std::mutex> lock(state->mutex);
    ++state->generation;
    jobs.clear();
    state->pending = 0;
}

int ThumbnailLoader::Pending() const {
    std::lock_guard<std::mutex> lock(state->mutex);
    return state->pending;
}

void ThumbnailLoader::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(state->mutex);
            wakeWorker.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (stopping) return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        // Decoding runs without the lock, so Load, Cancel and Pending do not wait for a large
        // file.
        std::string error;
        eng::TexturePtr picture = LoadPictureFile(job.path, job.size, error);
        error = NamedByFile(std::move(error), job.path);
        // The answer holds the shared state and not `this`, so it can still run, and drop itself,
        // after the loader is destroyed.
        mainThread.Post([box = state, job = std::move(job), picture = std::move(picture), error = std::move(error)] {
            {
                std::lock_guard<std::mutex> lock(box->mutex);
                if (!box->isAlive || job.generation != box->generation) return;
                --box->pending;
            }
            // Called with the mutex released, so that the callback may itself call Load, Cancel or
            // Pending without a deadlock.
            job.done(picture, error);
        });
    }
}

}  // namespace desktop
