// ServicesNode.cpp: the service controllers on their node, handed the platform's services and wired to each other.
#include "scenes/ServicesNode.h"

#include <string>

#include "engine/Node.h"
#include "engine/World.h"
#include "scenes/CrossPromotionPanels.h"
#include "scenes/GameApp.h"
#include "scenes/NoVideoNotice.h"
#include "screens/FPSDisplay.h"
#include "screens/LoadingManager.h"
#include "services/AdmobController.h"
#include "services/AppTrackingTransparencyController.h"
#include "services/BridgeController.h"
#include "services/CommunityController.h"
#include "services/ConnectInternetManager.h"
#include "services/CrossPromotionCatalog.h"
#include "services/InAppReviewManager.h"
#include "services/MaxController.h"
#include "services/RemoteConfig.h"
#include "sound_clock/MyTime.h"

namespace {

// The clock waits for the services' check and reports the day count through the bridge.
void WireClock(const GameServices& services, MyTime& clock) {
    clock.clock = services.clock;
    if (!services.clockHosts.empty()) clock.urls = services.clockHosts;
    clock.isServicesChecked = [] { return BridgeController::instance && BridgeController::instance->isCheckFirebase; };
    clock.isDeviceTest = [] { return BridgeController::instance && BridgeController::instance->isDeviceTest(); };
    clock.setPropertyRetendDay = [](const std::string& days) {
        if (BridgeController::instance) BridgeController::instance->SetPropertyRetendDay(days);
    };
}

void WireAds(const GameServices& services, BridgeController& bridge, AdmobController& admob, MaxController& max) {
    const AdIdentifiers& ids = services.adIdentifiers;
    bridge.Admob = &admob;
    bridge.Max = &max;
    bridge.isClockStarted = [] { return MyTime::instance && MyTime::instance->isDoneStart; };
    bridge.onRewardedUnavailable = [] {
        if (BridgeController::instance) ShowNoVideoNotice(BridgeController::instance->GetWorld());
    };
    // Test mode shows the frame-rate display on the bridge's node.
    bridge.onTestMode = [](bool isOn) {
        BridgeController* live = BridgeController::instance;
        if (!live) return;
        FPSDisplay* display = live->GetNode().GetComponent<FPSDisplay>();
        if (isOn && !display) display = &live->GetNode().AddComponent<FPSDisplay>();
        if (display) display->SetEnabled(isOn);
    };
    admob.sdk = services.adNetwork;
    admob.openAdsId = ids.appOpenAdUnit;
    admob.bannerAdsId = ids.bannerAdUnit;
    admob.id = ids.interstitialAdUnit;
    // The connectivity check that the ad network controller creates looks up the clock's hosts.
    NameLookup* lookup = services.nameLookup;
    DeviceNetwork* device = services.deviceNetwork;
    admob.setUpChecker = [lookup, device](ConnectInternetManager& checker) {
        checker.lookup = lookup;
        checker.device = device;
        checker.hostNameOrAddress = [](int index) {
            return MyTime::instance ? MyTime::instance->GetHostNameOrAddress(index) : std::string();
        };
    };
    max.sdk = services.mediation;
    max.attribution = services.attribution;
    max.MaxSdkKey = ids.mediationSdkKey;
    max.BannerAdUnitId = ids.mediationBannerAdUnit;
    max.InterstitialAdUnitId = ids.mediationInterstitialAdUnit;
    max.RewardedAdUnitId = ids.mediationRewardedAdUnit;
    max.attributionToken = ids.attributionToken;
    max.onStartLoading = [] {
        if (LoadingManager::instance) LoadingManager::instance->LoadSceneStart();
    };
}

// The community pages with the host's opener and the installation's addresses, and the in-app review. A page
// opened, or a review sheet, is a screen of the device's own: the return from it is no return to the game.
void WireCommunity(const GameServices& services, CommunityController& community, InAppReviewManager& review) {
    community.addressOpener = services.addressOpener;
    community.RatingURLAndroid = services.urlStorePage;
    community.appId = services.storeAppId;
    community.urlMoregames = services.urlMoreGames;
    community.urlYoutube = services.urlYoutube;
    community.urlFacebook = services.urlFacebook;
    community.urlInstagram = services.urlInstagram;
    auto leaving = [] {
        if (BridgeController::instance) BridgeController::instance->OnLeavingForOwnScreen();
    };
    community.onLeaving = leaving;
    review.review = services.inAppReview;
    review.onLeaving = leaving;
}

}  // namespace

eng::Node& BuildServices(eng::World& world, const GameServices& services, bool isActive) {
    eng::World::Batch batch(world);
    eng::Node& node = world.CreateNode("Services");
    node.KeepOnSceneChange();
    node.SetActive(isActive);
    auto& bridge = node.AddComponent<BridgeController>();
    bridge.analytics.service = services.analytics;
    bridge.deviceNetwork = services.deviceNetwork;
    bridge.installations = services.appInstallations;
    node.AddComponent<RemoteConfig>().service = services.remoteConfig;
    WireClock(services, node.AddComponent<MyTime>());
    // The mediation controller starts the ad network controller: it comes after it, so that it finds it.
    auto& admob = node.AddComponent<AdmobController>();
    auto& max = node.AddComponent<MaxController>();
    WireAds(services, bridge, admob, max);
    WireCommunity(services, node.AddComponent<CommunityController>(), node.AddComponent<InAppReviewManager>());
    node.AddComponent<AppTrackingTransparencyController>();
    AddCrossPromotionCatalog(node, services);
    return node;
}

void EndServices(eng::World& world) {
    auto end = [&world](eng::Component* service) {
        if (service) world.Destroy(service->GetNode());
    };
    end(ConnectInternetManager::instance);
    end(BridgeController::instance);
    end(RemoteConfig::instance);
    end(MyTime::instance);
    end(AdmobController::instance);
    end(MaxController::instance);
    end(CommunityController::instance);
    end(InAppReviewManager::Instance);
    end(AppTrackingTransparencyController::instance);
    end(CrossPromotionCatalog::instance);
}
