// AdNetworkSdk.h: the ad network's SDK as the game drives it: initialisation, app-open and interstitial
// advertisements loaded and then shown full screen, a bottom banner view, their events, errors with codes and
// response information, and paid impressions in micro-units of a currency.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

// Why a load or a display failed: the network's numeric code, its message and what it tells of the response.
struct AdNetworkError {
    int code = 0;
    std::string message;
    std::string responseInfo;

    // The whole error in one line, for logs.
    std::string Text() const {
        return "Code: " + std::to_string(code) + ", Message: " + message + ", Response: " + responseInfo;
    }
};

// A paid impression: 1,500 micro-units are 0.0015 of the currency.
struct AdNetworkValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode = "USD";
};

// Extra parameters of a request ("collapsible" = "bottom" asks for a banner that the player can collapse).
struct AdNetworkRequest {
    std::map<std::string, std::string> extras;
};

// What an advertisement tells while it is shown. Each runs on the main thread; a display may report within the
// call that shows it.
struct AdNetworkAdEvents {
    std::function<void(const AdNetworkValue&)> onPaid;
    std::function<void()> onImpressionRecorded;
    std::function<void()> onClicked;
    std::function<void()> onFullScreenOpened;
    std::function<void()> onFullScreenClosed;
    std::function<void(const AdNetworkError&)> onFullScreenFailed;
};

// A loaded app-open or interstitial advertisement. Destroying it takes it off the screen, with no further event.
class AdNetworkFullScreenAd {
public:
    virtual ~AdNetworkFullScreenAd() = default;
    AdNetworkAdEvents events;
    // The network still lets it be shown (it has not been shown, and the network has not withdrawn it).
    virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;
    virtual std::string ResponseInfo() const = 0;
};

// A banner view at the bottom centre of the screen. It is on screen as soon as an advertisement has loaded into
// it, until it is hidden; destroying it takes it off the screen.
class AdNetworkBannerView {
public:
    virtual ~AdNetworkBannerView() = default;
    AdNetworkAdEvents events;  // paid, impression, clicked, and the full screen its click may open
    std::function<void()> onLoaded;
    std::function<void(const AdNetworkError&)> onLoadFailed;
    virtual void LoadAd(const AdNetworkRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Its height on the screen, in pixels; 0 while it is hidden or empty.
    virtual float HeightPixels() const = 0;
    virtual std::string ResponseInfo() const = 0;
};

enum class AdNetworkFormat { AppOpen, Interstitial };

class AdNetworkSdk {
public:
    // Exactly one of the two is given: the advertisement, or why there is none. A network may also, wrongly,
    // give neither.
    using LoadDone = std::function<void(std::unique_ptr<AdNetworkFullScreenAd> ad, const AdNetworkError* error)>;

    virtual ~AdNetworkSdk() = default;
    // Where the platform allows, the application is paused while it is in the background; the events are
    // delivered on the main thread.
    virtual void PauseWhileInBackground(bool pause) = 0;
    virtual void DeliverEventsOnMainThread(bool onMainThread) = 0;
    // `done` runs on the main thread once the network can load advertisements.
    virtual void Initialise(std::function<void()> done) = 0;
    virtual void Load(AdNetworkFormat format, const std::string& adUnitId, const AdNetworkRequest& request,
                      LoadDone done) = 0;
    // A banner view of width × height density-independent pixels, empty until it loads.
    virtual std::unique_ptr<AdNetworkBannerView> CreateBanner(const std::string& adUnitId, int width, int height) = 0;
};
