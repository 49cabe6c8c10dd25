// GameScene.cpp: the game scene: its controllers, the play area, the screens and panels, and their wiring.
#include "scenes/GameScene.h"

#include "board/GameCtrll.h"
#include "board/TouchCtrll.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/Render.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "progress/GameManager.h"
#include "scenes/CropperScreen.h"
#include "scenes/CrossPromotionPanels.h"
#include "scenes/GameApp.h"
#include "scenes/PlayArea.h"
#include "scenes/PlayLayout.h"
#include "scenes/QaTool.h"
#include "scenes/Screens.h"
#include "scenes/ServicesNode.h"
#include "scenes/Wiring.h"
#include "scenes/WoodUi.h"
#include "screens/HomeCtrll.h"
#include "screens/MenuClassic.h"
#include "screens/MenuPicture.h"
#include "screens/ResizeCamJigsaw.h"
#include "screens/TutorialCtrll.h"
#include "services/BridgeController.h"
#include "sound_clock/SoundMusicController.h"

namespace {

constexpr float kSwipeDistance = 120;  // screen pixels

// The win effect above the board: a burst of gold with two of its own colours around it.
void BuildEffectWin(eng::World& world, eng::Node& gamePlay, HomeCtrll& home) {
    eng::Node& node = world.CreateNode("EffectWin", &gamePlay);
    node.localPosition = {0, 4, -1};
    auto& effect = node.AddComponent<eng::ParticleEffect>();
    effect.color = {1, 0.84f, 0.3f, 1};
    effect.count = 60;
    effect.duration = 1.5f;
    home.effectWin = &effect;
    const eng::Color colours[] = {{0.55f, 0.85f, 0.35f, 1}, {1, 0.6f, 0.25f, 1}};
    float x = -2.5f;
    for (const eng::Color& colour : colours) {
        eng::Node& child = world.CreateNode("EffectWinSide", &node);
        child.localPosition = {x, -1, 0};
        auto& side = child.AddComponent<eng::ParticleEffect>();
        side.color = colour;
        side.count = 30;
        x = -x;
    }
}

// Made last, so that it wakes after every other object of the scene has registered itself (the play controller
// too, whose screen it then hides): the game opens on the home screen.
class OpeningScreen : public eng::Component {
public:
    void Awake() override {
        if (HomeCtrll::instance) HomeCtrll::instance->ActiveUI_Home(true);
    }
};

}  // namespace

void BuildGameScene(eng::World& world, const GameServices& platform, bool isQaTool) {
    eng::World::Batch batch(world);
    // The loading scene's services live on; these are for a game scene built at once, and otherwise go.
    BuildServices(world, platform, true);

    // Created in this order, they start in this order: the store loads before the tutorial reads its step,
    // and both before the classic menu's first-start check opens level 1.
    eng::Node& controllers = world.CreateNode("Controllers");
    auto& manager = controllers.AddComponent<GameManager>();
    auto& sound = controllers.AddComponent<SoundMusicController>();
    sound.musics = {"Music.mp3"};
    sound.trackAtStart = 0;
    auto& tutorial = controllers.AddComponent<TutorialCtrll>();
    auto& menuClassic = controllers.AddComponent<MenuClassic>();
    auto& menuPicture = controllers.AddComponent<MenuPicture>();
    auto& home = controllers.AddComponent<HomeCtrll>();
    WireProgressDisplays(manager);
    eng::Node& touchArea = world.CreateNode("TouchArea");
    auto& touch = touchArea.AddComponent<TouchCtrll>();
    touch.distanceOK = kSwipeDistance;
    WireMenuSwipe(touch);

    PlayArea area = BuildPlayArea(world);
    WirePlayScreens(*area.game);
    area.game->cameraPicker = platform.cameraPicker;
    area.game->galleryPicker = platform.galleryPicker;
    home.objGamePlay = area.objGamePlay;
    BuildEffectWin(world, *area.objGamePlay, home);
    auto& layout = area.canvas->AddComponent<PlayLayout>();
    BuildPlayInterface(world, *area.canvas, home, layout);
    BuildWinPanel(world, *area.canvas, home, layout);
    area.cameraFit->boardArea = layout.boardArea;
    // The interface draws below the hint overlay, the mask and the game-over panel.
    home.objUI_GamePlay->SetAsFirstSibling();
    BuildTutorial(world, *area.game, tutorial, layout);

    eng::Node& screens = wood::ScreenCanvas(world, "CanvasScreens", 2).GetNode();
    BuildHomeScreen(world, screens, home);
    BuildMenuClassic(world, screens, home, menuClassic);
    BuildMenuPicture(world, screens, home, menuPicture, platform.paintThreads);
    BuildCameraOrStorePanel(world, screens, home);
    eng::Node& panels = wood::ScreenCanvas(world, "CanvasPanels", 4).GetNode();
    BuildSettingsPanel(world, panels, home);
    BuildQuitPanel(world, panels, home);
    BuildCrossPromotion(world, platform);
    if (isQaTool) BuildQaTool(world, platform, layout);
    BuildCropperScreen(world);
    world.CreateNode("OpeningScreen").AddComponent<OpeningScreen>();
}
