// DesktopServices.h: the game's platform services on a computer: the simulated advertising networks,
// analytics in a JSON-lines file of the data folder, the remote settings from the settings' address through the
// web client, the system's name look-ups, the computer's clock and network, the community addresses of the
// settings file opened in the browser, the game's own review sheet, and the apps the settings count as installed.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "backends/MediaFolderOnDisk.h"
#include "backends/ThreadedPictureDecoder.h"
#include "desktop/AnalyticsFile.h"
#include "desktop/DesktopNetwork.h"
#include "desktop/DesktopRemoteConfig.h"
#include "desktop/InstalledApps.h"
#include "desktop/OpenAddress.h"
#include "desktop/OwnPromoMedia.h"
#include "desktop/Settings.h"
#include "desktop/SimulatedAttribution.h"
#include "desktop/SystemClock.h"
#include "desktop/SystemNameLookup.h"
#include "engine/Component.h"
#include "platform/VideoDecoder.h"

struct GameServices;
class WebRequests;

namespace desktop {

class Audio;
class ReviewSheet;
class SimulatedAdNetwork;
class SimulatedMediation;
class OwnMediaRequests;
class VideoLibrary;

// On a node of its own that survives scene changes, and owns the back ends while it lives.
class DesktopServices : public eng::Component {
public:
    DesktopServices();
    ~DesktopServices() override;

    // Makes the back ends from the settings, in the data folder, with the seed of the advertisements' fills and
    // the host's web client (without one the remote settings are not fetched), and puts them, the advertising
    // identifiers, the community addresses and the clock's hosts in `services`. With the host's mixer, videos are
    // heard. The banners keep their size in window points with `pixelsPerPoint`.
    void Provide(const Settings& settings, const std::string& dataFolder, unsigned seed, WebRequests* web,
                 GameServices& services, Audio* audio = nullptr, std::function<float()> pixelsPerPoint = nullptr);

    void Update() override;
    // The promotion's own pictures are still to be written.
    bool IsAnimating() const override { return !ownPictureNames.empty(); }

    SimulatedMediation* Mediation() const { return mediation; }
    SimulatedAdNetwork* AdNetwork() const { return adNetwork; }
    ReviewSheet* Review() const { return review; }
    MediaFolderOnDisk* Media() const { return mediaFolder.get(); }
    AnalyticsFile* Analytics() const { return analytics.get(); }

    // The folders of the data folder: the downloaded media, and the media the game makes itself.
    static constexpr const char* kMediaFolder = "media";
    static constexpr const char* kOwnMediaFolder = "promotion";

    // The video module's file, set before Provide; empty for the one beside the program.
    std::string videoModulePath;

private:
    SimulatedMediation* mediation = nullptr;
    SimulatedAdNetwork* adNetwork = nullptr;
    SimulatedAttribution attribution;
    ReviewSheet* review = nullptr;
    InstalledApps installed;
    std::unique_ptr<ThreadedPictureDecoder> pictureDecoder;
    std::unique_ptr<MediaFolderOnDisk> mediaFolder;
    std::unique_ptr<VideoLibrary> videoLibrary;
    std::unique_ptr<VideoDecoder> videoDecoder;  // none where no video plays
    std::unique_ptr<WebRequests> ownMedia;       // the web requests the game makes, with its own media
    OwnMediaRequests* ownMediaRequests = nullptr;
    std::vector<std::string> ownPictureNames;            // to be written
    std::future<std::vector<eng::Texture>> ownPictures;  // theirs, painted
    std::string ownMediaFolder;
    int updates = 0;
    std::unique_ptr<AnalyticsFile> analytics;
    std::unique_ptr<DesktopRemoteConfig> remoteConfig;
    std::unique_ptr<SystemNameLookup> lookup;
    DesktopNetwork network;
    SystemClock clock;
    SystemAddressOpener opener;
};

}  // namespace desktop
