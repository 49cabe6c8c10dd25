// ReviewSheet.cpp: building the review sheet and closing it.
#include "desktop/ReviewSheet.h"

#include <string>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "scenes/WoodUi.h"

namespace desktop {

namespace {

// Shows a sheet of star buttons on its own canvas and reports when it is closed. Launching stores
// the callback and builds the nodes; every button ends in Close, which records the stars, destroys
// the canvas and runs the callback.
constexpr int kSheetOrder = 19;  // over the game's screens, below an advertisement
constexpr int kStars = 5;
const eng::Color kGold{1, 0.78f, 0.25f, 1};

}  // namespace

void ReviewSheet::RequestReviewFlow(std::function<void(const ReviewRequest&)> done) {
    GetWorld().mainThread.Post(life.Guard([done = std::move(done)] { done(ReviewRequest{false, "", 1}); }));
}

void ReviewSheet::LaunchReviewFlow(int, std::function<void()> done) {
    // Closes an open sheet as "Not now" and runs its callback; this must come before the new
    // callback is stored, or Close would take that one.
    if (sheet) Close(0);
    onClosed = std::move(done);
    eng::World& world = GetWorld();
    eng::World::Batch batch(world);
    eng::Node& canvas = world.CreateNode("CanvasReview");
    canvas.AddComponent<eng::Canvas>().sortingOrder = kSheetOrder;
    // `sheet` is cleared only by Close and OnDestroy, so the canvas has to outlive a scene change.
    canvas.KeepOnSceneChange();
    sheet = &canvas;
    eng::Node& shade = wood::Fill(world, "ReviewShade", canvas, wood::kShade).GetNode();
    eng::Node& card =
        wood::Panel(world, "ReviewCard", shade, {0.5f, 0.5f}, {860, 560}, {0, 0}, wood::kPanelColor).GetNode();
    wood::Caption(world, "ReviewTitle", card, {0.5f, 1}, {800, 120}, {0, -40}, 66, "Rate Slidewood", wood::kInk);
    wood::Caption(world, "ReviewText", card, {0.5f, 1}, {800, 70}, {0, -150}, 38, "Enjoying the puzzles?", wood::kInk);
    for (int star = 1; star <= kStars; ++star) {
        // The stars stand at -300, -150, 0, 150 and 300, with 20 units between buttons 130 wide.
        eng::Button& button = wood::WoodButton(
            world, "ReviewStar" + std::to_string(star), card, {0.5f, 0.5f}, {130, 130}, {(star - 3) * 150.0f, -10},
            "\u2605", 90, [this, star] { Close(star); }, wood::kButtonColor);
        button.GetNode().Find("Label")->GetComponent<eng::UiText>()->color = kGold;
    }
    wood::WoodButton(
        world, "ReviewNotNow", card, {0.5f, 0}, {360, 120}, {0, 40}, "Not now", 48, [this] { Close(0); },
        wood::kPanelDark)
        .isBack = true;
}

void ReviewSheet::Close(int stars) {
    // With no sheet open nothing happens, so a callback cannot run twice.
    if (!sheet) return;
    lastStars = stars;
    eng::Log::Info(stars > 0 ? "ReviewSheet: " + std::to_string(stars) + " stars" : "ReviewSheet: not now");
    GetWorld().Destroy(*sheet);
    sheet = nullptr;
    // Taken out and cleared before the call, so that the callback may launch another sheet without
    // its new callback being lost.
    auto closed = std::move(onClosed);
    onClosed = nullptr;
    if (closed) closed();
}

void ReviewSheet::OnDestroy() {
    // Here the stored callback is not run.
    if (sheet) GetWorld().Destroy(*sheet);
    sheet = nullptr;
}

}  // namespace desktop
