// BridgeController.h: the one facade the game asks for advertisements, analytics and community links, with the
// stored properties that the remote settings tune.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "services/AnalyticsManager.h"
#include "services/StoredProperty.h"

class AppInstallations;
class RewardedAds;

class BridgeController : public eng::Component {
public:
    static inline BridgeController* instance = nullptr;  // a later copy removes itself

    // The back ends, set by the host before the first frame; without one a request is refused.
    RewardedAds* rewardedAds = nullptr;
    AppInstallations* installations = nullptr;
    // The analytics facade; its service is the host's.
    AnalyticsManager analytics;

    // Set once the analytics and remote-settings services have been checked (whether or not they can run): the
    // parts of the game that wait for the services go on from then.
    bool isCheckFirebase = false;
    // Set by the progress store's start-up: the idle interstitial and the app-open advertisement on a return to
    // the game wait for the player's progress to be there.
    bool isLoadGameSuccess = false;
    // Test mode: on from creation until the ad policy's start-up decides.
    bool _isDeviceTest = true;
    bool isDeviceTest() const { return _isDeviceTest; }

    // The stored properties: typed views on the store, tuned by the remote settings (GetData).
    StoredFlag CanShowAds{*this, "CanShowAds", "CanShowAds", true};
    StoredFlag CanShowAOA{*this, "CanShowAOA", "CanShowAOA", true};
    StoredInt CountShowAOA{*this, "CountShowAOA", "aoa_show", 2};
    StoredFlag OpenAdsOnAwake{*this, "OpenAdsOnAwake", "OpenAdsOnAwake", true};
    StoredFloat TimeShowAds{*this, "TimeShowAds", "TimeShowAds", 20};
    StoredInt LevelShowAds{*this, "LevelShowAds", "LevelShowAds", 2};
    StoredInt LevelCountShowAds{*this, "LevelCountShowAds", "LevelCountShowAds", 2};
    StoredFlag CanShowAdsIngame{*this, "CanShowAdsIngame", "CanShowAdsIngame", false};
    StoredFloat TimeShowAdsIngame{*this, "TimeShowAdsIngame", "TimeShowAdsIngame", 40};
    StoredFloat TaichiThreshold{*this, "TaichiThreshold", "taichi_threshold", 0.02f};
    StoredFlag InternetRequire{*this, "InternetRequire", "InternetRequire", true};
    StoredInt LevelCheckInternet{*this, "LevelCheckInternet", "LevelCheckInternet", 2};
    StoredFloat TimeRefreshBanner{*this, "TimeRefreshBanner", "TimeRefreshBanner", 15};
    StoredFlag IsFreeContinue{*this, "IsFreeContinue", "IsFreeContinue", false};
    StoredInt RewardedLevelPlayToday{*this, "RewardedLevelPlayToday", "RewardedLevelPlayToday", 0};
    StoredText DataGamePlay{*this, "DataGamePlay", "DataGamePlay", ""};
    StoredInt simulateCountAll{*this, "simulateCountAll", "SimulateCountAll", 0};
    StoredFlag IsShowInstallGame{*this, "IsShowInstallGame", "ShowInstallGame", false};
    StoredFlag IsCheckShowInstallGame{*this, "IsCheckShowInstallGame", "CheckShowInstallGame", false};
    StoredFlag IsRewardRateGame{*this, "IsRewardRateGame", "IsRewardRateGame", false};
    // All of them, in the order above.
    std::array<const StoredPropertyBase*, 20> StoredProperties() const;

    void Awake() override;
    void OnDestroy() override;

    // Copies the remote settings of the prefix `platform` into the stored properties, in a fixed order. A value
    // that does not convert, or lies outside its sensible range, leaves that property as stored (with a warning
    // naming the key and the text) and the rest are still applied.
    void GetData(const std::string& platform);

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

    // Analytics.
    void LogEvent(const std::string& eventName);
    void LogEvent(BigQuery_Event event) { LogEvent(Name(event)); }
    void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue);
    void LogEvent(const std::string& eventName, const AnalyticsValues& parameters);
    void LogAdsEvent(AdsEvent eventType, const std::optional<std::string>& placement, const std::string& errorMsg = "");
    void SetUserProperty(const std::string& name, const std::string& value);
    void SetUserProperty(BigQuery_Property property, const std::string& value) {
        SetUserProperty(Name(property), value);
    }
    void SetPropertyRetendDay(const std::string& value);
    void SetPropertyDayPlayed(const std::string& value);
    void SetPropertyPayPlayed(const std::string& value);
    void SetPropertyLevel(const std::string& value);
    void SetPropertyAppVersion();
    void SetPropertyCoinSpend(const std::string& value);
    void SetPropertyCoinEarn(const std::string& value);
    // "start_level" with the level, then "level_start_007" on the level's first start ever, "level_retry_007"
    // on later ones.
    void LogLevelStartWithParameter(int level);
    // The same for maps: "start_map", then "map_start_0007" or "map_retry_0007".
    void LogLevelStartWithParameterGame2(int level);
    // "win_level" with the level, and "level_complete_007" on the level's first win ever.
    void LogLevelCompleteWithParameter(int level);
    void LogLevelFailWithParameter(int level);
    void LogSpendCurrency(const std::string& typeCurrency, std::int64_t amountSpend, const std::string& itemName);
    void LogEarnCurrency(const std::string& typeCurrency, std::int64_t amountEarn, const std::string& source);

    // Community links (BridgeCommunity.cpp). A reward event runs at once, before anything opens, whether or not
    // the player goes on to rate, share or follow.
    void RateGame(const std::function<void()>& onRateRewarded = {});
    void ShareGame(const std::function<void()>& onShareRewarded = {});
    void Moregames();
    void ShowYoutube();
    // The store page of the app the cross-promotion's video shows.
    void InstallGame();
    void ShowFacebook(const std::function<void()>& onOpenFBRewarded = {});
    void ShowInstagram(const std::function<void()>& onInstaRewarded = {});
    void ShowTwitter(const std::function<void()>& onTwitterRewarded = {});
    void ShowWebsite();
    void PublishHighScore(std::int64_t score);
    void ShowLeaderBoard();
    // Whether the app is installed; a query that fails is logged and counts as not installed.
    bool CheckAppInstallation(const std::string& bundleId) const;

private:
    bool isFullScreenAdShowing = false;
    double timeScaleUnderAd = 1;  // the game clock's rate when the advertisement came, given back when it goes
};
