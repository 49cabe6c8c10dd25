// FrameDelay.h: running a fake service's answer a number of frames later on the main thread, or at once.
#pragma once

#include <functional>
#include <memory>

#include "engine/MainThreadQueue.h"

// With 0 frames the action runs within the call, as a service that reports before its call returns; with n, at
// the start of the n-th frame from now (the queue runs what was posted before each frame).
inline void RunAfterFrames(eng::MainThreadQueue& mainThread, int frames, std::function<void()> action) {
    if (frames <= 0) {
        action();
        return;
    }
    auto shared = std::make_shared<std::function<void()>>(std::move(action));
    mainThread.Post([&mainThread, frames, shared] { RunAfterFrames(mainThread, frames - 1, std::move(*shared)); });
}
