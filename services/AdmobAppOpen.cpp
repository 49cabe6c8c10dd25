// AdmobAppOpen.cpp: the app-open advertisement: one load at a time, its four-hour life, showing it at the
// opening or on a return to the game, and its retries.
#include <cmath>

#include "engine/Log.h"
#include "services/AdmobController.h"
#include "services/BridgeController.h"
#include "services/ConnectInternetManager.h"
#include "services/RemoteConfig.h"

namespace {

// Takes one app-open advertisement at a time through loading, showing and ending.
// RequestAndLoadAppOpenAd starts a load, and OnAppOpenLoaded either keeps the result with its
// expiry time and handlers or raises failedToLoadAOA, which Update turns into a delayed new
// request once there is internet. ShowAppOpenAd shows an advertisement that is ready. Its closed
// and failed handlers both go through EndAppOpen before the next load is asked for, at once or
// after a wait.
constexpr const char* kRequestAppOpen = "RequestAndLoadAppOpenAd";

// The action is taken by value so that the coroutine owns it across the wait; a reference to a
// caller's temporary would dangle by the next frame.
eng::Routine AfterAFrame(std::function<void()> action) {
    co_await eng::NextFrame{};
    action();
}

// Seconds to wait, doubled per failure up to the sixth: 1 failure gives 2, 3 give 8, and 6 or more
// give 64.
double Backoff(int failures) { return std::pow(2.0, failures < 6 ? failures : 6); }

}  // namespace

bool AdmobController::IsAppOpenAdAvailable() const {
    return appOpenAd && !isShowingAppOpenAd && appOpenAd->CanShowAd() && Now() < appOpenExpireTime;
}

void AdmobController::RequestAndLoadAppOpenAd() {
    if (IsAppOpenAdAvailable() || openAdsId.empty()) return;
    // The connectivity check, the show rule and the retries all ask for loads: one in flight, or one on screen,
    // is not to be overwritten or destroyed by the next.
    if (isAppOpenLoading || isShowingAppOpenAd) {
        eng::Log::Info(isAppOpenLoading ? "App open ad request skipped: one is loading"
                                        : "App open ad request skipped: one is showing");
        return;
    }
    if (!sdk) return;
    // An available or showing advertisement has returned above, so whatever is still held here has
    // expired or cannot be shown.
    appOpenAd.reset();
    eng::Log::Info("Requesting App Open ad");
    isDoneRequest = false;
    // Raised before Load, so that a callback arriving within that call can lower it for good.
    isAppOpenLoading = true;
    sdk->Load(AdNetworkFormat::AppOpen, openAdsId, {},
              life.Guard([this](std::unique_ptr<AdNetworkFullScreenAd> ad, const AdNetworkError* error) {
                  OnAppOpenLoaded(std::move(ad), error);
              }));
}

void AdmobController::OnAppOpenLoaded(std::unique_ptr<AdNetworkFullScreenAd> ad, const AdNetworkError* error) {
    isAppOpenLoading = false;
    if (!ad && !error) {
        eng::Log::Error("Unexpected error: App open ad load event fired with null ad and null error.");
        return;
    }
    if (error) {
        // The text is copied because the lambda runs a frame later, when `error` may no longer
        // point to anything.
        const std::string message = error->message;
        StartRoutine(AfterAFrame([this, message] {
            isDoneRequest = true;
            eng::Log::Info("Done Request.");
            DebugLog("App open ad failed to load with error: " + message);
        }));
        eng::Log::Error("App open ad failed to load an ad with error : " + error->Text());
        // No retry is started here: the flag hands it to Update, and the count raised next sets
        // how long that waits.
        failedToLoadAOA = true;
        ++currentRetryAppOpenAds;
        if (Bridge())
            Bridge()->LogAdsEvent(AdsEvent::AoaFail, placementAOA, "error_code_" + std::to_string(error->code));
        return;
    }
    eng::Log::Info("App open ad loaded with response : " + ad->ResponseInfo());
    appOpenAd = std::move(ad);
    appOpenExpireTime = Now() + APPOPEN_TIMEOUT;
    StartRoutine(AfterAFrame([this] {
        isDoneRequest = true;
        eng::Log::Info("Done Request.");
        eng::Log::Info("App Open ad loaded. Please background the app and return.");
    }));
    failedToLoadAOA = false;
    if (Bridge()) Bridge()->LogAdsEvent(AdsEvent::AoaLoad, std::nullopt, "");
    AttachAppOpenHandlers(*appOpenAd);
}

