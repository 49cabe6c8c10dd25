// BridgeController.h: the one facade the game asks for advertisements and analytics.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"

class AnalyticsSink;
class RewardedAds;

class BridgeController : public eng::Component {
public:
    static inline BridgeController* instance = nullptr;  // a later copy removes itself

    // The back ends, set by the host before the first request; without one a request is refused.
    RewardedAds* rewardedAds = nullptr;
    AnalyticsSink* analytics = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Runs onClosed at once: no interstitial advertisement is shown yet.
    void ShowInterstitial(std::function<void()> onClosed);
    // onRewarded runs only when the reward is earned, onFailed otherwise; either may be empty.
    void ShowRewarded(const std::string& placement, std::function<void()> onRewarded, std::function<void()> onFailed);
    // The collapsible banner comes with the ad policy.
    void ShowBannerCollapsible() {}
    void LogEvent(const std::string& eventName);
    void SetUserProperty(const std::string& name, const std::string& value);
};
