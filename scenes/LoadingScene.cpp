// LoadingScene.cpp: the loading screen in the game's wood: the title over three tiles, the progress bar with its
// percentage, and the services, inactive until the loader wakes them.
#include "scenes/LoadingScene.h"

#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "scenes/GameScene.h"
#include "scenes/ServicesNode.h"
#include "scenes/WoodUi.h"
#include "screens/ChangeScaleCanvas.h"
#include "screens/LoadingManager.h"

namespace {

constexpr float kTile = 230;  // canvas units
const eng::Color kBarTrack{0.22f, 0.13f, 0.06f, 1};
const eng::Color kBarFill{0.45f, 0.72f, 0.30f, 1};

// Three tiles of the board's wood, numbered as a solved row.
void BuildTiles(eng::World& world, eng::Node& root) {
    // Centres at -254, 0 and 254: the middle tile sits on the axis, with gaps of 24 between tiles.
    for (int i = 0; i < 3; ++i) {
        eng::Node& tile = wood::Panel(world, "LoadingTile" + std::to_string(i + 1), root, {0.5f, 0.5f}, {kTile, kTile},
                                      {(i - 1) * (kTile + 24), 120}, wood::kPanelColor)
                              .GetNode();
        wood::Caption(world, "Number", tile, {0.5f, 0.5f}, {kTile, kTile}, {0, 0}, 130, std::to_string(i + 1),
                      wood::kInk);
    }
}

}  // namespace

// Draws the screen first, then gives the loader the bar, the percentage text, the scene to open
// and the services. The bar and text are only set to their starting state here.
void BuildLoadingScene(eng::World& world, const GameServices& services) {
    eng::World::Batch batch(world);
    eng::Node& canvasNode = world.CreateNode("CanvasLoading");
    canvasNode.AddComponent<eng::Canvas>();
    canvasNode.AddComponent<ChangeScaleCanvas>();
    eng::Node& root = wood::Fill(world, "UI_Loading", canvasNode, wood::kTableColor, wood::kTable).GetNode();
    wood::Caption(world, "Title", root, {0.5f, 1}, {1000, 200}, {0, -260}, 130, "Slidewood");
    wood::Caption(world, "Subtitle", root, {0.5f, 1}, {1000, 80}, {0, -420}, 46, "a wooden sliding puzzle",
                  wood::kPanelColor);
    BuildTiles(world, root);

    eng::Node& frame =
        wood::Panel(world, "LoadingFrame", root, {0.5f, 0}, {880, 110}, {0, 520}, wood::kButtonColor).GetNode();
    // The track and the bar have the same size and place, so the track must be made first to lie
    // behind; it shows where the bar is not yet filled. The frame leaves 30 at each side and 28
    // above and below.
    wood::Panel(world, "LoadingTrack", frame, {0.5f, 0.5f}, {820, 54}, {0, 0}, kBarTrack, nullptr);
    eng::UiImage& bar = wood::Panel(world, "LoadingBar", frame, {0.5f, 0.5f}, {820, 54}, {0, 0}, kBarFill, nullptr);
    // Progress is shown by `fillAmount` and not by resizing: at 0.5, 410 of the 820 units are
    // drawn.
    bar.type = eng::ImageType::Filled;
    bar.fillMethod = eng::FillMethod::Horizontal;
    bar.fillOrigin = 0;
    // Starts empty, in step with the "0%" text.
    bar.fillAmount = 0;
    eng::UiText& percent =
        wood::Caption(world, "LoadingPercent", root, {0.5f, 0}, {600, 90}, {0, 400}, 58, "0%", wood::kCream);
    wood::Caption(world, "LoadingCaption", root, {0.5f, 0}, {800, 80}, {0, 660}, 44, "Loading the boards...",
                  wood::kPanelColor);

    auto& loader = world.CreateNode("LoadingManager").AddComponent<LoadingManager>();
    loader.loadingImg = &bar;
    loader.textProcess = &percent;
    // An index and not a name, so the game scene must be registered under the same constant.
    loader.sceneToLoad = kSceneGame;
    // The false asks for inactive services, where the game scene passes true. The loader keeps
    // their address so that it can wake them.
    loader.objADS = {&BuildServices(world, services, false)};
}
