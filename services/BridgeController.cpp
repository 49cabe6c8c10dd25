// BridgeController.cpp: requests for advertisements passed to their back end.
#include "services/BridgeController.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "platform/RewardedAds.h"

void BridgeController::Awake() {
    if (instance && instance != this) {
        GetWorld().Destroy(GetNode());
        return;
    }
    instance = this;
}

void BridgeController::OnDestroy() {
    if (instance == this) instance = nullptr;
    if (rewardedAds) rewardedAds->onFullScreen = nullptr;
}

void BridgeController::ShowInterstitial(std::function<void()> onClosed) {
    if (onClosed) onClosed();
}

void BridgeController::ShowRewarded(const std::string& placement, std::function<void()> onRewarded,
                                    std::function<void()> onFailed) {
    if (!rewardedAds) {
        eng::Log::Warning("BridgeController: no rewarded advertisement can be shown");
        if (onFailed) onFailed();
        return;
    }
    rewardedAds->onFullScreen = [this](bool isShowing) { OnFullScreenAd(isShowing); };
    rewardedAds->Show(placement, [onRewarded = std::move(onRewarded), onFailed = std::move(onFailed)](bool isEarned) {
        if (isEarned && onRewarded) onRewarded();
        if (!isEarned && onFailed) onFailed();
    });
}

void BridgeController::OnFullScreenAd(bool isShowing) {
    if (isShowing == isFullScreenAdShowing) return;
    isFullScreenAdShowing = isShowing;
    eng::Time& time = GetWorld().time;
    if (isShowing) {
        timeScaleUnderAd = time.timeScale;
        time.timeScale = 0;
    } else {
        // The rate from before, which the game-over panel keeps at 0 until the continue the reward pays for.
        time.timeScale = timeScaleUnderAd;
    }
}
