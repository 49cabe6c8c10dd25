// AdmobInterstitial.cpp: the ad network's interstitial, shown when the mediation has none: its loads and
// back-off, one request at a time whose close runs exactly once, and its paid impressions.
#include <cmath>
#include <cstdio>

#include "engine/Log.h"
#include "services/AdRevenue.h"
#include "services/AdmobController.h"
#include "services/BridgeController.h"
#include "services/InterstitialFinish.h"

namespace {

// Keeps one interstitial loaded ahead of need and takes one request at a time through to its
// close. LoadInterstitial gives the SDK a callback that either stores the advertisement and
// attaches its handlers, or schedules another load after a growing wait. ShowInterAds stores the
// close and the placement and marks the request as up before showing; the handlers read that state
// later. A close, a failed show and a request with nothing ready all end in
// InvokeInterstitialCallbackOnMainThread, which also loads the next advertisement. Paid
// impressions take their own path to analytics.
constexpr const char* kLoadInterstitial = "LoadInterstitial";

// Seconds to wait after this many failures in a row: 1 gives 2, 2 gives 4, 3 gives 8, and from 6
// on it stays at 64.
double Backoff(int failures) { return std::pow(2.0, failures < 6 ? failures : 6); }

// "0.0015": the revenue with exactly four decimals.
std::string FourDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

}  // namespace

void AdmobController::LoadInterstitial() {
    // The old advertisement goes first, so IsInterAdsReady is false until the new one has arrived,
    // and stays false when there is no ad unit or SDK.
    interstitialAd.reset();
    if (id.empty() || !sdk) return;
    sdk->Load(AdNetworkFormat::Interstitial, id, {},
              life.Guard([this](std::unique_ptr<AdNetworkFullScreenAd> ad, const AdNetworkError* error) {
                  OnInterstitialLoaded(std::move(ad), error);
              }));
}

void AdmobController::OnInterstitialLoaded(std::unique_ptr<AdNetworkFullScreenAd> ad, const AdNetworkError* error) {
    BridgeController* bridge = Bridge();
    if (error) {
        // A retry already pending will load again, so this failure neither raises the count nor
        // schedules a second load.
        if (IsInvoking(kLoadInterstitial)) {
            eng::Log::Warning("Invoke(nameof(LoadInterstitial) pending!");
            return;
        }
        DebugLogError("Interstitial ad failed to load an ad with error : " + error->Text());
        if (bridge) bridge->LogAdsEvent(AdsEvent::InterAdmobFail, std::nullopt, "error_code_" + error->responseInfo);
        // Raised before the wait is computed, so the first retry comes after 2 seconds and not 1.
        ++retryAttemptInter;
        Invoke(
            kLoadInterstitial, Backoff(retryAttemptInter), [this] { LoadInterstitial(); }, eng::Clock::Real);
        return;
    }
    if (!ad) {
        DebugLogError("Unexpected error: Interstitial load event fired with null ad and null error.");
        return;
    }
    // The next failure after a success starts again from the shortest wait.
    retryAttemptInter = 0;
    eng::Log::Info("Admob Interstitial ad loaded with response : " + ad->ResponseInfo());
    // Ownership moves here, so the response text is read from `ad` above and the handlers are
    // attached through the member.
    interstitialAd = std::move(ad);
    AttachInterstitialHandlers(*interstitialAd);
    if (bridge) bridge->LogAdsEvent(AdsEvent::InterAdmobLoad, std::nullopt, "");
}

bool AdmobController::IsInterAdsReady() const { return interstitialAd && interstitialAd->CanShowAd(); }

void AdmobController::ShowInterAds(const std::optional<std::string>& placement, std::function<void()> onClose) {
    if (isInterstitialUp) {
        // The first request keeps its close; this one's step goes on at once.
        eng::Log::Warning("Interstitial ad refused: another one is up");
        if (onClose) onClose();
        return;
    }
    // Stored before the show: the SDK may report the close within the call.
    onIntersitialClose = std::move(onClose);
    placementInter = placement;
    // Set before the readiness check, so a second request arriving during the show or the
    // finishing step is refused above.
    isInterstitialUp = true;
    if (IsInterAdsReady()) {
        eng::Log::Info("Showing interstitial ad.");
        // Raised before the show hands over the screen; the finishing step lowers it again.
        if (Bridge()) Bridge()->resumeFromAds = true;
        interstitialAd->Show();
        return;
    }
    eng::Log::Error("Interstitial ad is not ready yet.");
    // The request ends the same way as a shown one, so its close still runs and a fresh load
    // starts.
    InvokeInterstitialCallbackOnMainThread();
}

