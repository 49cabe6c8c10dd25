// StoreNotice.cpp: building, showing and closing the store's banner.
#include "desktop/StoreNotice.h"

#include "backends/GuardedStore.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "scenes/WoodUi.h"

namespace desktop {

namespace {

constexpr int kBannerOrder = 30;       // above every screen of the game and the advertisement
constexpr double kPassingSeconds = 8;  // how long a message stays up while the store is saving

}  // namespace

void StoreNotice::Update() {
    if (!store) return;
    if (store->MessageNumber() != shownNumber) {
        shownNumber = store->MessageNumber();
        if (!store->Message().empty()) Show(store->Message());
        const bool passing = store->GetState() == GuardedStore::State::Saving;
        closeAt = passing ? GetTime().realtimeSinceStartup + kPassingSeconds : -1;
    }
    if (banner && closeAt >= 0 && GetTime().realtimeSinceStartup >= closeAt) Close();
}

void StoreNotice::Show(const std::string& message) {
    if (banner) {
        text->text = message;
        return;
    }
    eng::World& world = GetWorld();
    eng::World::Batch batch(world);
    // Under the notice's own node, which the scene changes keep: the banner goes when the notice goes.
    eng::Node& canvas = world.CreateNode("CanvasStoreNotice", &GetNode());
    canvas.AddComponent<eng::Canvas>().sortingOrder = kBannerOrder;
    banner = &canvas;
    eng::Node& card =
        wood::Panel(world, "StoreNotice", canvas, {0.5f, 1}, {1040, 340}, {0, -24}, wood::kPanelColor).GetNode();
    text = &wood::Caption(world, "StoreNoticeText", card, {0.5f, 1}, {980, 220}, {0, -20}, 38, message, wood::kInk);
    wood::WoodButton(world, "StoreNoticeClose", card, {1, 0}, {220, 84}, {-24, 20}, "OK", 40, [this] { Close(); });
}

void StoreNotice::Close() {
    if (banner) GetWorld().Destroy(*banner);
    banner = nullptr, text = nullptr;
    closeAt = -1;
}

std::string StoreNotice::Shown() const { return text ? text->text : ""; }

}  // namespace desktop
