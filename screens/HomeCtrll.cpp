// HomeCtrll.cpp: the screen switches, and the input flags of each screen.
#include "screens/HomeCtrll.h"

#include "board/TouchCtrll.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "screens/MenuPicture.h"

namespace {

void Show(eng::Node* node, bool isActive) {
    if (node) node->SetActive(isActive);
}

}  // namespace

void HomeCtrll::Awake() {
    if (!instance) instance = this;
}

void HomeCtrll::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void HomeCtrll::Start() {
    DisplayLevelClassicHome();
    DisplayLevelPictureHome();
    // On a tall phone the information frame and the count-down stand lower, clear of the notch.
    const eng::World& world = GetWorld();
    const float aspect = static_cast<float>(world.screenWidth) / static_cast<float>(world.screenHeight);
    if (aspect >= 0.55f) return;
    for (eng::Node* node : {trsfKhungInfo, objCountDownTime})
        if (node) GetWorld().tweens.MoveLocalAxis(*node, 1, node->localPosition.y - 120, 0.18);
}

void HomeCtrll::ActiveUI_Home(bool isActive) {
    if (isActive) {
        Show(objUI_Setting, false);
        Show(objUI_Win, false);
        Show(objGamePlay, false);
        Show(objUI_GamePlay, false);
        Show(objUI_MenuClassic, false);
        Show(objUI_MenuPicture, false);
        // The camera-or-gallery panel is left for home too (its back button), so it must not stay over it.
        Show(objUI_CameraOrStore, false);
        if (TouchCtrll* touch = TouchCtrll::instance)
            touch->isCheckLeftRight = touch->isClassicMode = touch->isStoreMode = false;
    }
    Show(objUI_Home, isActive);
}

void HomeCtrll::ActiveUI_Setting(bool isActive) { Show(objUI_Setting, isActive); }

void HomeCtrll::ActiveUI_MenuClassic(bool isActive) {
    if (isActive) {
        Show(objUI_Setting, false);
        Show(objUI_Win, false);
        Show(objGamePlay, false);
        Show(objUI_GamePlay, false);
        Show(objUI_MenuPicture, false);
        Show(objUI_Home, false);
        if (TouchCtrll* touch = TouchCtrll::instance) touch->isCheckLeftRight = touch->isClassicMode = true;
    }
    Show(objUI_MenuClassic, isActive);
}

void HomeCtrll::ActiveUI_MenuPicture(bool isActive) {
    if (isActive) {
        if (MenuPicture::instance) MenuPicture::instance->CheckSpawn();
        Show(objUI_Setting, false);
        Show(objUI_Win, false);
        Show(objGamePlay, false);
        Show(objUI_GamePlay, false);
        Show(objUI_Home, false);
        Show(objUI_MenuClassic, false);
    }
    Show(objUI_MenuPicture, isActive);
}

void HomeCtrll::ActiveUI_GamePlay(bool isActive) {
    if (isActive) {
        Show(objUI_Setting, false);
        ActiveUI_Win(false);
        // Whichever way the last win was left, its effect is over when a level opens.
        ActiveEffectWin(false);
        Show(objUI_MenuClassic, false);
        Show(objUI_MenuPicture, false);
        Show(objUI_Home, false);
        if (TouchCtrll::instance) TouchCtrll::instance->isCheckLeftRight = false;
    }
    Show(objGamePlay, isActive);
    Show(objUI_GamePlay, isActive);
}

void HomeCtrll::ActiveUI_GamePlayDesign() {
    if (TouchCtrll::instance) TouchCtrll::instance->isStoreMode = true;
    ActiveUI_GamePlay(true);
    Show(objUI_CameraOrStore, false);
}

void HomeCtrll::ActiveCountDownTime(bool isActive) { Show(objCountDownTime, isActive); }
