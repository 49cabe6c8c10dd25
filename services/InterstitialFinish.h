// InterstitialFinish.h: how both back ends end an interstitial request: its close runs exactly once, at once,
// and a frame later the next one loads.
#pragma once

#include <functional>

#include "engine/Routine.h"

// Runs and clears `onClose` (a member of the back end, which owns the routine), marks the request ended, and a
// frame later runs `afterAFrame`. A request ended twice (closed, then failed) finds its close already gone.
inline eng::Routine FinishInterstitial(std::function<void()>& onClose, bool& isUp, std::function<void()> afterAFrame) {
    std::function<void()> close = std::move(onClose);
    onClose = nullptr;
    isUp = false;
    if (close) close();
    co_await eng::NextFrame{};
    afterAFrame();
}
