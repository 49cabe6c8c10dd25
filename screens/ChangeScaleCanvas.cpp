// ChangeScaleCanvas.cpp: the canvas match chosen at start-up and the testers' keys.
#include "screens/ChangeScaleCanvas.h"

#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "screens/QC.h"
#include "services/BridgeController.h"

void ChangeScaleCanvas::Start() {
    if (!canvasScaler) canvasScaler = GetNode().GetComponent<eng::Canvas>();
    if (!canvasScaler) return;
    const eng::World& world = GetWorld();
    const float aspect = world.screenHeight > 0 ? static_cast<float>(world.screenWidth) / world.screenHeight : 0;
    if ((QC::instance && QC::instance->isQC) || aspect > kTallestWideAspect) canvasScaler->matchWidthOrHeight = 1;
}

void ChangeScaleCanvas::Update() {
    if (!canvasScaler) return;
    // A player's keys are the game's: the canvas keys are a tester's, in test mode or with the QA tool on.
    const bool isQC = QC::instance && QC::instance->isQC;
    const bool isTest = BridgeController::instance && BridgeController::instance->isDeviceTest();
    if (!isQC && !isTest) return;
    const eng::Input& input = GetWorld().input;
    if (input.GetKeyDown(eng::Key::A))
        canvasScaler->matchWidthOrHeight = 0;
    else if (input.GetKeyDown(eng::Key::S))
        canvasScaler->matchWidthOrHeight = 1;
}
