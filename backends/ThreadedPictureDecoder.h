// ThreadedPictureDecoder.h: downloaded pictures decoded (with the limits of picture files) on a worker thread,
// each answer posted to the main thread.
#pragma once

#include "backends/WorkerThread.h"
#include "engine/MainThreadQueue.h"
#include "platform/PictureDecoder.h"

namespace desktop {

class ThreadedPictureDecoder : public PictureDecoder {
public:
    explicit ThreadedPictureDecoder(eng::MainThreadQueue& mainThread);

    void Decode(std::string bytes, int maxSize, Done done) override;

private:
    eng::MainThreadQueue& mainThread;
    WorkerThread worker;  // last: joined before the queue it posts to could go
};

}  // namespace desktop
