// GameCtrllTimers.cpp: the elapsed-time clock, the count-down by board size, and the game-over panel.
#include <algorithm>

#include "board/GameCtrll.h"
#include "engine/Node.h"
#include "engine/UiGraphics.h"
#include "engine/UiTweens.h"
#include "engine/World.h"
#include "progress/DataSave.h"
#include "progress/GameManager.h"
#include "services/BridgeController.h"

namespace {

constexpr int kSecondsOnContinue = 30;
constexpr int kSecondsOutsideTable = 500;

}  // namespace

int GameCtrll::GetCountDownTimeForSizeMap(int col, int row) const {
    if (!GameManager::instance) return kSecondsOutsideTable;
    const auto& table = GameManager::instance->dataTimeInLevel;
    auto found = table.find(col + row);
    return found == table.end() ? kSecondsOutsideTable : found->second;
}

int GameCtrll::MaxSecForCountDown() const {
    return currentMaxSecForSizeMap != 0 ? currentMaxSecForSizeMap : GetCountDownTimeForSizeMap(Col(), Row());
}

eng::Routine GameCtrll::RunTimer() {
    currentSec = 0;
    if (screens.onDisplayTimeInGame) screens.onDisplayTimeInGame(0);
    // The first second is counted 1.5 s after the start.
    co_await eng::WaitSeconds(0.5);
    co_await eng::WaitSeconds(1);
    while (true) {
        // The clock stops at its end rather than wrap to a negative time, which would become a best time that
        // nothing beats.
        currentSec = currentSec < kMaxPlaySeconds ? currentSec + 1 : kMaxPlaySeconds;
        if (screens.onDisplayTimeInGame) screens.onDisplayTimeInGame(currentSec);
        co_await eng::WaitSeconds(1);
    }
}

eng::Routine GameCtrll::RunCountDownTimer(bool isWait) {
    if (isWait) {
        // The layout step of the same set-up fills the count-down.
        auto isUnset = [this] { return currentCountDownSec == 0; };
        co_await eng::WaitWhile(isUnset);
        co_await eng::WaitSeconds(0.5);
        co_await eng::WaitSeconds(1);
    } else {
        co_await eng::WaitSeconds(1);
    }
    while (true) {
        currentCountDownSec = std::max(currentCountDownSec, 1) - 1;  // never below zero, whatever it was given
        if (screens.onDisplayCountDownTimeInGame)
            screens.onDisplayCountDownTimeInGame(currentCountDownSec, MaxSecForCountDown(), true);
        if (currentCountDownSec <= 0) co_return;
        co_await eng::WaitSeconds(1);
    }
}

void GameCtrll::ShowPopupGameOver() {
    if (imgPanelGameOver) {
        // The panel fades in although the game clock is stopped.
        eng::FadeTo(*imgPanelGameOver, 0.8f, 0.28).SetIgnoreTimeScale();
        imgPanelGameOver->GetNode().SetActive(true);
    }
    if (objMaskGamePlay) objMaskGamePlay->SetActive(true);
    if (BridgeController::instance) BridgeController::instance->ShowBannerCollapsible();
}

void GameCtrll::ClosePanelGameOver() {
    GetWorld().time.timeScale = 1;
    if (!imgPanelGameOver) return;
    eng::FadeTo(*imgPanelGameOver, 0.00393f, 0.01);
    imgPanelGameOver->GetNode().SetActive(false);
}

void GameCtrll::_click_ContinueWithADS() {
    if (!BridgeController::instance) return;
    BridgeController::instance->ShowRewarded(
        std::nullopt,
        [this] {
            currentCountDownSec = kSecondsOnContinue;
            if (screens.onDisplayCountDownTimeInGame)
                screens.onDisplayCountDownTimeInGame(kSecondsOnContinue, currentMaxSecForSizeMap, false);
            StopRoutine(countDownRoutine);
            countDownRoutine = StartRoutine(RunCountDownTimer(false));
            ClosePanelGameOver();
            if (objMaskGamePlay) objMaskGamePlay->SetActive(false);
        },
        nullptr);
}

void GameCtrll::_click_Replay() {
    ClosePanelGameOver();
    isRefresh = true;
    InitLevel(currentLevelInfo);
    if (objMaskGamePlay) objMaskGamePlay->SetActive(false);
}

void GameCtrll::_click_BackToMenu() {
    StopRoutine(timerRoutine);
    StopRoutine(countDownRoutine);
    ClosePanelGameOver();
    if (screens.onBackToMenu) screens.onBackToMenu();
    if (objMaskGamePlay) objMaskGamePlay->SetActive(false);
}
