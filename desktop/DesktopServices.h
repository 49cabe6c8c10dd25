// DesktopServices.h: the bridge's back ends on a computer: the simulated rewarded advertisements, analytics in
// a JSON-lines file of the data folder, and the community addresses of the settings file opened in the browser.
#pragma once

#include <memory>
#include <string>

#include "desktop/AnalyticsFile.h"
#include "desktop/OpenAddress.h"
#include "desktop/Settings.h"
#include "engine/Component.h"

namespace desktop {

class SimulatedAds;

// The game's store page: the settings' store address with this game's identifier for its "{0}"; empty unless
// both are given.
std::string GameStorePage(const Settings& settings);

// On a node of its own that survives scene changes; makes its back ends from the fields (set before the first
// frame) and hands them to the bridge when it starts, and takes them back when it goes.
class DesktopServices : public eng::Component {
public:
    Settings settings;
    std::string dataFolder;
    unsigned seed = 1;  // of the advertisements' fills

    void Start() override;
    void OnDestroy() override;

    SimulatedAds* Ads() const { return ads; }
    AnalyticsFile* Analytics() const { return analytics.get(); }

private:
    SimulatedAds* ads = nullptr;
    std::unique_ptr<AnalyticsFile> analytics;
    SystemAddressOpener opener;
};

}  // namespace desktop
