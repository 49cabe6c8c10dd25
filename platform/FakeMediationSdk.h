// FakeMediationSdk.h: a mediation SDK that a test or a script steers completely: when it reports ready and with
// which consent region, how each load ends and after how many frames, how a display goes, and which clicks and
// paid impressions it reports; and an attribution SDK that remembers its start.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/MainThreadQueue.h"
#include "platform/MediationSdk.h"

class FakeMediationSdk : public MediationSdk {
public:
    // How one load ends, and how many frames after it was asked (0: within the call).
    struct LoadEnd {
        bool isFilled = true;
        MediationErrorCode code = MediationErrorCode::NoFill;
        int frames = 1;
    };
    struct Format {
        LoadEnd standard;            // how loads end when none is queued
        std::deque<LoadEnd> queued;  // the next loads, in order
        int loads = 0;               // loads asked for
        bool isLoading = false;
        std::string readyUnit;  // the ad unit of the advertisement loaded and not yet shown; empty for none
    };
    struct Shown {
        MediationFormat format;
        std::string adUnitId;
        std::string placement;
    };

    explicit FakeMediationSdk(eng::MainThreadQueue& mainThread) : mainThread(mainThread) {}

    // Frames until the SDK reports it has started; negative: it never does.
    int initialiseFrames = 1;
    MediationConfiguration configuration;
    std::string sdkKey;  // as given to Initialise

    Format interstitial, rewarded, banner;
    Format& Of(MediationFormat format);
    // Starts and loads within the calls that ask, so that a game built at once finds every format ready.
    void AnswerAtOnce() {
        initialiseFrames = 0;
        for (Format* format : {&interstitial, &rewarded, &banner}) format->standard.frames = 0;
    }
    // Queues how the next load of a format ends.
    void QueueLoad(MediationFormat format, LoadEnd end) { Of(format).queued.push_back(end); }

    // By default a display runs by itself: displayed, then (for a rewarded advertisement that `isGrant` allows)
    // the reward, then hidden, `showFrames` frames after the show (0: within the call). Held, it stays on screen
    // until Close or FailDisplay.
    bool isAutoClose = true;
    bool isGrant = true;
    int showFrames = 0;
    // When above 0, every impression pays this much (currency units), reported after it is displayed.
    double revenuePerImpression = 0;
    std::string networkName = "FakeNetwork";
    std::vector<Shown> shows;
    // The advertisement on screen, if any.
    std::optional<MediationFormat> showing;
    // The placements of the rewarded advertisements shown, in order.
    std::vector<std::string> RewardedPlacements() const;

    // The advertisement on screen ends: the reward first when earned (rewarded only), then hidden.
    void Close(bool isEarned);
    void FailDisplay(MediationErrorCode code);
    void Click();
    // A paid impression of the advertisement on screen, or of the banner.
    void PayRevenue(MediationFormat format, double revenue);

    // The banner: created, shown by the game, and its own refreshes (Refresh loads once more as `banner` says).
    std::string bannerUnit;
    MediationBannerOptions bannerOptions;
    bool isBannerShown = false;
    float bannerHeightPixels = 150;  // a phone's 50 points, at three pixels a point
    void RefreshBanner();

    bool isMediationDebuggerOpen = false;
    bool isCreativeDebuggerOpen = false;

    void Initialise(const std::string& key) override;
    void Load(MediationFormat format, const std::string& adUnitId) override;
    bool IsReady(MediationFormat format, const std::string& adUnitId) const override;
    void Show(MediationFormat format, const std::string& adUnitId, const std::string& placement) override;
    void CreateBanner(const std::string& adUnitId, const MediationBannerOptions& options) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    float BannerHeightPixels(const std::string& adUnitId) const override {
        return isBannerShown && adUnitId == bannerUnit && banner.readyUnit == bannerUnit ? bannerHeightPixels : 0;
    }
    void OpenMediationDebugger() override { isMediationDebuggerOpen = true; }
    void OpenCreativeDebugger() override { isCreativeDebuggerOpen = true; }

private:
    MediationAdInfo Info(MediationFormat format, const std::string& adUnitId) const;
    LoadEnd NextEnd(Format& format);

    eng::MainThreadQueue& mainThread;
    std::string shownUnit, shownPlacement;
};

class FakeAttributionSdk : public AttributionSdk {
public:
    int starts = 0;
    std::string appToken;
    Environment environment = Environment::Sandbox;
    LogLevel logLevel = LogLevel::Verbose;

    void Start(const std::string& token, Environment env, LogLevel level) override {
        ++starts;
        appToken = token, environment = env, logLevel = level;
    }
};
