// GameScene.cpp: the controllers of the game scene, its play area, and the play interface with the win panel.
#include "scenes/GameScene.h"

#include "board/GameCtrll.h"
#include "board/TouchCtrll.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "hints/TutorialCtrll.h"
#include "progress/GameManager.h"
#include "scenes/PlayArea.h"
#include "scenes/UiParts.h"
#include "screens/HomeCtrll.h"
#include "screens/MenuClassic.h"
#include "screens/MenuPicture.h"
#include "services/BridgeController.h"
#include "services/CrossPromotionManager.h"
#include "sound_clock/SoundMusicController.h"

namespace {

constexpr float kSwipeDistance = 120;  // screen pixels

// The play interface: time, best time, board size, the count-down group and the play buttons.
void BuildPlayInterface(eng::World& world, eng::Node& canvas, HomeCtrll& home) {
    eng::Node& ui = world.CreateNode("UI_GamePlay", &canvas);
    ui.AddComponent<eng::RectTransform>().Stretch();
    home.objUI_GamePlay = &ui;
    home.textTimeInGame = &MakeText(world, "TimeInGame", ui, {0.5f, 1}, {300, 90}, {-300, -120}, 56);
    home.textBestTimeInGame = &MakeText(world, "BestTimeInGame", ui, {0.5f, 1}, {300, 90}, {0, -120}, 56);
    home.textColRowInGame = &MakeText(world, "ColRowInGame", ui, {0.5f, 1}, {300, 90}, {300, -120}, 56);
    eng::Node& countDown = MakeUiNode(world, "CountDownTime", ui, {0.5f, 1}, {900, 60}, {0, -230});
    home.objCountDownTime = &countDown;
    eng::UiImage& bar = MakeFullImage(world, "ProcessCountDownTime", countDown, {0, 1, 0, 1});
    bar.type = eng::ImageType::Filled;
    bar.raycastTarget = false;
    home.processCountDownTime = &bar;
    home.textCountDownTimeInGame = &MakeText(world, "CountDownTimeInGame", countDown, {0.5f, 0.5f}, {300, 60}, {0, 0}, 44);
    home.ButtonRefreshLevel = &MakeButton(world, "ButtonRefreshLevel", ui, {0.5f, 0}, {-200, 160}, "Refresh",
                                          [&home] { home._click_RefreshLevel(); });
    MakeButton(world, "ButtonSkipLevel", ui, {0.5f, 0}, {200, 160}, "Skip", [&home] { home._click_SkipLevel(); });
}

void BuildWinPanel(eng::World& world, eng::Node& canvas, HomeCtrll& home) {
    eng::UiImage& backdrop = MakeFullImage(world, "UI_Win", canvas, {0, 0, 0, 0.588f});
    home.objUI_Win = &backdrop.GetNode();
    eng::UiText& title = MakeText(world, "TitleWin", backdrop.GetNode(), {0.5f, 0.5f}, {800, 160}, {0, -250}, 90);
    title.text = "Solved!";
    MakeButton(world, "ButtonNextLevel", backdrop.GetNode(), {0.5f, 0.5f}, {0, -450}, "Next",
               [&home] { home._click_NextLevel(); });
    backdrop.GetNode().SetActive(false);
}

}  // namespace

void BuildGameScene(eng::World& world) {
    eng::World::Batch batch(world);
    eng::Node& services = world.CreateNode("Services");
    services.KeepOnSceneChange();
    services.AddComponent<BridgeController>();
    services.AddComponent<CrossPromotionManager>();

    eng::Node& controllers = world.CreateNode("Controllers");
    controllers.AddComponent<GameManager>();
    controllers.AddComponent<SoundMusicController>();
    controllers.AddComponent<TutorialCtrll>();
    controllers.AddComponent<MenuClassic>();
    controllers.AddComponent<MenuPicture>();
    auto& home = controllers.AddComponent<HomeCtrll>();
    eng::Node& touchArea = world.CreateNode("TouchArea");
    touchArea.AddComponent<TouchCtrll>().distanceOK = kSwipeDistance;

    PlayArea area = BuildPlayArea(world);
    home.objGamePlay = area.objGamePlay;
    BuildPlayInterface(world, *area.canvas, home);
    BuildWinPanel(world, *area.canvas, home);
    // The interface draws below the hint overlay, the mask and the game-over panel.
    home.objUI_GamePlay->SetAsFirstSibling();
}

void RegisterScenes(eng::World& world) { world.Scenes().Register(kSceneGame, "Game", BuildGameScene); }
