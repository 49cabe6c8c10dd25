// DesktopServices.cpp: making the desktop's back ends from the settings for the game's services.
#include "desktop/DesktopServices.h"

#include <filesystem>
#include <future>

#include "backends/PictureFile.h"
#include "desktop/OwnMediaRequests.h"
#include "desktop/PaintAhead.h"
#include "desktop/ReviewSheet.h"
#include "desktop/SimulatedAdNetwork.h"
#include "desktop/SimulatedMediation.h"
#include "desktop/VideoLibrary.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "platform/WebRequests.h"
#include "scenes/GameApp.h"
// The browser's build has no video libraries: it plays no video, and the promotion's video panels stay hidden.
#ifndef SLIDEWOOD_NO_VIDEO
#include "desktop/MixerSoundStream.h"
#endif

namespace desktop {

namespace {

// A clip of the promotion's own, through the video module (none where no video plays).
bool MakeOwnClip([[maybe_unused]] VideoLibrary* video, [[maybe_unused]] const std::string& folder,
                 const std::string& name, std::string& error) {
#ifndef SLIDEWOOD_NO_VIDEO
    const VideoModule* module = video ? video->Module() : nullptr;
    if (module) return MakeOwnPromoClip(*module, folder, name, error);
    error = "no video: " + (video ? video->Error() : std::string("no module"));
    return false;
#else
    error = name + " is not made where no video plays";
    return false;
#endif
}

}  // namespace

DesktopServices::DesktopServices() = default;
DesktopServices::~DesktopServices() = default;

void DesktopServices::Provide(const Settings& settings, const std::string& dataFolder, unsigned seed, WebRequests* web,
                              GameServices& services, [[maybe_unused]] Audio* audio,
                              std::function<float()> pixelsPerPoint) {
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
    const std::filesystem::path data(dataFolder);
    const std::string ownFolder = (data / kOwnMediaFolder).string(), ownMediaAddress = FolderAddress(ownFolder);
    std::function<bool(const std::string&)> isMadeWhenFetched;
#ifndef SLIDEWOOD_NO_VIDEO
    // The video module is opened when a clip is first played or written; without its file the game plays no
    // video, as the browser's build does, and the promotion's video panels stay hidden.
    videoLibrary =
        std::make_unique<VideoLibrary>(videoModulePath.empty() ? VideoLibrary::BesideProgram() : videoModulePath);
    if (videoLibrary->IsThere()) {
        std::function<std::unique_ptr<SoundStream>()> openSound;
        if (audio) openSound = [audio] { return std::unique_ptr<SoundStream>(MixerSoundStream::Open(*audio)); };
        videoDecoder = std::make_unique<ModuleVideoDecoder>(*videoLibrary, std::move(openSound));
        isMadeWhenFetched = IsOwnPromoClip;
    } else {
        eng::Log::Warning("Video: the game plays without video: there is no " + videoLibrary->Path());
    }
#endif
    // The promotion's own media reach the game through its web requests, which wait for those still to be made:
    // the pictures painted on threads of their own now, and written here once the first frame is shown.
    if (web) {
        auto make = [ownFolder, video = videoLibrary.get()](const std::string& name, std::string& error) {
            return MakeOwnClip(video, ownFolder, name, error);
        };
        auto own = std::make_unique<OwnMediaRequests>(*web, ownFolder, ownMediaAddress, std::move(make),
                                                      std::move(isMadeWhenFetched), world.mainThread);
        std::error_code code;
        for (const std::string& name : OwnPromoPictures()) {
            if (std::filesystem::exists(data / kOwnMediaFolder / name, code)) continue;
            own->Expect(name);
            ownPictureNames.push_back(name);
        }
        // One after another on one thread: each painting is spread over the machine's threads already.
        if (!ownPictureNames.empty())
            ownPictures = std::async(kPaintAhead, [names = ownPictureNames] {
                std::vector<eng::Texture> pictures;
                for (const std::string& name : names) pictures.push_back(PaintOwnPromoPicture(name));
                return pictures;
            });
        ownMediaRequests = own.get();
        ownMediaFolder = ownFolder;
        web = own.get();
        ownMedia = std::move(own);
    }
    if (web) {
        remoteConfig = std::make_unique<DesktopRemoteConfig>(*web, world.mainThread, settings.remoteSettingsUrl);
        remoteConfig->ownMediaPlaceholder = kOwnMediaPlaceholder;
        remoteConfig->ownMediaAddress = ownMediaAddress;
    }
    pictureDecoder = std::make_unique<ThreadedPictureDecoder>(world.mainThread);
    mediaFolder = std::make_unique<MediaFolderOnDisk>((data / kMediaFolder).string(), world.mainThread);
    lookup = std::make_unique<SystemNameLookup>(world.mainThread);
    services.mediation = mediation;
    services.adNetwork = adNetwork;
    services.attribution = &attribution;
    services.adIdentifiers = settings.Identifiers();
    services.analytics = analytics.get();
    services.addressOpener = &opener;
    review = &GetNode().AddComponent<ReviewSheet>();
    services.inAppReview = review;
    installed.ids = settings.installedApps;
    services.appInstallations = &installed;
    services.urlStorePage = settings.storePageAddress;
    services.storeAppId = settings.storeAppId;
    services.urlMoreGames = settings.developerPageAddress;
    services.urlYoutube = settings.videoChannelAddress;
    services.urlFacebook = settings.socialPageAddress;
    services.urlInstagram = settings.instagramPageAddress;
    services.remoteConfig = remoteConfig.get();
    services.clock = &clock;
    services.nameLookup = lookup.get();
    services.deviceNetwork = &network;
    services.clockHosts = settings.clockHosts;
    services.web = web;
    services.pictureDecoder = pictureDecoder.get();
    services.mediaFolder = mediaFolder.get();
    services.videoDecoder = videoDecoder.get();
    services.ownMediaAddress = ownMediaAddress;
}

void DesktopServices::Update() {
    // Written in the same order at every first start, on this thread, in the frame after the first.
    if (ownPictureNames.empty() || ++updates < 2) return;
    std::error_code code;
    std::filesystem::create_directories(ownMediaFolder, code);
    const std::vector<eng::Texture> pictures = ownPictures.get();
    for (std::size_t i = 0; i < ownPictureNames.size(); ++i) {
        std::string error;
        if (!SavePictureFile(pictures[i], (std::filesystem::path(ownMediaFolder) / ownPictureNames[i]).string(), error))
            eng::Log::Warning("Promotion media: " + error);
        ownMediaRequests->Made(ownPictureNames[i]);
    }
    ownPictureNames.clear();
}

}  // namespace desktop
