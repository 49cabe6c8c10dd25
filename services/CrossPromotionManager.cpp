// CrossPromotionManager.cpp: the start-video rule, the end-of-level video, the settings banner and the icon.
#include "services/CrossPromotionManager.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "services/CrossPromotionCatalog.h"
#include "services/VideoPlayer.h"

// Decides when the promotion's videos, banner and icon appear, taking switches, addresses and
// pictures from the catalog. Each video sits in a panel, the parent of its player's node, and
// showing or closing a video means switching that panel. Start hides the panels and applies the
// start rule; the other entry points wait to be called. The catalog is looked up anew on each call
// and may be absent, which hides the item concerned.
void CrossPromotionManager::Awake() {
    if (instance && instance != this) {
        GetWorld().Destroy(GetNode());
        return;
    }
    instance = this;
}

void CrossPromotionManager::OnDestroy() {
    // A second manager, destroyed in Awake, must not clear the pointer to the first.
    if (instance == this) instance = nullptr;
}

CrossPromotionCatalog* CrossPromotionManager::Catalog() { return CrossPromotionCatalog::instance; }

// A missing player gives a null panel, which Hide accepts, so callers can chain the two without a
// check.
eng::Node* CrossPromotionManager::PanelOf(const VideoPlayer* player) {
    return player ? player->GetNode().Parent() : nullptr;
}

void CrossPromotionManager::Hide(eng::Node* node) {
    if (node) node->SetActive(false);
}

void CrossPromotionManager::Start() {
    for (VideoPlayer* player : {videoPlayer, videoPlayerEndGame})
        if (player) player->onError = [player](const std::string&) { Hide(PanelOf(player)); };
    if (videoPlayer) {
        // Hidden before the rule runs, since the rule may open this very panel.
        Hide(PanelOf(videoPlayer));
        StartVideoRule();
    }
    if (videoPlayerEndGame) Hide(PanelOf(videoPlayerEndGame));
}

void CrossPromotionManager::StartVideoRule() {
    if (!videoPlayer) return;
    CrossPromotionCatalog* catalog = Catalog();
    if (!catalog || !catalog->EnableCrossPromotion) {
        Hide(PanelOf(videoPlayer));
        return;
    }
    if (catalog->EnableVideoOnStart) ShowVideo(*videoPlayer);
}

void CrossPromotionManager::_ShowVideoEndGame() {
    eng::Node* panel = PanelOf(videoPlayerEndGame);
    // An open panel is left alone, so a repeated call does not start the clip again.
    if (!panel || panel->ActiveSelf()) return;
    CrossPromotionCatalog* catalog = Catalog();
    if (!catalog || !catalog->EnableCrossPromotion) {
        Hide(panel);
        return;
    }
    if (catalog->EnableVideoOnEndgame) ShowVideo(*videoPlayerEndGame);
}

// Uses Catalog() without a null check; both callers have made sure of it.
void CrossPromotionManager::ShowVideo(VideoPlayer& player) {
    eng::Node* panel = PanelOf(&player);
    const std::string url = Catalog()->GetVideoURL();
    if (url.empty()) {
        eng::Log::Info("No Video");
        Hide(panel);
        return;
    }
    // A build without video playback shows no panel and fetches nothing.
    if (!player.CanPlay()) {
        eng::Log::Info("No Video: this build plays no video");
        Hide(panel);
        return;
    }
    eng::Log::Info("Video");
    // Must come before GetVideo: a clip already in the folder calls back at once, and the callback
    // plays only in an active panel.
    panel->SetActive(true);
    // The clip plays from the media folder once it is there; a panel closed meanwhile stays closed.
    // A video that cannot be had hides its panel.
    Catalog()->GetVideo(url, life.Guard([&player, panel](const std::string& path) {
        if (!panel->ActiveSelf()) return;
        player.url = path;
        player.Play();
    }),
                        life.Guard([panel] { Hide(panel); }));
}

void CrossPromotionManager::_ShowBannerInSettings() {
    if (!sprBannerSetting || sprBannerSetting->GetNode().ActiveSelf()) return;
    CrossPromotionCatalog* catalog = Catalog();
    if (!catalog || !catalog->EnableCrossPromotion) {
        Hide(&sprBannerSetting->GetNode());
        return;
    }
    // With only this switch off, the banner's node is left as it is, not hidden.
    if (!catalog->EnableBannerOnSetting) return;
    eng::Log::Info("Show Banner Cross");
    // The picture is empty until its download has been decoded. The node then stays inactive, so a
    // later call tries again.
    if (!catalog->appBanner) {
        eng::Log::Info("No Banner Cross");
        Hide(&sprBannerSetting->GetNode());
        return;
    }
    sprBannerSetting->texture = catalog->appBanner;
    sprBannerSetting->GetNode().SetActive(true);
}

// Reads no switch: only whether the icon's picture has arrived decides between showing and hiding
// the parent node.
void CrossPromotionManager::ShowIcon(eng::UiImage* image) {
    if (!image) return;
    eng::Log::Info("Show Icon");
    CrossPromotionCatalog* catalog = Catalog();
    eng::Node* parent = image->GetNode().Parent();
    if (!catalog || !catalog->appIcon) {
        eng::Log::Info("No Icon");
        Hide(parent);
        return;
    }
    image->texture = catalog->appIcon;
    if (parent) parent->SetActive(true);
}

// Closing only deactivates the panel; a clip that arrives afterwards finds it inactive and does
// not play.
void CrossPromotionManager::_PressedCloseVideoMain() { Hide(PanelOf(videoPlayer)); }

void CrossPromotionManager::_PressedCloseVideoEndGame() { Hide(PanelOf(videoPlayerEndGame)); }