void AdmobController::AttachInterstitialHandlers(AdNetworkFullScreenAd& ad) {
    AdNetworkAdEvents& events = ad.events;
    events.onPaid = life.Guard([this](const AdNetworkValue& value) {
        eng::Log::Info("Interstitial ad paid " + std::to_string(value.valueMicros) + " " + value.currencyCode + ".");
        OnPaidInterstitial(value);
    });
    events.onImpressionRecorded = [] { eng::Log::Info("Interstitial ad recorded an impression."); };
    events.onClicked = life.Guard([this] {
        eng::Log::Info("Interstitial ad was clicked.");
        // The placement is read when the event comes: the handlers are attached at load time,
        // before any request has named one.
        if (Bridge()) Bridge()->LogAdsEvent(AdsEvent::InterAdmobClick, placementInter, "");
    });
    events.onFullScreenOpened = life.Guard([this] {
        eng::Log::Info("Interstitial ad full screen content opened.");
        if (BridgeController* bridge = Bridge()) {
            bridge->OnFullScreenAd(true);
            bridge->LogAdsEvent(AdsEvent::InterAdmobShow, placementInter, "");
        }
    });
    events.onFullScreenClosed = life.Guard([this] {
        eng::Log::Info("Interstitial ad full screen content closed.");
        if (BridgeController* bridge = Bridge()) {
            // Both clocks restart at the close: the real-time one spaces the interstitials, the
            // game-time one counts towards the idle interstitial.
            bridge->lastTimeShowAd = GetTime().realtimeSinceStartup;
            bridge->lastTimeShowAdIngame = GetTime().time;
            bridge->OnFullScreenAd(false);
        }
        InvokeInterstitialCallbackOnMainThread();
    });
    events.onFullScreenFailed = life.Guard([this](const AdNetworkError& error) {
        eng::Log::Error("Interstitial ad failed to open full screen content with error : " + error.Text());
        if (BridgeController* bridge = Bridge()) {
            bridge->LogAdsEvent(AdsEvent::InterAdmobFail, placementInter, "error_code_" + error.message);
            // Does nothing if the advertisement never reported opening, as the bridge ignores a
            // state it already has.
            bridge->OnFullScreenAd(false);
        }
        InvokeInterstitialCallbackOnMainThread();
    });
}

void AdmobController::InvokeInterstitialCallbackOnMainThread() {
    // A second report for the same request replaces the finishing routine still running, so two
    // never work on the same close and flag.
    StopRoutine(finishing);
    finishing = StartRoutine(FinishInterstitial(onIntersitialClose, isInterstitialUp, [this] {
        LoadInterstitial();
        if (BridgeController* bridge = Bridge()) bridge->resumeFromAds = false;
    }));
}

void AdmobController::OnPaidInterstitial(const AdNetworkValue& value) {
    BridgeController* bridge = Bridge();
    if (!bridge) return;
    // The SDK counts in millionths: 1500 micros are 0.0015, sent as the text "0.0015".
    // AddAdRevenue below gets the unrounded number.
    const double revenue = static_cast<double>(value.valueMicros) / 1e6;
    if (!IsPaidAmount(revenue)) return;
    const AnalyticsValues parameters = {{"ad_platform", std::string("Admob")},  {"ad_source", std::string("admob")},
                                        {"ad_unit_name", std::string("inter")}, {"ad_format", std::string("custom")},
                                        {"value", FourDecimals(revenue)},       {"currency", std::string("USD")}};
    bridge->LogEvent("ad_impression", parameters);
    bridge->LogEvent("ad_admob_impression_abi", parameters);
    AddAdRevenue(*bridge, revenue, false);
}
