// BridgeController.h: the one facade the game asks for advertisements and analytics.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"

class AddressOpener;
class AnalyticsSink;
class RewardedAds;

class BridgeController : public eng::Component {
public:
    static inline BridgeController* instance = nullptr;  // a later copy removes itself

    // The back ends, set by the host before the first request; without one a request is refused.
    RewardedAds* rewardedAds = nullptr;
    AnalyticsSink* analytics = nullptr;
    AddressOpener* addressOpener = nullptr;

    // The community addresses: settings of the build, empty until they are given.
    std::string urlStore;
    std::string urlMoreGames;
    std::string urlYoutube;

    // Set by the progress store's start-up: the idle interstitial and the app-open advertisement on a return to
    // the game wait for the player's progress to be there.
    bool isLoadGameSuccess = false;

    void Awake() override;
    void OnDestroy() override;

    // Runs onClosed at once: no interstitial advertisement is shown yet.
    void ShowInterstitial(std::function<void()> onClosed);
    // onRewarded runs only when the reward is earned, onFailed otherwise; either may be empty.
    void ShowRewarded(const std::string& placement, std::function<void()> onRewarded, std::function<void()> onFailed);
    // A full-screen advertisement came up or went: while one shows, the game clock stands still (the level's
    // count-down, its timers, the tweens and routines of game time), as it does under a phone's advertisement.
    void OnFullScreenAd(bool isShowing);
    bool IsFullScreenAdShowing() const { return isFullScreenAdShowing; }
    // The collapsible banner comes with the ad policy.
    void ShowBannerCollapsible() {}
    void LogEvent(const std::string& eventName);

    // The developer's page, the game's store page for a rating, the share sheet with the store address, and the
    // video channel. Without an address or an opener nothing opens.
    void Moregames();
    void RateGame();
    void ShareGame();
    void ShowYoutube();
    void SetUserProperty(const std::string& name, const std::string& value);

private:
    bool isFullScreenAdShowing = false;
    double timeScaleUnderAd = 1;  // the game clock's rate when the advertisement came, given back when it goes
};
