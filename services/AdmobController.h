// AdmobController.h: the ad network's advertisements: the app-open one at the opening and on a return to the
// game, the collapsible bottom banner, and the interstitial that stands in when the mediation has none; their
// analytics and paid impressions.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/LifeToken.h"
#include "platform/AdNetworkSdk.h"

class BridgeController;
class ConnectInternetManager;

class AdmobController : public eng::Component {
public:
    static inline AdmobController* instance = nullptr;  // the first stays, across scene changes

    // How long a loaded app-open advertisement may be shown, and the waits of the retries, in real seconds.
    static constexpr double APPOPEN_TIMEOUT = 4 * 3600;
    static constexpr double kReopenAfterFailedShow = 5;
    static constexpr double kBannerRetry = 15;
    static constexpr const char* kKeyAmountOpen = "Amount_Open";

    // Settings of the build: the ad units of the app-open advertisement, the banner and the interstitial. An
    // empty one leaves its format off.
    std::string openAdsId;
    std::string bannerAdsId;
    std::string id;
    // The host's SDK, set before the first frame; without one no advertisement loads.
    AdNetworkSdk* sdk = nullptr;
    // Wired by the scene: gives the connectivity checker this controller creates its platform services.
    std::function<void(ConnectInternetManager&)> setUpChecker;

    bool initialized = false;
    std::unique_ptr<AdNetworkFullScreenAd> appOpenAd;
    double appOpenExpireTime = 0;  // real seconds since start
    std::optional<std::string> placementAOA = std::string();
    int currentRetryAppOpenAds = 0;  // failed app-open loads in this run
    bool isShowingAppOpenAd = false;
    bool failedToLoadAOA = false;  // the last app-open load failed and no retry is scheduled yet
    bool isDoneRequest = false;    // the latest app-open request has finished
    std::function<void()> onIntersitialClose;
    std::unique_ptr<AdNetworkFullScreenAd> interstitialAd;
    int retryAttemptInter = 0;
    std::optional<std::string> placementInter = std::string();
    std::unique_ptr<AdNetworkBannerView> bannerAd;
    bool isBannerAdsReady = false;
    bool isLoading = false;  // a banner load is in progress
    bool isShowing = false;  // the collapsible banner has loaded: the mediation banner then stays hidden
    int amountOpen = 0;      // application starts, this one included

    void Awake() override;
    void Start() override;
    void Update() override;
    // A failed app-open load waits for a frame to schedule its retry.
    bool IsAnimating() const override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    void InitializeAds();
    void ShowAppOpenAd(const std::string& placement);
    void RequestAndLoadAppOpenAd();
    bool IsAppOpenAdAvailable() const;
    bool IsAppOpenLoading() const { return isAppOpenLoading; }
    void LoadBanner();
    void HideBanner();
    void ShowBanner();
    bool IsBannerAdsReady() const { return isBannerAdsReady; }
    void LoadInterstitial();
    bool IsInterAdsReady() const;
    // `onClose` runs exactly once: when the advertisement has closed or failed, or at once when none can show.
    void ShowInterAds(const std::optional<std::string>& placement, std::function<void()> onClose);
    // An interstitial request of this controller is open: shown and not yet finished.
    bool IsInterstitialUp() const { return isInterstitialUp; }
    // Lines written only in test mode.
    void DebugLog(const std::string& text) const;
    void DebugLogError(const std::string& text) const;

private:
    void OnInitialised();
    void OnAppOpenLoaded(std::unique_ptr<AdNetworkFullScreenAd> ad, const AdNetworkError* error);
    void AttachAppOpenHandlers(AdNetworkFullScreenAd& ad);
    void EndAppOpen();
    void OnInterstitialLoaded(std::unique_ptr<AdNetworkFullScreenAd> ad, const AdNetworkError* error);
    void AttachInterstitialHandlers(AdNetworkFullScreenAd& ad);
    void OnPaidInterstitial(const AdNetworkValue& value);
    void OnBannerLoaded();
    void OnBannerFailed(const AdNetworkError& error);
    void DestroyBanner();
    void InvokeInterstitialCallbackOnMainThread();
    eng::Routine OnForeground();
    BridgeController* Bridge() const;
    double Now() const;

    bool isAppOpenLoading = false;  // an app-open load is in flight
    bool isInterstitialUp = false;
    eng::RoutineHandle finishing;
    eng::LifeToken life;
};