bool AdmobController::IsAnimating() const { return failedToLoadAOA && Bridge() && Bridge()->HasInternet(); }

void AdmobController::Update() {
    BridgeController* bridge = Bridge();
    if (!failedToLoadAOA || !bridge || !bridge->HasInternet()) return;
    // Lowered before the request is scheduled, so that one failure leads to one retry and not to
    // one per frame. While offline the flag stays up, and the wait starts only when the connection
    // is back.
    failedToLoadAOA = false;
    // Real seconds: a retry waits out a game-over panel that stops the game clock.
    Invoke(
        kRequestAppOpen, Backoff(currentRetryAppOpenAds), [this] { RequestAndLoadAppOpenAd(); }, eng::Clock::Real);
}

void AdmobController::ShowAppOpenAd(const std::string& placement) {
    BridgeController* bridge = Bridge();
    ConnectInternetManager* checker = ConnectInternetManager::instance;
    if (!RemoteConfig::instance || !bridge || !bridge->isCheckFirebase || !bridge->CanShowAOA.Get() || !checker ||
        !checker->isOnline)
        return;
    if (isShowingAppOpenAd || bridge->IsFullScreenAdShowing()) {
        eng::Log::Info("App open ad not shown: a full-screen advertisement is up");
        return;
    }
    if (IsAppOpenAdAvailable()) {
        placementAOA = placement;
        eng::Log::Info("Show AOA");
        // Set before Show, like the placement, because a handler may run within that call. A
        // failure there lowers the flag through EndAppOpen, and raising it afterwards would block
        // later loads with nothing on screen.
        isShowingAppOpenAd = true;
        appOpenAd->Show();
        return;
    }
    // This call shows nothing any more: the request only readies an advertisement for a later one.
    if (Now() >= appOpenExpireTime) RequestAndLoadAppOpenAd();
}

// Destroyed a frame later: the handler that ends it may run within the advertisement's own show call.
void AdmobController::EndAppOpen() {
    isShowingAppOpenAd = false;
    // The lambda must be copyable to fit a std::function, so ownership passes to a shared pointer.
    // The member is empty at once, and a new load can start while the old object lives out its
    // frame.
    std::shared_ptr<AdNetworkFullScreenAd> ended(appOpenAd.release());
    if (ended) StartRoutine(AfterAFrame([ended] {}));
    if (BridgeController* bridge = Bridge()) {
        bridge->resumeFromAds = false;
        bridge->OnFullScreenAd(false);
    }
}

void AdmobController::AttachAppOpenHandlers(AdNetworkFullScreenAd& ad) {
    AdNetworkAdEvents& events = ad.events;
    events.onPaid = [](const AdNetworkValue& value) {
        eng::Log::Info("App open ad paid " + std::to_string(value.valueMicros) + " " + value.currencyCode + ".");
    };
    events.onImpressionRecorded = [] { eng::Log::Info("App open ad recorded an impression."); };
    events.onClicked = [] { eng::Log::Info("App open ad was clicked."); };
    events.onFullScreenOpened = life.Guard([this] {
        eng::Log::Info("App open ad full screen content opened.");
        if (BridgeController* bridge = Bridge()) {
            // OnForeground checks this flag, so that coming back from this advertisement does not
            // bring up another.
            bridge->resumeFromAds = true;
            bridge->OnFullScreenAd(true);
            bridge->LogAdsEvent(AdsEvent::AoaShow, placementAOA, "");
        }
    });
    events.onFullScreenClosed = life.Guard([this] {
        eng::Log::Info("App open ad full screen content closed.");
        // Must come before the request below, which returns early while isShowingAppOpenAd is set.
        EndAppOpen();
        if (BridgeController* bridge = Bridge()) bridge->ShowBanner();
        RequestAndLoadAppOpenAd();
    });
    events.onFullScreenFailed = life.Guard([this](const AdNetworkError& error) {
        eng::Log::Error("App open ad failed to open full screen content with error : " + error.Text());
        EndAppOpen();
        // A retry still waiting under this name is dropped, so that the new wait replaces it.
        CancelInvoke(kRequestAppOpen);
        Invoke(
            kRequestAppOpen, kReopenAfterFailedShow, [this] { RequestAndLoadAppOpenAd(); }, eng::Clock::Real);
        if (BridgeController* bridge = Bridge())
            bridge->LogAdsEvent(AdsEvent::AoaFail, placementAOA, "error_code_" + std::to_string(error.code));
    });
}
