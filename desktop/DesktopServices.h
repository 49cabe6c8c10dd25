// DesktopServices.h: the game's platform services on a computer: the simulated rewarded advertisements,
// analytics in a JSON-lines file of the data folder, the remote settings from the settings' address through the
// web client, the system's name look-ups, the computer's clock and network, and the community addresses of the
// settings file opened in the browser.
#pragma once

#include <memory>
#include <string>

#include "desktop/AnalyticsFile.h"
#include "desktop/DesktopNetwork.h"
#include "desktop/DesktopRemoteConfig.h"
#include "desktop/OpenAddress.h"
#include "desktop/Settings.h"
#include "desktop/SystemClock.h"
#include "desktop/SystemNameLookup.h"
#include "engine/Component.h"

class WebRequests;

namespace desktop {

class SimulatedAds;

// The game's store page: the settings' store address with this game's identifier for its "{0}"; empty unless
// both are given.
std::string GameStorePage(const Settings& settings);

// On a node of its own that survives scene changes. Connect makes the back ends from the fields and hands them
// to the game's services; it runs once the game scene is built and before its first frame, so that the
// services start with them. They are taken back when this goes.
class DesktopServices : public eng::Component {
public:
    Settings settings;
    std::string dataFolder;
    unsigned seed = 1;           // of the advertisements' fills
    WebRequests* web = nullptr;  // the host's; without it the remote settings are not fetched

    void Connect();
    void OnDestroy() override;

    SimulatedAds* Ads() const { return ads; }
    AnalyticsFile* Analytics() const { return analytics.get(); }

private:
    SimulatedAds* ads = nullptr;
    std::unique_ptr<AnalyticsFile> analytics;
    std::unique_ptr<DesktopRemoteConfig> remoteConfig;
    std::unique_ptr<SystemNameLookup> lookup;
    DesktopNetwork network;
    SystemClock clock;
    SystemAddressOpener opener;
};

}  // namespace desktop
