// CrossPromotionPanels.cpp: wiring the catalogue and building the video panels and the settings banner.
#include "scenes/CrossPromotionPanels.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "scenes/GameApp.h"
#include "scenes/WoodUi.h"
#include "services/BridgeController.h"
#include "services/CommunityController.h"
#include "services/CrossPromotionCatalog.h"
#include "services/CrossPromotionManager.h"
#include "services/RemoteConfig.h"
#include "services/VideoPlayer.h"
#include "sound_clock/MyTime.h"
#include "sound_clock/SoundMusicController.h"

namespace {

constexpr int kCanvasOrder = 3;  // over the play screen and the win panel, below the settings and the QA tool
// Close to 16:9, as 900 * 9 / 16 is 506.25.
const eng::Vec2 kVideoSize{900, 506};

// The services' node is built in a batch: its components are not awake yet, and are reached on the node.
void WireCatalog(const GameServices& platform, eng::Node& services, CrossPromotionCatalog& catalog) {
    // The device's services are borrowed, not owned: GameApp's destructor sets these first three
    // back to null if they are still the ones given here.
    catalog.web = platform.web;
    catalog.pictureDecoder = platform.pictureDecoder;
    catalog.mediaFolder = platform.mediaFolder;
    catalog.ownMediaAddress = platform.ownMediaAddress;
    // The catalogue learns only whether there is a decoder; the decoder itself goes to the players
    // in VideoPanel.
    catalog.isVideoPlayable = platform.videoDecoder != nullptr;
    // This and the callbacks below look their controller up at each call, as none need be awake
    // yet. Without one they answer an empty text or false.
    catalog.getValue = [](const std::string& key) {
        return RemoteConfig::instance ? RemoteConfig::instance->GetValue(key) : std::string();
    };
    // Kept apart from the next answer so that "not known yet" can be told from "not a new day":
    // isFirstLoginNewDay is also false while there is no clock.
    catalog.isNewDayDecided = [] { return MyTime::instance && MyTime::instance->isDoneStart; };
    catalog.isFirstLoginNewDay = [] { return MyTime::instance && MyTime::instance->isFirstLoginNewDay; };
    catalog.storePage = [](const std::string& app) {
        return CommunityController::instance
                   ? CommunityController::StorePage(CommunityController::instance->RatingURLAndroid, app)
                   : std::string();
    };
    catalog.checkAppInstallation = [](const std::string& bundleId) {
        return BridgeController::instance && BridgeController::instance->CheckAppInstallation(bundleId);
    };
    // Both hooks are set only if their component is already on the node, so the remote settings
    // and community links have to be added before the catalogue.
    if (auto* config = services.GetComponent<RemoteConfig>())
        config->onSetUpCrossPromotion = [](const std::string& prefix) {
            if (CrossPromotionCatalog::instance) CrossPromotionCatalog::instance->SetUp(prefix);
        };
    if (auto* community = services.GetComponent<CommunityController>())
        community->currentCrossAppByVideo = []() -> std::optional<std::string> {
            const CrossPromotionCatalog* catalog = CrossPromotionCatalog::instance;
            // None rather than an empty name, both before the catalogue is set up and when no
            // video's app is current.
            if (!catalog || !catalog->isSetUp || catalog->GetCurrentCrossAppByVideo().empty()) return std::nullopt;
            return catalog->GetCurrentCrossAppByVideo();
        };
}

// A panel over the screen with the video, a way to the promoted app's page, and its close button.
VideoPlayer& VideoPanel(eng::World& world, eng::Node& canvas, const std::string& name, const GameServices& platform,
                        std::function<void()> onClose) {
    eng::Node& panel = wood::Fill(world, name, canvas, wood::kShade).GetNode();
    eng::Node& card = wood::Panel(world, "Card", panel, {0.5f, 0.5f}, {980, 900}, {0, 40}, wood::kPanelColor).GetNode();
    wood::Caption(world, "Title", card, {0.5f, 1}, {900, 110}, {0, -24}, 60, "You may also like", wood::kInk);
    // The plate is 924 x 530, which leaves a rim of 12 units on each side of the video.
    eng::Node& screen =
        wood::Panel(world, "Screen", card, {0.5f, 0.5f}, kVideoSize + eng::Vec2{24, 24}, {0, 30}, wood::kPanelDark)
            .GetNode();
    wood::Caption(world, "Loading", screen, {0.5f, 0.5f}, kVideoSize, {0, 0}, 44, "Loading the video...");
    // A child of the panel, not of the plate, so its offset is the card's 40 plus the plate's 30.
    // A change to either has to be made here too, or the video leaves its plate. Made after the
    // card, it draws over the loading text.
    eng::Node& video = wood::Rect(world, "Video", panel, {0.5f, 0.5f}, kVideoSize, {0, 70});
    auto& picture = video.AddComponent<eng::UiImage>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    // A picture only once the clip has one: none shows the loading text beneath.
    picture.color = {1, 1, 1, 1};
    auto& player = video.AddComponent<VideoPlayer>();
    player.decoder = platform.videoDecoder;
    player.target = &picture;
    // Asked through a function, so that the player can follow the setting as it changes; with no
    // sound controller the clip is silent.
    player.isSoundOn = [] {
        return SoundMusicController::instance && !SoundMusicController::instance->isStatusMuteSound();
    };
    // Lets the clip be held while a full-screen ad covers it.
    player.isHeld = [] { return BridgeController::instance && BridgeController::instance->IsFullScreenAdUp(); };
    wood::WoodButton(
        world, name + "Install", card, {0.5f, 0}, {440, 140}, {-240, 50}, "Get it", 56,
        [] {
            // The tap passes no app and does not close the panel.
            if (BridgeController::instance) BridgeController::instance->InstallGame();
        },
        wood::kAccentColor);
    wood::WoodButton(world, name + "Close", card, {0.5f, 0}, {440, 140}, {240, 50}, "Close", 56, std::move(onClose),
                     wood::kPanelDark)
        .isBack = true;
    return player;
}

}  // namespace

