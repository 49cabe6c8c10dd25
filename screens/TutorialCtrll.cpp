// TutorialCtrll.cpp: the tutorial's stored step, its three steps and the fades and scales that show them.
#include "screens/TutorialCtrll.h"

#include "board/CubeCtrll.h"
#include "board/GameCtrll.h"
#include "board/QuentaDelay.h"
#include "engine/Button.h"
#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "engine/Render.h"
#include "engine/UiTweens.h"
#include "engine/World.h"

// Leads the player through three presses, keeping the count of finished steps in indexTut and in
// the store. ShowTut brings in the first card and hand. Each click_Num then slides a tile, counts
// the step and, after kFade, lets ChangeStep swap the cards or hide everything after the last one.
// Update follows that state and switches the side buttons.
void TutorialCtrll::Awake() {
    if (instance && instance != this) GetWorld().Destroy(*instance);
    instance = this;
}

void TutorialCtrll::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void TutorialCtrll::Start() {
    eng::KeyValueStore& store = GetWorld().store;
    // Only the third press stores a 3, so a 1 or 2 found here means the tutorial was broken off.
    if (store.GetInt(keyTut, 0) > 2) {
        isDoneTut = true;
        return;
    }
    // An interrupted tutorial starts again from its first step.
    store.SetInt(keyTut, 0);
    indexTut = 0;
    isDoneTut = false;
}

eng::Node* TutorialCtrll::Card(int step) const {
    return objTut && step >= 0 && step < objTut->ChildCount() ? objTut->GetChild(step) : nullptr;
}

bool TutorialCtrll::IsShowing() const { return objTut && objTut->ActiveSelf() && !isDoneTut; }

void TutorialCtrll::Update() {
    const bool isShowing = IsShowing();
    // The buttons are touched only when the state flips, so a change made to them elsewhere is not
    // overwritten every frame.
    if (isShowing == isButtonsAsideDisabled) return;
    isButtonsAsideDisabled = isShowing;
    for (eng::Button* button : buttonsAside) button->SetInteractable(!isShowing);
}

void TutorialCtrll::ShowTut() {
    if (objTut) objTut->SetActive(true);
    if (objMaskUI) objMaskUI->SetActive(true);
    if (black) black->GetNode().SetActive(true);
    eng::TweenManager& tweens = GetWorld().tweens;
    if (black) eng::FadeTo(*black, kBlackAlpha, kFade).SetDelay(kShowDelay);
    if (eng::Node* card = Card(0)) {
        card->SetActive(true);
        tweens.ScaleTo(*card, eng::Vec3::One(), kFade).SetDelay(kShowDelay).SetEase(eng::Ease::InOutSine);
    }
    if (!hands.empty() && hands[0]) eng::FadeTo(*hands[0], 1, kFade).SetDelay(kShowDelay).SetEase(eng::Ease::InOutSine);
}

void TutorialCtrll::click_Num(int index) {
    // Past the last step there is nothing left to guide.
    if (indexTut >= kSteps) return;
    CubeCtrll* cube = GameCtrll::instance ? GameCtrll::instance->GetCubeCtrll(index) : nullptr;
    // A press that finds no tile leaves before anything is counted, so the same step stays open.
    if (!cube) return;
    cube->ClickJigsaw();
    if (indexTut < static_cast<int>(hands.size()) && hands[indexTut])
        eng::FadeTo(*hands[indexTut], 0, kFade).SetEase(eng::Ease::InOutSine);
    indexTut += 1;
    // Stored before the fade is waited out: a game closed right after the third press still counts
    // the tutorial as done.
    GetWorld().store.SetInt(keyTut, indexTut);
    StartRoutine(QuentaDelay::wait(kFade, [this] { ChangeStep(); }));
}

void TutorialCtrll::ChangeStep() {
    // click_Num has already raised the index: after the first press s is 1, so card 0 shrinks and
    // card 1 grows.
    const int s = indexTut;
    eng::TweenManager& tweens = GetWorld().tweens;
    if (eng::Node* done = Card(s - 1))
        tweens.ScaleTo(*done, eng::Vec3::One(0), kFade).SetEase(eng::Ease::InOutSine).OnComplete([done] {
            done->SetActive(false);
        });
    if (s > 2) {
        isDoneTut = true;
        if (objTut) objTut->SetActive(false);
        if (objMaskUI) objMaskUI->SetActive(false);
        // The darkening lies on the board, outside the tutorial's own nodes: it must leave with them.
        if (black) black->GetNode().SetActive(false);
        return;
    }
    if (eng::Node* card = Card(s)) {
        card->SetActive(true);
        tweens.ScaleTo(*card, eng::Vec3::One(), kFade).SetEase(eng::Ease::InOutSine);
    }
    // The extra delay lets the card grow first: it takes 0.28 seconds, and the hand fades in over
    // the next 0.28.
    if (s < static_cast<int>(hands.size()) && hands[s])
        eng::FadeTo(*hands[s], 1, kFade).SetDelay(kFade).SetEase(eng::Ease::InOutSine);
}
