// DesktopServices.h: the bridge's back ends on a computer: the simulated rewarded advertisements, analytics in
// a JSON-lines file of the data folder, and the community addresses of the settings file opened in the browser.
#pragma once

#include <memory>
#include <string>

#include "desktop/AnalyticsFile.h"
#include "desktop/OpenAddress.h"
#include "desktop/Settings.h"
#include "engine/Component.h"

struct GameServices;

namespace desktop {

class SimulatedAds;

// The game's store page: the settings' store address with this game's identifier for its "{0}"; empty unless
// both are given.
std::string GameStorePage(const Settings& settings);

// On a node of its own that survives scene changes, and owns the back ends while it lives.
class DesktopServices : public eng::Component {
public:
    // Makes the back ends from the settings, in the data folder, with the seed of the advertisements' fills, and
    // puts them and the community addresses in `services`.
    void Provide(const Settings& settings, const std::string& dataFolder, unsigned seed, GameServices& services);

    SimulatedAds* Ads() const { return ads; }
    AnalyticsFile* Analytics() const { return analytics.get(); }

private:
    SimulatedAds* ads = nullptr;
    std::unique_ptr<AnalyticsFile> analytics;
    SystemAddressOpener opener;
};

}  // namespace desktop