void AddCrossPromotionCatalog(eng::Node& services, const GameServices& platform) {
    // The component is added first and wired at once, within the batch, so its callbacks are in
    // place before it wakes.
    WireCatalog(platform, services, services.AddComponent<CrossPromotionCatalog>());
}

void BuildCrossPromotion(eng::World& world, const GameServices& platform) {
    eng::Node& node = world.CreateNode("CrossPromotion");
    auto& manager = node.AddComponent<CrossPromotionManager>();
    eng::Node& canvas = world.CreateNode("CanvasCrossPromotion", &node);
    auto& fit = canvas.AddComponent<eng::Canvas>();
    fit.scaleMode = eng::Canvas::ScaleMode::Expand;  // the whole panel in view at every shape
    fit.sortingOrder = kCanvasOrder;
    // The close buttons capture the manager by reference, which holds because they sit on a canvas
    // below the manager's own node.
    manager.videoPlayer =
        &VideoPanel(world, canvas, "VideoMain", platform, [&manager] { manager._PressedCloseVideoMain(); });
    manager.videoPlayerEndGame =
        &VideoPanel(world, canvas, "VideoEndGame", platform, [&manager] { manager._PressedCloseVideoEndGame(); });
    // The banner stands below the settings table, which moves up to make room for it.
    if (eng::Node* table = world.FindNode("SettingTable"); table && table->Parent()) {
        // Put beside the table under the same parent, not on this canvas, so it belongs to the
        // settings panel. With no table found, the manager is given no banner.
        eng::UiImage& banner = wood::Panel(world, "BannerSetting", *table->Parent(), {0.5f, 0.5f}, {720, 150},
                                           {0, -180}, {1, 1, 1, 1}, "");
        banner.preserveAspect = true;
        banner.raycastTarget = false;
        // Starts hidden; showing it is left to whoever uses the manager's sprBannerSetting.
        banner.GetNode().SetActive(false);
        manager.sprBannerSetting = &banner;
    }
}
