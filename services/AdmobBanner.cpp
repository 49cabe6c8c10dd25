// AdmobBanner.cpp: the ad network's collapsible bottom banner, refreshed while the game wants a banner, with the
// mediation banner filling in while it loads and after it fails.
#include "engine/Log.h"
#include "services/AdmobController.h"
#include "services/BridgeController.h"
#include "services/MaxController.h"

namespace {

constexpr const char* kLoadBanner = "LoadBanner";
constexpr int kBannerWidth = 320;  // density-independent pixels, the standard banner
constexpr int kBannerHeight = 50;

void LogValue(const char* what, const AdNetworkValue& value) {
    eng::Log::Info(std::string(what) + std::to_string(value.valueMicros) + " " + value.currencyCode + ".");
}

}  // namespace

void AdmobController::DestroyBanner() {
    if (bannerAd) {
        eng::Log::Info("Destroying banner view.");
        bannerAd.reset();
    }
    isBannerAdsReady = false;
    // The view is gone: the mediation banner may fill the gap while the next one loads.
    isShowing = false;
}

void AdmobController::LoadBanner() {
    BridgeController* bridge = Bridge();
    if (!bridge || !bridge->CanShowAds.Get() || isLoading) return;
    CancelInvoke(kLoadBanner);
    isLoading = true;
    DestroyBanner();
    if (MaxController* max = MaxController::instance) max->ShowBanner();
    if (bannerAdsId.empty() || !sdk) {
        // No collapsible banner in this build: the mediation banner stands alone.
        isLoading = false;
        return;
    }
    bannerAd = sdk->CreateBanner(bannerAdsId, kBannerWidth, kBannerHeight);
    AdNetworkBannerView& view = *bannerAd;
    view.onLoaded = life.Guard([this] { OnBannerLoaded(); });
    view.onLoadFailed = life.Guard([this](const AdNetworkError& error) { OnBannerFailed(error); });
    view.events.onPaid = [](const AdNetworkValue& value) { LogValue("Banner view paid ", value); };
    view.events.onImpressionRecorded = [] { eng::Log::Info("Banner view recorded an impression."); };
    view.events.onClicked = [] { eng::Log::Info("Banner view was clicked."); };
    view.events.onFullScreenOpened = [] { eng::Log::Info("Banner view full screen content opened."); };
    view.events.onFullScreenClosed = [] { eng::Log::Info("Banner view full screen content closed."); };
    AdNetworkRequest request;
    request.extras["collapsible"] = "bottom";
    eng::Log::Info("Loading banner collapsible ad.");
    view.LoadAd(request);
}

void AdmobController::OnBannerLoaded() {
    eng::Log::Info("Banner view loaded an ad with response : " + (bannerAd ? bannerAd->ResponseInfo() : ""));
    isBannerAdsReady = true;
    isShowing = true;
    isLoading = false;
    CancelInvoke(kLoadBanner);
    if (MaxController* max = MaxController::instance) max->HideBanner();
    BridgeController* bridge = Bridge();
    // A fresh banner replaces this one while the game wants a banner; one hidden meanwhile stays hidden.
    if (bridge && !bridge->canShowBanner && bannerAd) bannerAd->Hide();
    const double refresh = bridge ? bridge->TimeRefreshBanner.Get() : 15;
    Invoke(
        kLoadBanner, refresh,
        [this] {
            if (Bridge() && Bridge()->canShowBanner) LoadBanner();
        },
        eng::Clock::Real);
}

void AdmobController::OnBannerFailed(const AdNetworkError& error) {
    eng::Log::Error("Banner view failed to load an ad with error : " + error.Text());
    isLoading = false;
    DestroyBanner();
    if (MaxController* max = MaxController::instance) max->ShowBanner();
    Invoke(
        kLoadBanner, kBannerRetry,
        [this] {
            if (Bridge() && Bridge()->canShowBanner) LoadBanner();
        },
        eng::Clock::Real);
}

void AdmobController::HideBanner() {
    if (!bannerAd) return;
    eng::Log::Info("Hiding banner view.");
    bannerAd->Hide();
    if (Bridge()) Bridge()->IsBannerShowing = false;
}

void AdmobController::ShowBanner() {
    BridgeController* bridge = Bridge();
    if (!bridge || !bridge->CanShowAds.Get() || !bannerAd) return;
    eng::Log::Info("Showing banner view.");
    bannerAd->Show();
    bridge->IsBannerShowing = true;
}
