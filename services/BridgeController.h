// BridgeController.h: the one facade the game asks for advertisements, analytics and community links, with the
// stored properties that the remote settings tune.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "services/AnalyticsManager.h"
#include "services/StoredProperty.h"

class AdmobController;
class AppInstallations;
class DeviceNetwork;
class MaxController;

class BridgeController : public eng::Component {
public:
    static inline BridgeController* instance = nullptr;  // a later copy removes itself

    // The advertising back ends on the same node (wired by the scene): the ad network's controller and the
    // mediation controller.
    AdmobController* Admob = nullptr;
    MaxController* Max = nullptr;
    // The host's services, set before the first frame: the device's network (HasInternet) and the query of
    // installed apps; without them the network counts as reachable and no app as installed.
    DeviceNetwork* deviceNetwork = nullptr;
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

    // The advertisement state that both back ends read and write.
    bool IsBannerShowing = false;  // a banner is on screen
    bool canShowBanner = false;    // the game wants a banner
    // A full-screen advertisement is up or being opened: a return to the game then shows no app-open one.
    bool resumeFromAds = false;
    double lastTimeShowAd = 0;        // real seconds since start: when the last interstitial closed
    double lastTimeShowAdIngame = 0;  // game seconds: when the current idle period began
    bool adsingame = false;           // the idle timer has started
    bool startShow = false;           // an interstitial has been allowed in this run

    // Wired by the scene: whether the clock service exists and has finished its start-up (the start-up routine
    // waits for it; without the hook it does not wait), and the frame-rate display that test mode shows.
    std::function<bool()> isClockStarted;
    std::function<void(bool isOn)> onTestMode;
    // Wired by the scene: tells the player that no rewarded advertisement was there to show.
    std::function<void()> onRewardedUnavailable;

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
    void Start() override;
    void Update() override;
    bool IsAnimating() const override;
    void OnDestroy() override;

    // Copies the remote settings of the prefix `platform` into the stored properties, in a fixed order. A value
    // that does not convert, or lies outside its sensible range, leaves that property as stored (with a warning
    // naming the key and the text) and the rest are still applied.
    void GetData(const std::string& platform);

    // The advertisements. An interstitial shows when the spacing rule allows it, from the mediation controller
    // when it has one ready, else from the ad network's; `onClosed` runs exactly once, when it has closed or at
    // once when none shows. `skipCheckCappingTime` changes nothing.
    void ShowInterstitial(const std::optional<std::string>& placement, std::function<void()> onClosed,
                          bool skipCheckCappingTime = false);
    void ShowInterstitial(std::function<void()> onClosed) { ShowInterstitial(std::nullopt, std::move(onClosed)); }
    bool CheckShowInter() { return IsInterReady(); }
    // The spacing rule; the first answer true of a run uses up the first-show allowance.
    bool IsInterReady();
    bool InterAdsCanShow() const { return true; }
    // The idle interstitial, placement "ingame_ads", without the spacing rule.
    void ShowInterIdle();
    bool IsRewardReady() const;
    // From the mediation controller only; onRewarded runs only when the reward has been earned. The game passes
    // no onFailed, and none is ever run.
    void ShowRewarded(const std::optional<std::string>& placement, std::function<void()> onRewarded,
                      std::function<void()> onFailed);
    bool CheckShowInterReward() const { return false; }
    // Shows nothing: the reward is granted at once.
    void ShowIntersitialRewardedAd(std::function<void()> onRewarded, std::function<void()> onFailed);
    // The mediation banner; the ad network's collapsible banner, with the mediation one filling in around it.
    void ShowBanner();
    void ShowBannerCollapsible();
    void HideBanner();
    bool IsShowingBanner() const { return IsBannerShowing; }
    float GetBannerHeightInPixels() const { return 150; }
    // The height of the banner on the screen now, in pixels, as its SDK tells: 0 when none shows. The play
    // screen keeps that much free at its foot, so that a banner never covers the board or its controls.
    float BannerOnScreenPixels() const;
    // True unless the device reports its network as not reachable.
    bool HasInternet() const;
    void LoadNative(int id);
    void ShowNative();
    void HideNative();
    void ChangeTestMode();

    // A full-screen advertisement came up or went (the back ends tell): while one shows, the game clock stands
    // still (the level's count-down, its timers, the idle timer, the tweens and routines of game time), as it
    // does under a phone's advertisement; when it goes, the clock gets back the rate it had.
    void OnFullScreenAd(bool isShowing);
    bool IsFullScreenAdShowing() const { return isFullScreenAdShowing; }
    // A full-screen advertisement is on screen, or asked for and not yet gone, from either back end.
    bool IsFullScreenAdUp() const;
    // How long after a full-screen advertisement a return to the game is still that advertisement's.
    static constexpr double kQuietAfterFullScreenAd = 2;
    // Real seconds since a full-screen advertisement last went (infinite when none has).
    double SecondsSinceFullScreenAd() const;
    // The game opens a screen of the device's own (a picker, a web page, the store's review sheet): the return
    // from it is no return to the game for the app-open advertisement.
    void OnLeavingForOwnScreen() { isLeavingForOwnScreen = true; }
    // Whether the last return to the game came from such a screen; asking forgets it.
    bool TakeReturnFromOwnScreen();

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
    eng::Routine StartUp();
    void DecideTestMode();
    void UpdateIdleInterstitial();

    bool isFullScreenAdShowing = false;
    double timeScaleUnderAd = 1;  // the game clock's rate when the advertisement came, given back when it goes
    double lastFullScreenAdEnd = -std::numeric_limits<double>::infinity();
    bool isLeavingForOwnScreen = false;
    bool isWaitingFirstTouch = false;
};
