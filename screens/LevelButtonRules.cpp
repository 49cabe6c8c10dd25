// LevelButtonRules.cpp: size texts, states and the way a level button opens its level.
#include "screens/LevelButtonRules.h"

#include "board/GameCtrll.h"
#include "engine/Node.h"
#include "screens/HomeCtrll.h"
#include "services/BridgeController.h"
#include "sound_clock/SoundMusicController.h"

// Holds the rules level buttons share: the size text, which state group is visible, and what a tap
// does. PlayLevel picks the advertisement by the lock state and passes on, through its callback,
// whether the level was locked; OpenLevel takes that same flag and sets up the game.
std::string SizeTextLocked(int col, int row) { return std::to_string(col) + " x " + std::to_string(row); }

std::string SizeTextPlay(int col, int row) { return std::to_string(col) + " X " + std::to_string(row); }

LevelButtonState StateOf(bool isUnlock, bool isDone) {
    if (isDone) return LevelButtonState::Done;
    return isUnlock ? LevelButtonState::Playable : LevelButtonState::Locked;
}

// Each group is set on or off, so one left visible by an earlier state is hidden again; absent
// groups are skipped.
void ShowOnlyGroup(LevelButtonState state, eng::Node* locked, eng::Node* playable, eng::Node* done) {
    if (locked) locked->SetActive(state == LevelButtonState::Locked);
    if (playable) playable->SetActive(state == LevelButtonState::Playable);
    if (done) done->SetActive(state == LevelButtonState::Done);
}

void PlayLevel(bool isUnlock, bool isSound, std::function<void(bool wasLocked)> open) {
    if (isSound) {
        if (SoundMusicController::instance) SoundMusicController::instance->PlaySound_Click();
        if (HomeCtrll::instance) HomeCtrll::instance->_PlayVibration();
    }
    BridgeController* bridge = BridgeController::instance;
    // Without a bridge the tap ends here, after its sound and vibration, and the level stays
    // closed.
    if (!bridge) return;
    // The lambdas copy `open`, so it outlives this call while the advertisement runs. It must not
    // be empty: calling an empty std::function throws.
    if (isUnlock)
        bridge->ShowInterstitial([open] { open(false); });
    else
        bridge->ShowRewarded(
            std::nullopt, [open] { open(true); }, nullptr);
}

void OpenLevel(int level, const LevelInfo& levelInfo, bool wasLocked) {
    if (HomeCtrll::instance) HomeCtrll::instance->ActiveUI_GamePlay(true);
    if (GameCtrll* game = GameCtrll::instance) {
        game->SetCurrentLevel(level);
        game->InitLevel(levelInfo);
    }
    if (wasLocked && BridgeController::instance) BridgeController::instance->LogEvent(BigQuery_Event::unlock_level);
}
