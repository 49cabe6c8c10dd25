// MaxController.h: the mediation's advertisements: it starts first, starts the ad network controller and, once its
// SDK is ready, the attribution SDK and the loader's loading sequence; the preferred interstitial, the only
// rewarded advertisement, and the banner that fills in around the collapsible one.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/LifeToken.h"
#include "platform/MediationSdk.h"

class BridgeController;

class MaxController : public eng::Component {
public:
    static inline MaxController* instance = nullptr;  // the first stays, across scene changes

    // Settings of the build: the SDK key (86 letters and digits), the ad units (16 lower-case hexadecimal digits
    // each; an empty one leaves its format off) and the attribution token (12 lower-case letters and digits).
    std::string MaxSdkKey;
    std::string BannerAdUnitId;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string attributionToken;
    // The host's SDKs, set before the first frame; without the mediation SDK it never reports ready.
    MediationSdk* sdk = nullptr;
    AttributionSdk* attribution = nullptr;
    // Wired by the scene: starts the loader's loading sequence (once, whoever asks first).
    std::function<void()> onStartLoading;

    std::function<void()> onRewardedComplete;
    std::function<void()> onRewardedFaild;
    std::function<void()> onIntersitialClose;
    bool isDebugger = false;
    bool isInitialized = false;
    bool isBannerAdsReady = false;
    int retryAttemptInter = 0;
    int retryAttemptReward = 0;
    std::optional<std::string> placementInter = std::string();
    std::optional<std::string> placementReward = std::string();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool IsInterstitialAvailable() const;
    bool IsRewardVideoAvailable() const;
    // `onClose` runs exactly once: when the advertisement has gone, or at once when none can show.
    void ShowInterstitial(const std::optional<std::string>& placement, std::function<void()> onClose);
    // `onRewarded` runs only when the reward has been earned; `onFailed` is kept with it and never run.
    void ShowRewarded(const std::optional<std::string>& placement, std::function<void()> onRewarded,
                      std::function<void()> onFailed);
    void ShowBanner();
    void HideBanner();
    float GetHeightBanner() const { return 150; }
    void LoadInterstitial();
    void LoadRewardedAd();
    void InitMaxAds();
    // A request of this controller is open: its advertisement shown and not yet gone.
    bool IsInterstitialUp() const { return isInterstitialUp; }
    bool IsRewardedUp() const { return isRewardedUp; }

private:
    void OnInitialised(const MediationConfiguration& configuration);
    void SetUpInterstitial();
    void SetUpBanner();
    void SetUpRewarded();
    void OnRevenuePaid(const MediationAdInfo& info);
    void InvokeInterstitialCallbackOnMainThread();
    BridgeController* Bridge() const;

    bool isInterstitialUp = false;
    bool isRewardedUp = false;
    eng::RoutineHandle finishing;
    eng::LifeToken life;
};
