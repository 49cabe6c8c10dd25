// DesktopServices.cpp: making the desktop's back ends from the settings and handing them to the bridge.
#include "desktop/DesktopServices.h"

#include <filesystem>

#include "desktop/SimulatedAds.h"
#include "engine/Node.h"
#include "scenes/GameApp.h"

namespace desktop {

std::string GameStorePage(const Settings& settings) {
    const std::string& page = settings.storePageAddress;
    const auto at = page.find("{0}");
    if (settings.storeAppId.empty() || at == std::string::npos) return "";
    return page.substr(0, at) + settings.storeAppId + page.substr(at + 3);
}

void DesktopServices::Provide(const Settings& settings, const std::string& dataFolder, unsigned seed,
                              GameServices& services) {
    ads = &GetNode().AddComponent<SimulatedAds>();
    ads->fillRate = settings.adFillRate;
    ads->latencySeconds = settings.adLatencySeconds;
    ads->fills.seed(seed);
    analytics =
        std::make_unique<AnalyticsFile>((std::filesystem::path(dataFolder) / AnalyticsFile::FileName()).string());
    services.rewardedAds = ads;
    services.analytics = analytics.get();
    services.addressOpener = &opener;
    services.urlStore = GameStorePage(settings);
    services.urlMoreGames = settings.developerPageAddress;
    services.urlYoutube = settings.videoChannelAddress;
}

}  // namespace desktop
