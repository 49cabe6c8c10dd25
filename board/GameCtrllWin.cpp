// GameCtrllWin.cpp: the win sequence: timers stop, the result is stored, the board moves and the win panel opens.
#include <string>

#include "board/CubeCtrll.h"
#include "board/GameCtrll.h"
#include "board/TouchCtrll.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "progress/GameManager.h"
#include "services/BridgeController.h"
#include "services/CrossPromotionManager.h"
#include "sound_clock/SoundMusicController.h"

namespace {

// Turns a solved board into a finished level: the timers stop, the result goes to the player's
// data, and the board is moved and scaled for the win panel. Classic and picture levels keep a
// best time through RecordWin, while a photo puzzle only shows its own time and stores nothing.
// The delay set in the mode's branch holds back the board's move at the end.
template <class Entry>
void RecordWin(Entry& entry, int sec) {
    // Zero means no time yet: a first win in 95 s is taken, then 80 s replaces it and 120 s does
    // not.
    if (entry.bestTime == 0 || entry.bestTime > sec) entry.bestTime = sec;
    entry.isDone = true;
}

}  // namespace

void GameCtrll::Win() {
    eng::Log::Info("Win!!!");
    BridgeController* bridge = BridgeController::instance;
    GameManager* manager = GameManager::instance;
    if (CrossPromotionManager::instance) CrossPromotionManager::instance->_ShowVideoEndGame();
    if (bridge) bridge->ShowBannerCollapsible();

    isComplete = true;
    // From here currentSec stays at the winning time, which the branches below record and show.
    StopRoutine(timerRoutine);
    StopRoutine(countDownRoutine);

    // It holds no moves, so once saved below it makes the next opening of this level start from a
    // shuffle, not from the old history.
    DataSave cleared;
    cleared.level = currentLevel;
    const bool isClassic = TouchCtrll::instance && TouchCtrll::instance->isClassicMode;
    const bool isPhoto = TouchCtrll::instance && TouchCtrll::instance->isStoreMode;
    if (isClassic) {
        delay = 1;
        // Recorded before the save and the display, so that both already count this win.
        RecordWin(currentChildDataClassic, currentSec);
        if (manager) manager->SaveDataPlayerClassic(currentChildDataClassic, currentLevel, nullptr);
        if (screens.onDisplayInfoWin) screens.onDisplayInfoWin(currentSec, currentChildDataClassic.bestTime);
    } else {
        for (int k = 0; k < BoardCount(); ++k) cubeCtrlls[k]->Fade(0, 0.18, 0);
        delay = 2;
        ShowDonePicture();
        if (isPhoto) {
            // A photo puzzle keeps no best time: its own time stands for both.
            if (screens.onDisplayInfoWin) screens.onDisplayInfoWin(currentSec, currentSec);
        } else {
            RecordWin(currentChildDataPicture, currentSec);
            if (manager) manager->SaveDataPlayerPicture(currentChildDataPicture, currentLevel, nullptr);
            if (screens.onDisplayInfoWin) screens.onDisplayInfoWin(currentSec, currentChildDataPicture.bestTime);
        }
        if (currentLevelInfo.pictureSource) WinPicture();
    }
    if (!isPhoto && manager) manager->SaveGame(isClassic, cleared);
    if (SoundMusicController::instance) SoundMusicController::instance->PlaySound_Win();

    eng::TweenManager& tweens = GetWorld().tweens;
    tweens.MoveLocalAxis(*trsfGamePlay, 1, currentInfoScaleLevel.posY_Win * delta, 0.28).SetDelay(delay);
    tweens.ScaleTo(*trsfGamePlay, eng::Vec3::One(currentInfoScaleLevel.scaleWin * delta), 0.28).SetDelay(delay);
    if (screens.onShowWin) screens.onShowWin();
    if (bridge) {
        bridge->SetUserProperty(BigQuery_Property::move_count, std::to_string(move_count));
        bridge->LogEvent(BigQuery_Event::win);
    }
}
