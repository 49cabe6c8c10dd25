// DesktopServices.cpp: making the desktop's back ends from the settings for the game's services.
#include "desktop/DesktopServices.h"

#include <filesystem>

#include "desktop/SimulatedAdNetwork.h"
#include "desktop/SimulatedMediation.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "scenes/GameApp.h"

namespace desktop {

std::string GameStorePage(const Settings& settings) {
    const std::string& page = settings.storePageAddress;
    const auto at = page.find("{0}");
    if (settings.storeAppId.empty() || at == std::string::npos) return "";
    return page.substr(0, at) + settings.storeAppId + page.substr(at + 3);
}

void DesktopServices::Provide(const Settings& settings, const std::string& dataFolder, unsigned seed, WebRequests* web,
                              GameServices& services, std::function<float()> pixelsPerPoint) {
    eng::World& world = GetWorld();
    mediation = &GetNode().AddComponent<SimulatedMediation>();
    mediation->interstitial = settings.Simulation(AdFormat::Interstitial);
    mediation->rewarded = settings.Simulation(AdFormat::Rewarded);
    mediation->banner = settings.Simulation(AdFormat::Banner);
    mediation->Seed(seed);
    mediation->pixelsPerPoint = pixelsPerPoint;
    adNetwork = &GetNode().AddComponent<SimulatedAdNetwork>();
    adNetwork->appOpen = settings.Simulation(AdFormat::AppOpen);
    adNetwork->interstitial = settings.Simulation(AdFormat::Interstitial);
    adNetwork->collapsibleBanner = settings.Simulation(AdFormat::CollapsibleBanner);
    adNetwork->Seed(seed);
    adNetwork->pixelsPerPoint = std::move(pixelsPerPoint);
    analytics =
        std::make_unique<AnalyticsFile>((std::filesystem::path(dataFolder) / AnalyticsFile::FileName()).string());
    if (web) remoteConfig = std::make_unique<DesktopRemoteConfig>(*web, world.mainThread, settings.remoteSettingsUrl);
    lookup = std::make_unique<SystemNameLookup>(world.mainThread);
    services.mediation = mediation;
    services.adNetwork = adNetwork;
    services.attribution = &attribution;
    services.adIdentifiers = settings.Identifiers();
    services.analytics = analytics.get();
    services.addressOpener = &opener;
    services.urlStore = GameStorePage(settings);
    services.urlMoreGames = settings.developerPageAddress;
    services.urlYoutube = settings.videoChannelAddress;
    services.remoteConfig = remoteConfig.get();
    services.clock = &clock;
    services.nameLookup = lookup.get();
    services.deviceNetwork = &network;
    services.clockHosts = settings.clockHosts;
}

}  // namespace desktop
