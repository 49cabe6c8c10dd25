// HomeWinPanel.cpp: the win panel fading in over the solved board and out again, and the win effect.
#include "board/TouchCtrll.h"
#include "engine/Node.h"
#include "engine/Render.h"
#include "engine/Tween.h"
#include "engine/UiGraphics.h"
#include "engine/UiTweens.h"
#include "engine/World.h"
#include "screens/HomeCtrll.h"

namespace {

// Fades the win panel's images, texts and backdrop in or out together, and starts or stops the win
// particles. Both directions first cancel the tweens an earlier call left on the same graphics, so
// the latest call decides the outcome. Showing activates the panel at once and lets the graphics
// fade in after a delay; hiding fades without a delay and switches the panel off when one text's
// fade has ended.
constexpr double kFadeIn = 0.58;
constexpr double kFadeOut = 0.01;
constexpr float kBackdropAlpha = 0.588f;

}  // namespace

void HomeCtrll::KillWinFades() {
    // A fade-in still waiting for its delay would otherwise light up a panel that has just been hidden.
    eng::TweenManager& tweens = GetWorld().tweens;
    for (eng::UiImage* image : UI_Win) tweens.Kill(image);
    for (eng::UiText* text : {textCamOrStore, textTimeWin, textBestTimeWin, textTitleWin, testNextLevel})
        if (text) tweens.Kill(text);
    for (eng::UiText* text : textWinCaptions) tweens.Kill(text);
    if (parentUI_Win) tweens.Kill(parentUI_Win);
}

void HomeCtrll::ActiveUI_Win(bool isActive) {
    KillWinFades();
    const double duration = isActive ? kFadeIn : kFadeOut;
    double delay = 0;
    if (isActive) {
        const bool isPhoto = TouchCtrll::instance && TouchCtrll::instance->isStoreMode;
        const bool isClassic = TouchCtrll::instance && TouchCtrll::instance->isClassicMode;
        if (objBaseNextLevel) objBaseNextLevel->SetActive(!isPhoto);
        if (objNextLevelCamOrStore) objNextLevelCamOrStore->SetActive(isPhoto);
        // Everything before the question mark is one test: classic play outside photo mode waits
        // 0.8 s, the rest 1.8 s. Without a TouchCtrll both flags are false, which also gives 1.8
        // s.
        delay = isClassic && !isPhoto ? 0.8 : 1.8;
    }
    const float alpha = isActive ? 1 : 0;
    for (eng::UiImage* image : UI_Win)
        eng::FadeTo(*image, alpha, duration).SetDelay(delay).SetEase(eng::Ease::InOutSine);
    for (eng::UiText* text : {textCamOrStore, textTimeWin, textBestTimeWin, textTitleWin})
        if (text) eng::FadeTo(*text, alpha, duration).SetDelay(delay).SetEase(eng::Ease::InOutSine);
    for (eng::UiText* text : textWinCaptions)
        eng::FadeTo(*text, alpha, duration).SetDelay(delay).SetEase(eng::Ease::InOutSine);
    if (parentUI_Win)
        eng::FadeTo(*parentUI_Win, isActive ? kBackdropAlpha : 0, duration)
            .SetDelay(delay)
            .SetEase(eng::Ease::InOutSine);
    if (isActive) {
        if (testNextLevel) eng::FadeTo(*testNextLevel, 1, duration).SetDelay(delay).SetEase(eng::Ease::InOutSine);
        if (objUI_Win) objUI_Win->SetActive(true);
        return;
    }
    // Hiding hangs on this text's fade; without the text no callback would come, so the panel goes
    // off at once.
    if (!testNextLevel) {
        if (objUI_Win) objUI_Win->SetActive(false);
        return;
    }
    // KillWinFades covers this text too, so showing the panel again cancels the fade that carries
    // the pending hide.
    eng::FadeTo(*testNextLevel, 0, duration).SetEase(eng::Ease::InOutSine).OnComplete([this] {
        if (objUI_Win) objUI_Win->SetActive(false);
    });
}

void HomeCtrll::ActiveEffectWin(bool isActive) {
    if (!effectWin) return;
    for (eng::ParticleEffect* effect : effectWin->GetNode().GetComponentsInChildren<eng::ParticleEffect>(true)) {
        if (isActive)
            effect->Play();
        else
            effect->Stop();
    }
}
