// GameApp.cpp: installing the device's services, building the game scene on them, and opening what a start asks for.
#include "scenes/GameApp.h"

#include <string>

#include "board/GameCtrll.h"
#include "engine/Component.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "platform/AudioDevice.h"
#include "scenes/GameScene.h"
#include "scenes/LevelOpening.h"
#include "scenes/LoadingScene.h"
#include "scenes/PictureTabs.h"
#include "scenes/ServicesNode.h"
#include "screens/MenuClassic.h"
#include "services/AdmobController.h"
#include "services/BridgeController.h"
#include "services/CommunityController.h"
#include "services/ConnectInternetManager.h"
#include "services/CrossPromotionCatalog.h"
#include "services/InAppReviewManager.h"
#include "services/MaxController.h"
#include "services/RemoteConfig.h"
#include "sound_clock/MyTime.h"
#include "sound_clock/Vibration.h"

namespace {

// Made after the scene, so that it starts after every controller of it: opens what the start asks for, then goes.
class StartOpening : public eng::Component {
public:
    StartOpening(StartOptions options, int paintThreads) : options(std::move(options)), paintThreads(paintThreads) {}

    void Start() override {
        std::string error;
        if (options.pictureCol > 0 &&
            !OpenPictureLevel(GamePictureTabs(paintThreads), options.pictureCol, options.pictureRow, error))
            eng::Log::Error("GameApp: " + error);
        if (!options.photoPath.empty() && !OpenPhoto(options.photoPath, error)) eng::Log::Error("GameApp: " + error);
        if (options.classicLevel > 0 && options.pictureCol == 0 && options.photoPath.empty() &&
            !OpenClassicLevel(options.classicLevel, error))
            eng::Log::Error("GameApp: " + error);
        GetWorld().Destroy(GetNode());
    }

private:
    StartOptions options;
    int paintThreads;
};

}  // namespace

GameApp::GameApp(eng::World& w, const GameServices& s) : world(w), services(s) {
    world.Scenes().Register(kSceneLoading, "Loading", [this](eng::World& at) { BuildLoadingScene(at, services); });
    world.Scenes().Register(kSceneGame, "Game", [this](eng::World& at) {
        BuildGameScene(at, services, isQaTool);
        if (opening) at.CreateNode("StartOpening").AddComponent<StartOpening>(*opening, services.paintThreads);
        opening.reset();
    });
}

GameApp::~GameApp() {
    // The host's services may go before the world does: nothing of the game keeps one.
    if (BridgeController* bridge = BridgeController::instance) {
        if (bridge->analytics.service == services.analytics) bridge->analytics.service = nullptr;
        if (bridge->installations == services.appInstallations) bridge->installations = nullptr;
        if (bridge->deviceNetwork == services.deviceNetwork) bridge->deviceNetwork = nullptr;
    }
    if (AdmobController* admob = AdmobController::instance; admob && admob->sdk == services.adNetwork)
        admob->sdk = nullptr;
    if (MaxController* max = MaxController::instance) {
        if (max->sdk == services.mediation) max->sdk = nullptr;
        if (max->attribution == services.attribution) max->attribution = nullptr;
    }
    if (CommunityController* community = CommunityController::instance;
        community && community->addressOpener == services.addressOpener)
        community->addressOpener = nullptr;
    if (InAppReviewManager* review = InAppReviewManager::Instance; review && review->review == services.inAppReview)
        review->review = nullptr;
    if (CrossPromotionCatalog* catalog = CrossPromotionCatalog::instance) {
        if (catalog->web == services.web) catalog->web = nullptr;
        if (catalog->pictureDecoder == services.pictureDecoder) catalog->pictureDecoder = nullptr;
        if (catalog->mediaFolder == services.mediaFolder) catalog->mediaFolder = nullptr;
    }
    if (RemoteConfig* config = RemoteConfig::instance; config && config->service == services.remoteConfig)
        config->service = nullptr;
    if (MyTime* clock = MyTime::instance; clock && clock->clock == services.clock) clock->clock = nullptr;
    if (ConnectInternetManager* checker = ConnectInternetManager::instance) {
        if (checker->lookup == services.nameLookup) checker->lookup = nullptr;
        if (checker->device == services.deviceNetwork) checker->device = nullptr;
    }
    if (GameCtrll* game = GameCtrll::instance) {
        if (game->cameraPicker == services.cameraPicker) game->cameraPicker = nullptr;
        if (game->galleryPicker == services.galleryPicker) game->galleryPicker = nullptr;
    }
    if (AudioDevice::soundPlayer == services.soundPlayer) AudioDevice::soundPlayer = nullptr;
    if (AudioDevice::musicSource == services.musicSource) AudioDevice::musicSource = nullptr;
    if (AudioDevice::effectSource == services.effectSource) AudioDevice::effectSource = nullptr;
    Vibration::Init(nullptr);
}

void GameApp::Start(const StartOptions& options) {
    // The sound controller takes the device's outputs when it is created.
    AudioDevice::soundPlayer = services.soundPlayer;
    AudioDevice::musicSource = services.musicSource;
    AudioDevice::effectSource = services.effectSource;
    Vibration::Init(services.vibrator);
    if (options.isReturningPlayer) world.store.SetInt(MenuClassic::kKeyFirstStart, 1);
    // The services outlive scene changes, but not the end of the application.
    EndServices(world);
    // A new start's clock runs, whatever a game-over panel of the last run left it at, and the application is in
    // the foreground, whatever pause or focus the last run was left in.
    world.time.timeScale = 1;
    if (world.IsPaused()) world.SetPaused(false);
    if (!world.IsFocused()) world.SetFocus(true);
    isQaTool = options.isQaTool;
    const bool opensLevel = options.pictureCol > 0 || !options.photoPath.empty() || options.classicLevel > 0;
    opening = opensLevel ? std::optional(options) : std::nullopt;
    world.Scenes().LoadNow(options.isLoadingSkipped ? kSceneGame : kSceneLoading);
}
