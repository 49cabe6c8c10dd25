// DesktopServices.cpp: making the desktop's back ends from the settings and handing them to the bridge.
#include "desktop/DesktopServices.h"

#include <filesystem>

#include "desktop/SimulatedAds.h"
#include "engine/Node.h"
#include "services/BridgeController.h"

namespace desktop {

std::string GameStorePage(const Settings& settings) {
    const std::string& page = settings.storePageAddress;
    const auto at = page.find("{0}");
    if (settings.storeAppId.empty() || at == std::string::npos) return "";
    return page.substr(0, at) + settings.storeAppId + page.substr(at + 3);
}

void DesktopServices::Start() {
    ads = &GetNode().AddComponent<SimulatedAds>();
    ads->fillRate = settings.adFillRate;
    ads->latencySeconds = settings.adLatencySeconds;
    ads->fills.seed(seed);
    analytics =
        std::make_unique<AnalyticsFile>((std::filesystem::path(dataFolder) / AnalyticsFile::FileName()).string());
    BridgeController* bridge = BridgeController::instance;
    if (!bridge) return;
    bridge->rewardedAds = ads;
    bridge->analytics.service = analytics.get();
    bridge->addressOpener = &opener;
    bridge->urlStore = GameStorePage(settings);
    bridge->urlMoreGames = settings.developerPageAddress;
    bridge->urlYoutube = settings.videoChannelAddress;
}

void DesktopServices::OnDestroy() {
    BridgeController* bridge = BridgeController::instance;
    if (!bridge) return;
    if (bridge->rewardedAds == ads) bridge->rewardedAds = nullptr;
    if (bridge->analytics.service == analytics.get()) bridge->analytics.service = nullptr;
    if (bridge->addressOpener == &opener) bridge->addressOpener = nullptr;
}

}  // namespace desktop
