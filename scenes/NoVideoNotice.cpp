// NoVideoNotice.cpp: the notice's card and the delayed call that takes it away.
#include "scenes/NoVideoNotice.h"

#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "scenes/WoodUi.h"

namespace {

constexpr const char* kNode = "CanvasAdvertisementNotice";
constexpr int kNoticeOrder = 20;  // over the game's screens and panels

// Takes its canvas away once the word has been read; in real time, so that a game-over panel does not hold it.
class NoticeTimer : public eng::Component {
public:
    void Start() override {
        Invoke(
            "Hide", kNoVideoSeconds, [this] { GetWorld().Destroy(GetNode()); }, eng::Clock::Real);
    }
};

}  // namespace

void ShowNoVideoNotice(eng::World& world) {
    if (eng::Node* shown = world.FindNode(kNode)) world.Destroy(*shown);
    eng::World::Batch batch(world);
    eng::Node& canvas = wood::ScreenCanvas(world, kNode, kNoticeOrder).GetNode();
    canvas.KeepOnSceneChange();
    canvas.AddComponent<NoticeTimer>();
    // At the foot of the screen, under a portrait screen's buttons; it takes no press, so the game goes on under it.
    eng::UiImage& card =
        wood::Panel(world, "AdvertisementNoFill", canvas, {0.5f, 0}, {900, 110}, {0, 10}, wood::kPanelColor);
    card.raycastTarget = false;
    wood::Caption(world, "Text", card.GetNode(), {0.5f, 0.5f}, {860, 100}, {0, 0}, 46, kNoVideoText, wood::kInk);
}
