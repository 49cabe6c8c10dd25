// DesktopServices.cpp: making the desktop's back ends from the settings and handing them to the game's services.
#include "desktop/DesktopServices.h"

#include <filesystem>

#include "desktop/SimulatedAds.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "services/BridgeController.h"
#include "services/ConnectInternetManager.h"
#include "services/RemoteConfig.h"
#include "sound_clock/MyTime.h"

namespace desktop {

std::string GameStorePage(const Settings& settings) {
    const std::string& page = settings.storePageAddress;
    const auto at = page.find("{0}");
    if (settings.storeAppId.empty() || at == std::string::npos) return "";
    return page.substr(0, at) + settings.storeAppId + page.substr(at + 3);
}

void DesktopServices::Connect() {
    eng::World& world = GetWorld();
    ads = &GetNode().AddComponent<SimulatedAds>();
    ads->fillRate = settings.adFillRate;
    ads->latencySeconds = settings.adLatencySeconds;
    ads->fills.seed(seed);
    analytics =
        std::make_unique<AnalyticsFile>((std::filesystem::path(dataFolder) / AnalyticsFile::FileName()).string());
    if (web) remoteConfig = std::make_unique<DesktopRemoteConfig>(*web, world.mainThread, settings.remoteSettingsUrl);
    lookup = std::make_unique<SystemNameLookup>(world.mainThread);
    if (BridgeController* bridge = BridgeController::instance) {
        bridge->rewardedAds = ads;
        bridge->analytics.service = analytics.get();
        bridge->addressOpener = &opener;
        bridge->urlStore = GameStorePage(settings);
        bridge->urlMoreGames = settings.developerPageAddress;
        bridge->urlYoutube = settings.videoChannelAddress;
    }
    if (RemoteConfig* remote = RemoteConfig::instance) remote->service = remoteConfig.get();
    if (MyTime* time = MyTime::instance) {
        time->clock = &clock;
        time->urls = settings.clockHosts;
    }
    if (ConnectInternetManager* checker = ConnectInternetManager::instance) {
        checker->lookup = lookup.get();
        checker->device = &network;
    }
}

void DesktopServices::OnDestroy() {
    if (BridgeController* bridge = BridgeController::instance) {
        if (bridge->rewardedAds == ads) bridge->rewardedAds = nullptr;
        if (bridge->analytics.service == analytics.get()) bridge->analytics.service = nullptr;
        if (bridge->addressOpener == &opener) bridge->addressOpener = nullptr;
    }
    if (RemoteConfig* remote = RemoteConfig::instance; remote && remote->service == remoteConfig.get())
        remote->service = nullptr;
    if (MyTime* time = MyTime::instance; time && time->clock == &clock) time->clock = nullptr;
    if (ConnectInternetManager* checker = ConnectInternetManager::instance) {
        if (checker->lookup == lookup.get()) checker->lookup = nullptr;
        if (checker->device == &network) checker->device = nullptr;
    }
}

}  // namespace desktop
