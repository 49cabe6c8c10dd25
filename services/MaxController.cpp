// MaxController.cpp: the mediation controller's start-up, its banner, and the paid impressions of every format.
#include "services/MaxController.h"

#include "engine/Instance.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "services/AdRevenue.h"
#include "services/AdmobController.h"
#include "services/BridgeController.h"

// Starts the mediation SDK and the ad network side by side, runs the mediation banner, and reports
// paid impressions to the bridge. Start registers the callback and calls Initialise; the SDK's
// answer reaches OnInitialised, which sets up the three formats, then the attribution SDK, then
// the loading sequence. The banner is governed by flags shared with the bridge: a finished load or
// an outside call leads to ShowBanner, which shows it only when all of them agree.
void MaxController::Awake() {
    // A later controller takes its whole node with it, so other components on that node go too.
    if (!eng::KeepFirst(instance, this)) GetWorld().Destroy(GetNode());
}

void MaxController::OnDestroy() { eng::Release(instance, this); }

BridgeController* MaxController::Bridge() const { return BridgeController::instance; }

void MaxController::Start() {
    if (isInitialized) {
        eng::Log::Info("Mediation already initialised");
        return;
    }
    if (sdk) {
        // Stored before Initialise, so an answer given within that call already finds its handler.
        sdk->onInitialised =
            life.Guard([this](const MediationConfiguration& configuration) { OnInitialised(configuration); });
        sdk->Initialise(MaxSdkKey);
    } else {
        eng::Log::Warning("MaxController: no mediation on this device");
    }
    // The ad network starts at once, without waiting for the mediation.
    InitMaxAds();
}

void MaxController::InitMaxAds() {
    if (AdmobController* admob = AdmobController::instance) admob->InitializeAds();
}

void MaxController::OnInitialised(const MediationConfiguration& configuration) {
    eng::Log::Info("Mediation SDK initialised");
    if (configuration.isConsentRegion) eng::Log::Error("Consent Flow : " + configuration.Text());
    // Set before the formats are set up, because the availability checks of both full-screen
    // formats answer false until it is true.
    isInitialized = true;
    SetUpInterstitial();
    SetUpBanner();
    SetUpRewarded();
    if (attribution && !attributionToken.empty()) {
        attribution->Start(attributionToken, AttributionSdk::Environment::Production, AttributionSdk::LogLevel::Info);
        eng::Log::Error("Attribution SDK started");
    } else {
        eng::Log::Warning("Attribution SDK not started: no SDK or no application token");
    }
    // Reached only through the SDK's answer, whether or not attribution started; with a null sdk
    // this controller never asks for the loading sequence.
    if (onStartLoading) onStartLoading();
    if (isDebugger && sdk) {
        eng::Log::Info("Mediation debugger opened");
        sdk->OpenMediationDebugger();
        sdk->OpenCreativeDebugger();
    }
}

void MaxController::SetUpBanner() {
    // Leaving here stores no handler and creates no banner, so nothing sets isBannerAdsReady and
    // ShowBanner keeps returning early.
    if (BannerAdUnitId.empty()) return;
    eng::Log::Info("Load banner");
    MediationEvents& events = sdk->bannerEvents;
    events.onLoaded = life.Guard([this](const std::string&, const MediationAdInfo&) {
        isBannerAdsReady = true;
        eng::Log::Info("Banner ad loaded");
        // Covers a banner wanted before it had loaded: ShowBanner had refused it then, and the
        // finished load now tries again.
        if (Bridge() && Bridge()->canShowBanner) ShowBanner();
    });
    events.onLoadFailed = [](const std::string&, const MediationError& error) {
        eng::Log::Info(std::string("Banner ad failed to load with error code: ") + MediationErrorCodeName(error.code));
    };
    events.onClicked = [](const std::string&, const MediationAdInfo&) {};
    events.onRevenuePaid = life.Guard([this](const std::string&, const MediationAdInfo& info) {
        eng::Log::Info("Banner ad revenue paid");
        OnRevenuePaid(info);
    });
    MediationBannerOptions options;
    options.width = 320;
    options.isTransparent = true;
    options.extras = {{"adaptive_banner", "false"}};
    sdk->CreateBanner(BannerAdUnitId, options);
}

void MaxController::ShowBanner() {
    BridgeController* bridge = Bridge();
    const AdmobController* admob = AdmobController::instance;
    // One banner at a time: it is refused while this one or the ad network's shows. The bridge is
    // tested first because later conditions read through it; a missing AdmobController counts as
    // not showing.
    if (!bridge || !sdk || bridge->IsBannerShowing || (admob && admob->isShowing) || !bridge->CanShowAds.Get() ||
        !isBannerAdsReady || !bridge->canShowBanner)
        return;
    sdk->ShowBanner(BannerAdUnitId);
    bridge->IsBannerShowing = true;
}

void MaxController::HideBanner() {
    if (sdk) sdk->HideBanner(BannerAdUnitId);
    // Cleared even without an SDK, since a flag left true would make ShowBanner refuse from then
    // on.
    if (Bridge()) Bridge()->IsBannerShowing = false;
}

void MaxController::OnRevenuePaid(const MediationAdInfo& info) {
    BridgeController* bridge = Bridge();
    // Tested before anything is logged, so a rejected amount reaches neither the events nor the
    // revenue total.
    if (!bridge || !IsPaidAmount(info.revenue)) return;
    const AnalyticsValues parameters = {{"ad_platform", std::string("AppLovin")},
                                        {"ad_source", info.networkName},
                                        {"ad_unit_name", info.adUnitIdentifier},
                                        {"ad_format", info.adFormat},
                                        {"value", info.revenue},
                                        {"currency", std::string("USD")}};
    bridge->LogEvent("ad_impression", parameters);
    bridge->LogEvent("ad_kes_impression", parameters);
    // Called once per impression although two events carry the same amount.
    AddAdRevenue(*bridge, info.revenue, true);
}
