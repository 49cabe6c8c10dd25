// FakeAdNetworkSdk.h: an ad network SDK that a test or a script steers completely: when it has initialised, how
// each app-open, interstitial and banner load ends and after how many frames, how a display goes, and which paid
// impressions and clicks the advertisement on screen reports.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/MainThreadQueue.h"
#include "platform/AdNetworkSdk.h"

class FakeAdNetworkSdk : public AdNetworkSdk {
public:
    enum class Kind { AppOpen, Interstitial, Banner };
    // How one load ends: filled, failed with the network's code, or (wrongly) with neither an advertisement nor
    // an error; `frames` after it was asked (0: within the call).
    struct LoadEnd {
        enum class Outcome { Filled, Failed, Neither } outcome = Outcome::Filled;
        int code = 3;
        std::string message = "No fill.";
        int frames = 1;
    };
    struct Format {
        LoadEnd standard;
        std::deque<LoadEnd> queued;
        int loads = 0;     // loads asked for
        int inFlight = 0;  // loads asked for and not yet answered
        std::vector<AdNetworkRequest> requests;
    };
    struct Shown {
        Kind kind;
        std::string adUnitId;
    };

    explicit FakeAdNetworkSdk(eng::MainThreadQueue& mainThread) : mainThread(mainThread) {}
    ~FakeAdNetworkSdk() override;

    int initialiseFrames = 1;  // negative: the SDK never reports
    bool isInitialised = false;
    bool isPausedInBackground = false;
    bool isMainThreadEvents = false;

    Format appOpen, interstitial, banner;
    Format& Of(Kind kind);
    // Initialises and loads within the calls that ask.
    void AnswerAtOnce() {
        initialiseFrames = 0;
        for (Format* format : {&appOpen, &interstitial, &banner}) format->standard.frames = 0;
    }
    void QueueLoad(Kind kind, LoadEnd end) { Of(kind).queued.push_back(end); }

    // By default a display runs by itself: opened, impression, then closed `showFrames` frames later (0: within
    // the call). Held, it stays on screen until Close or FailToOpen.
    bool isAutoClose = true;
    int showFrames = 0;
    // When above 0, every impression of a full-screen advertisement pays this much.
    std::int64_t paidMicros = 0;
    std::vector<Shown> shows;
    // Whether a full-screen advertisement is on screen, and how many loaded advertisements are still alive.
    bool IsShowing() const { return showing != nullptr; }
    int LiveAds() const { return static_cast<int>(live.size()); }
    // The advertisement on screen: closed, failed to open, clicked, or paid.
    void Close();
    void FailToOpen(int code, const std::string& message = "Internal error.");
    void Click();
    void Pay(std::int64_t micros);

    // The banner view last created, whether it is on screen, and its paid impressions.
    bool IsBannerOnScreen() const;
    int BannersCreated() const { return bannersCreated; }
    void PayBanner(std::int64_t micros);

    void PauseWhileInBackground(bool pause) override { isPausedInBackground = pause; }
    void DeliverEventsOnMainThread(bool onMainThread) override { isMainThreadEvents = onMainThread; }
    void Initialise(std::function<void()> done) override;
    void Load(AdNetworkFormat format, const std::string& adUnitId, const AdNetworkRequest& request,
              LoadDone done) override;
    std::unique_ptr<AdNetworkBannerView> CreateBanner(const std::string& adUnitId, int width, int height) override;

private:
    class Ad;
    class Banner;
    friend class Ad;
    friend class Banner;
    LoadEnd NextEnd(Format& format);
    void ShowAd(Ad& ad);

    eng::MainThreadQueue& mainThread;
    std::vector<Ad*> live;
    Ad* showing = nullptr;
    Banner* currentBanner = nullptr;
    int bannersCreated = 0;
    int nextId = 1;
};
