// GameCtrllFlow.cpp: the ways a level is left or restarted: refresh, next and skipped level, the lost-level report,
// and the board kept when the application pauses or closes.
#include <functional>
#include <string>

#include "board/GameCtrll.h"
#include "board/TouchCtrll.h"
#include "progress/GameManager.h"
#include "services/BridgeController.h"

// Handles the ways out of a level and keeps an unfinished board. A refresh runs InitLevel again on
// the stored level info. Pause, focus loss and quit all end in StoreBoardInPlay, which hands the
// manager a DataSave of the board. NextLevel goes straight to ContinueNextLevel, or for a skip
// waits for the rewarded advertisement. ContinueNextLevel marks the level's entry unlocked, then
// saves it with a hook that opens the next level.
void GameCtrll::RefreshLevel() {
    isRefresh = true;
    InitLevel(currentLevelInfo);
}

// Counts as a loss only with at least one move on an unfinished board. Without a bridge the events
// are dropped, but the board is still stored.
void GameCtrll::TrackingLose() {
    if (move_count <= 0 || isComplete) return;
    if (BridgeController* bridge = BridgeController::instance) {
        bridge->SetUserProperty(BigQuery_Property::move_count, std::to_string(move_count));
        bridge->LogEvent(BigQuery_Event::lose);
    }
    // Must run before move_count is cleared: StoreBoardInPlay writes nothing at zero moves.
    StoreBoardInPlay();
    move_count = 0;
}

void GameCtrll::StoreBoardInPlay() {
    GameManager* manager = GameManager::instance;
    const bool isPhoto = TouchCtrll::instance && TouchCtrll::instance->isStoreMode;
    // An untouched, finished or photo board leaves the stored record as it was.
    if (move_count <= 0 || isComplete || isPhoto || !manager) return;
    const bool isClassic = TouchCtrll::instance && TouchCtrll::instance->isClassicMode;
    DataSave record;
    record.isSave = true;
    record.level = currentLevel;
    record.currentTime = currentSec;
    record.timeCountDown = currentCountDownSec;
    record.pathMoves = pathMoves;
    // Focus lost, pause and close come one after another: the same board is written once.
    if (const DataSave* stored = manager->LoadLevel(isClassic, currentLevel); stored && *stored == record) return;
    manager->SaveGame(isClassic, std::move(record));
}

void GameCtrll::OnApplicationPause(bool paused) {
    if (paused) StoreBoardInPlay();
}

void GameCtrll::OnApplicationFocus(bool focused) {
    if (!focused) StoreBoardInPlay();
}

void GameCtrll::OnApplicationQuit() { StoreBoardInPlay(); }

void GameCtrll::NextLevel(bool isSkip) {
    if (!isSkip) {
        ContinueNextLevel(false);
        return;
    }
    // A skip does nothing on a finished level, or without the bridge that shows the advertisement.
    if (isComplete || !BridgeController::instance) return;
    BridgeController::instance->ShowRewarded(
        std::nullopt,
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
    // A skip passes -1 in place of the level number.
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
    // Without a manager or an entry for this level nothing is saved and openNext is dropped, so
    // the player goes back to the menu.
    if (!isFound && screens.onBackToMenu) screens.onBackToMenu();
    if (isSkip && BridgeController::instance) BridgeController::instance->LogEvent(BigQuery_Event::skip_level);
}
