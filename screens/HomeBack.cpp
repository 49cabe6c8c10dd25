// HomeBack.cpp: the back key: each screen's way back, and on the home screen the question before quitting.
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/UiTree.h"
#include "engine/World.h"
#include "screens/HomeCtrll.h"
#include "services/BridgeController.h"

void HomeCtrll::Update() {
    if (GetWorld().input.GetKeyDown(eng::Key::Escape)) _click_Back();
}

void HomeCtrll::_click_Back() {
    // Every panel and screen marks its way back; the one on top that the player could press is the one meant.
    if (eng::Button* back = eng::BackButtonInView(GetWorld())) {
        back->onClick.Invoke();
        return;
    }
    // Under an advertisement that shows no control yet (it is loading), the key does nothing.
    if (BridgeController::instance && BridgeController::instance->IsFullScreenAdShowing()) return;
    if (objUI_Home && objUI_Home->ActiveInHierarchy() && objUI_Quit && !objUI_Quit->ActiveSelf()) {
        Feedback();
        objUI_Quit->SetActive(true);
    }
}

void HomeCtrll::_click_Quit() {
    Feedback();
    GetWorld().Quit();
}

void HomeCtrll::_click_CloseQuit() {
    Feedback();
    if (objUI_Quit) objUI_Quit->SetActive(false);
}
