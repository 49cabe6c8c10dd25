// GameApp.h: the composition root: the platform services a host gives the game, what a start opens, and the one
// place that builds and starts the game scene from them. Every host and test fixture fills the services and starts
// the game here; none hands a service to a controller itself.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/AdIdentifiers.h"

class AddressOpener;
class AdNetworkSdk;
class AnalyticsSink;
class AppInstallations;
class AttributionSdk;
class AudioSource;
class CameraPicker;
class ClockSource;
class DeviceNetwork;
class GalleryPicker;
class InAppReview;
class MediaFolder;
class MediationSdk;
class NameLookup;
class PictureDecoder;
class RemoteConfigService;
class SoundPlayer;
class Vibrator;
class VideoDecoder;
class WebRequests;
namespace eng {
class World;
}  // namespace eng

// What the platform gives the game. A service left out is one the device does not have, and the game goes without
// it: no advertisement is granted, nothing is heard or recorded, no picture can be taken. The host keeps each one
// alive for as long as the game runs.
struct GameServices {
    // The ad network's SDK, the ad mediation SDK and the attribution SDK, with the build's identifiers.
    AdNetworkSdk* adNetwork = nullptr;
    MediationSdk* mediation = nullptr;
    AttributionSdk* attribution = nullptr;
    AdIdentifiers adIdentifiers;
    AnalyticsSink* analytics = nullptr;
    AddressOpener* addressOpener = nullptr;
    // The audio device: short effects, the music, and the engine's own effects (muted with the effects setting).
    SoundPlayer* soundPlayer = nullptr;
    AudioSource* musicSource = nullptr;
    AudioSource* effectSource = nullptr;
    Vibrator* vibrator = nullptr;  // Android's; there is none elsewhere
    CameraPicker* cameraPicker = nullptr;
    GalleryPicker* galleryPicker = nullptr;
    // The analytics and remote-configuration services' start-up and the remote settings; without it both count
    // as unavailable for the run, and the stored settings and the defaults stay in force.
    RemoteConfigService* remoteConfig = nullptr;
    ClockSource* clock = nullptr;  // the device's local time
    // The connectivity check's name look-ups and the device's network (its Wi-Fi state).
    NameLookup* nameLookup = nullptr;
    DeviceNetwork* deviceNetwork = nullptr;
    // The web hosts ("https://" addresses) the connectivity check looks up; empty: the clock's own five.
    std::vector<std::string> clockHosts;
    // The cross-promotion's downloads through the web, the pictures decoded from them, the folder the videos are
    // kept in and their playback; and the file address of the folder of media the game makes itself, the only
    // file addresses a promotion may name.
    WebRequests* web = nullptr;
    PictureDecoder* pictureDecoder = nullptr;
    MediaFolder* mediaFolder = nullptr;
    VideoDecoder* videoDecoder = nullptr;
    std::string ownMediaAddress;
    // The folder of picture files that the QA tool's browser lists (its pictures decoded by the gallery).
    std::string qaPictureFolder;
    // The in-app review (without it, rating opens the store page) and the query of installed apps.
    InAppReview* inAppReview = nullptr;
    AppInstallations* appInstallations = nullptr;
    // The community settings of the installation: an app's store page with "{0}" for its identifier, this game's
    // identifier there (its own page is rated and shared), the developer's page, the video channel and two social
    // pages. Empty ones open nothing.
    std::string urlStorePage;
    std::string storeAppId;
    std::string urlMoreGames;
    std::string urlYoutube;
    std::string urlFacebook;
    std::string urlInstagram;
    // The threads the generated pictures of the picture levels are painted on; 1 paints them on the main thread,
    // as a build without threads must. The wood the game needs before its first frame never takes more than one.
    int paintThreads = 1;
};

// What the game opens once every controller has started; by default what the store says: the first start's level
// with its tutorial, or the home screen.
struct StartOptions {
    // The first start and its tutorial are behind the player, whatever the store says.
    bool isReturningPlayer = false;
    // The game scene is built at once, without the loading screen (tests of the game scene).
    bool isLoadingSkipped = false;
    // The first picture level of this size (0: none), then a photo file made into a photo puzzle through the
    // cropper; classic level N (0: none), unlocked as a skip would, only when neither of those is asked for.
    int pictureCol = 0;
    int pictureRow = 0;
    std::string photoPath;
    int classicLevel = 0;
    // The game is started for checks: its scene carries the QA tool, with its panel, keys and browser.
    bool isQaTool = false;
};

class GameApp {
public:
    // Registers the game's scenes with the world, the loading scene and the game scene, each built with the
    // services.
    GameApp(eng::World& world, const GameServices& services);
    // The bridge, the play controller, the audio device and the vibrator keep none of these services.
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Starts the game afresh, as when the application starts: the old scene and the services kept across scene
    // changes go first, the game clock runs, and the audio device and vibrator are the services'. The loading
    // scene comes first and hands over to the game scene; what the options ask for opens in the game scene's first
    // frame, once every controller has started.
    void Start(const StartOptions& options = {});

private:
    eng::World& world;
    GameServices services;
    bool isQaTool = false;                // the last start's, for the game scene built from it
    std::optional<StartOptions> opening;  // what the next game scene opens
};
