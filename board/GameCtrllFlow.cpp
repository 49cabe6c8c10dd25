// GameCtrllFlow.cpp: the ways a level is left or restarted: refresh, next and skipped level, the lost-level report.
#include <functional>
#include <string>

#include "board/GameCtrll.h"
#include "board/TouchCtrll.h"
#include "progress/GameManager.h"
#include "services/BridgeController.h"

void GameCtrll::RefreshLevel() {
    isRefresh = true;
    InitLevel(currentLevelInfo);
}

void GameCtrll::TrackingLose() {
    if (move_count <= 0 || isComplete) return;
    if (BridgeController* bridge = BridgeController::instance) {
        bridge->SetUserProperty("move_count", std::to_string(move_count));
        bridge->LogEvent("lose");
    }
    const bool isPhoto = TouchCtrll::instance && TouchCtrll::instance->isStoreMode;
    if (!isPhoto && GameManager::instance) {
        DataSave record;
        record.isSave = true;
        record.level = currentLevel;
        record.currentTime = currentSec;
        record.timeCountDown = currentCountDownSec;
        record.pathMoves = pathMoves;
        GameManager::instance->SaveGame(TouchCtrll::instance && TouchCtrll::instance->isClassicMode, record);
    }
    move_count = 0;
}

void GameCtrll::NextLevel(bool isSkip) {
    if (!isSkip) {
        ContinueNextLevel(false);
        return;
    }
    if (isComplete || !BridgeController::instance) return;
    BridgeController::instance->ShowRewarded(
        "",
        [this] {
            ContinueNextLevel(true);
            TrackingLose();
        },
        nullptr);
}

void GameCtrll::ContinueNextLevel(bool isSkip) {
    GameManager* manager = GameManager::instance;
    const bool isClassic = TouchCtrll::instance && TouchCtrll::instance->isClassicMode;
    const int levelNext = currentLevel + 1;
    const int savedLevel = isSkip ? -1 : currentLevel;
    bool isFound = false;
    // The hook itself waits with the store's delay: the play controller may be gone by then.
    auto openNext = [onNextLevel = screens.onNextLevel, isClassic, levelNext, isSkip] {
        if (onNextLevel) onNextLevel(isClassic, levelNext, isSkip);
    };
    if (isClassic) {
        if (ChildDataClassic* entry = manager ? manager->GetChildDataClassic(currentLevel) : nullptr) {
            isFound = true;
            entry->isUnlock = true;
            manager->SaveDataPlayerClassic(*entry, savedLevel, openNext);
        }
    } else if (ChildDataPicture* entry = manager ? manager->GetChildDataPicture(currentLevel) : nullptr) {
        isFound = true;
        entry->isUnlock = true;
        manager->SaveDataPlayerPicture(*entry, savedLevel, openNext);
    }
    if (!isFound && screens.onBackToMenu) screens.onBackToMenu();
    if (isSkip && BridgeController::instance) BridgeController::instance->LogEvent("skip_level");
}
