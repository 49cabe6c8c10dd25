// SimulatedAds.cpp: loading, the countdown and the close controls of the simulated rewarded advertisement.
#include "desktop/SimulatedAds.h"

#include <cmath>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "scenes/WoodUi.h"

namespace desktop {

namespace {

constexpr int kPanelOrder = 20;  // above every screen and panel of the game
const eng::Color kBackdrop{0.08f, 0.06f, 0.05f, 0.96f};

}  // namespace

double SimulatedAds::Now() const { return GetTime().realtimeSinceStartup; }

void SimulatedAds::Show(const std::string& where, std::function<void(bool isEarned)> closed) {
    if (IsBusy()) {
        eng::Log::Warning("SimulatedAds: an advertisement is already on its way; " + where + " is refused");
        if (closed) closed(false);
        return;
    }
    placement = where;
    onClosed = std::move(closed);
    state = State::Loading;
    since = Now();
    BuildPanel();
    // From its loading on, the advertisement covers the game: the game stands still under it.
    if (onFullScreen) onFullScreen(true);
}

void SimulatedAds::BuildPanel() {
    eng::World& world = GetWorld();
    eng::World::Batch batch(world);
    eng::Node& canvas = wood::ScreenCanvas(world, "CanvasAdvertisement", kPanelOrder).GetNode();
    canvas.KeepOnSceneChange();
    panel = &canvas;
    // The backdrop takes every press: nothing of the game can be touched while the advertisement is up.
    eng::UiImage& backdrop = wood::Fill(world, "Advertisement", canvas, kBackdrop);
    eng::Node& face = backdrop.GetNode();
    wood::Panel(world, "AdvertisementCard", face, {0.5f, 0.5f}, {900, 700}, {0, 80}, wood::kPanelColor);
    title = &wood::Caption(world, "AdvertisementTitle", face, {0.5f, 0.5f}, {860, 200}, {0, 260}, 52,
                           "Loading an advertisement...", wood::kInk);
    countdown =
        &wood::Caption(world, "AdvertisementCountdown", face, {0.5f, 0.5f}, {860, 160}, {0, 40}, 56, "", wood::kInk);
    skip = &wood::WoodButton(world, "AdvertisementSkip", face, {1, 1}, {360, 120}, {-40, -40}, "Skip (no reward)", 36,
                             [this] { Finish(false); })
                .GetNode();
    close = &wood::WoodButton(
                 world, "AdvertisementClose", face, {0.5f, 0}, {500, 160}, {0, 200}, "Close", 60,
                 [this] { Finish(state == State::Earned); }, wood::kAccentColor)
                 .GetNode();
    // The back key skips, or closes once the reward is earned, as the phone's back button would.
    skip->GetComponent<eng::Button>()->isBack = close->GetComponent<eng::Button>()->isBack = true;
    skip->SetActive(false);
    close->SetActive(false);
}

void SimulatedAds::ShowNoFill() {
    eng::World& world = GetWorld();
    eng::World::Batch batch(world);
    if (notice) world.Destroy(*notice);
    eng::Node& canvas = wood::ScreenCanvas(world, "CanvasAdvertisementNotice", kPanelOrder).GetNode();
    canvas.KeepOnSceneChange();
    notice = &canvas;
    noticeSince = Now();
    // At the foot of the screen, under a portrait screen's buttons; it takes no press, so the game goes on under
    // it.
    eng::UiImage& card =
        wood::Panel(world, "AdvertisementNoFill", canvas, {0.5f, 0}, {900, 110}, {0, 10}, wood::kPanelColor);
    card.raycastTarget = false;
    wood::Caption(world, "Text", card.GetNode(), {0.5f, 0.5f}, {860, 100}, {0, 0}, 46, kNoFillText, wood::kInk);
}

void SimulatedAds::Update() {
    if (notice && Now() - noticeSince >= kNoFillSeconds) {
        GetWorld().Destroy(*notice);
        notice = nullptr;
    }
    const double elapsed = Now() - since;
    if (state == State::Loading && elapsed >= latencySeconds) {
        // One word of the generator a request: the first requests of a seed are then easy to foresee.
        if (static_cast<double>(fills()) / 4294967296.0 >= fillRate) {
            eng::Log::Info("SimulatedAds: no advertisement filled for " + placement);
            Finish(false);
            ShowNoFill();
            return;
        }
        state = State::Showing;
        since = Now();
        title->text = "A word from our sponsor";
        skip->SetActive(true);
    }
    if (state == State::Showing) {
        const double left = kShowSeconds - (Now() - since);
        if (left > 0) {
            countdown->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s";
            return;
        }
        state = State::Earned;
        countdown->text = "Reward earned";
        skip->SetActive(false);
        close->SetActive(true);
    }
}

void SimulatedAds::Finish(bool isEarned) {
    if (state == State::Idle) return;
    eng::Log::Info("SimulatedAds: " + placement + (isEarned ? " earned its reward" : " closed without a reward"));
    state = State::Idle;
    if (panel) GetWorld().Destroy(*panel);
    panel = nullptr, title = nullptr, countdown = nullptr, skip = nullptr, close = nullptr;
    if (onFullScreen) onFullScreen(false);
    // Taken out first: the answer may ask for the next advertisement at once.
    auto closed = std::move(onClosed);
    onClosed = nullptr;
    if (closed) closed(isEarned);
}

void SimulatedAds::OnDestroy() {
    // The panel and the notice are roots of their own: an ending world destroys them itself, perhaps already.
    if (!GetWorld().IsTearingDown()) {
        if (panel) GetWorld().Destroy(*panel);
        if (notice) GetWorld().Destroy(*notice);
    }
    notice = nullptr;
    panel = nullptr;
}

}  // namespace desktop
