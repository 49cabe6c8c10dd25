// HomeCtrll.cpp: the play interface's displays and the handlers that leave or follow a level.
#include "screens/HomeCtrll.h"

#include <cstdio>

#include "board/GameCtrll.h"
#include "board/TouchCtrll.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/UiGraphics.h"
#include "engine/UiTweens.h"
#include "engine/World.h"
#include "services/BridgeController.h"
#include "sound_clock/SoundMusicController.h"

void HomeCtrll::Awake() {
    if (!instance) instance = this;
}

void HomeCtrll::OnDestroy() {
    if (instance == this) instance = nullptr;
}

std::string HomeCtrll::ConverIntToStringTime(int sec) {
    if (sec < 0) sec = 0;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", (sec / 60) % 60, sec % 60);
    return text;
}

void HomeCtrll::DisplayTimeInGame(int sec) {
    if (textTimeInGame) textTimeInGame->text = ConverIntToStringTime(sec);
}

void HomeCtrll::DisplayBestTimeInGame(int sec) {
    if (textBestTimeInGame) textBestTimeInGame->text = ConverIntToStringTime(sec);
}

void HomeCtrll::DisplayColRowInGame(int col, int row) {
    if (textColRowInGame) textColRowInGame->text = std::to_string(col) + "x" + std::to_string(row);
}

void HomeCtrll::DisplayCountDownTimeInGame(int sec, int maxSec, bool isSmooth) {
    if (textCountDownTimeInGame) textCountDownTimeInGame->text = ConverIntToStringTime(sec);
    if (processCountDownTime && maxSec > 0) {
        const float ratio = static_cast<float>(isSmooth ? sec - 1 : sec) / static_cast<float>(maxSec);
        const double duration = isSmooth ? 1 : 0.01;
        GetWorld().tweens.Kill(processCountDownTime);
        eng::FillTo(*processCountDownTime, ratio, duration).SetEase(eng::Ease::OutSine);
        const eng::Color color = ratio > 0.68f   ? eng::Color{0, 1, 0, 1}
                                 : ratio > 0.28f ? eng::Color{1, 235 / 255.0f, 4 / 255.0f, 1}
                                                 : eng::Color{1, 0, 0, 1};
        eng::ColorTo(*processCountDownTime, color, duration).SetEase(eng::Ease::OutSine);
    }
    if (sec == 0) {
        GetWorld().time.timeScale = 0;
        if (GameCtrll::instance) GameCtrll::instance->ShowPopupGameOver();
    }
}

void HomeCtrll::ActiveCountDownTime(bool isActive) {
    if (objCountDownTime) objCountDownTime->SetActive(isActive);
}

void HomeCtrll::ActiveUI_GamePlay(bool isActive) {
    if (objGamePlay) objGamePlay->SetActive(isActive);
    if (objUI_GamePlay) objUI_GamePlay->SetActive(isActive);
    if (isActive && TouchCtrll::instance) TouchCtrll::instance->isCheckLeftRight = false;
    ActiveUI_Win(false);
}

void HomeCtrll::ActiveUI_Win(bool isActive) {
    if (objUI_Win) objUI_Win->SetActive(isActive);
}

void HomeCtrll::Feedback() {
    if (SoundMusicController::instance) SoundMusicController::instance->PlaySound_Click();
}

// Until the level menus are built, leaving a level hides the play area, which also ends its timers.
void HomeCtrll::_click_Stage() {
    Feedback();
    if (!BridgeController::instance) return;
    BridgeController::instance->ShowInterstitial([this] {
        ActiveEffectWin(false);
        ActiveUI_Win(false);
        if (objGamePlay) objGamePlay->SetActive(false);
        if (objUI_GamePlay) objUI_GamePlay->SetActive(false);
        if (GameCtrll* game = GameCtrll::instance) {
            game->StopHintRow();
            game->TrackingLose();
        }
    });
}

void HomeCtrll::_click_RefreshLevel() {
    Feedback();
    if (ButtonRefreshLevel) ButtonRefreshLevel->SetInteractable(false);
    if (!BridgeController::instance) return;
    BridgeController::instance->ShowInterstitial([] {
        if (GameCtrll* game = GameCtrll::instance) {
            game->StopHintRow();
            game->TrackingLose();
            game->RefreshLevel();
        }
    });
}

void HomeCtrll::_click_SkipLevel() {
    Feedback();
    if (GameCtrll* game = GameCtrll::instance) {
        game->StopHintRow();
        game->NextLevel(true);
    }
}

void HomeCtrll::_click_NextLevel() {
    Feedback();
    if (!BridgeController::instance) return;
    BridgeController::instance->ShowInterstitial([this] {
        ActiveEffectWin(false);
        if (GameCtrll::instance) GameCtrll::instance->NextLevel(false);
    });
}
