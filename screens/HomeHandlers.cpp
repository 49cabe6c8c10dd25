// HomeHandlers.cpp: the buttons of the home screen, the settings panel, the play interface and the win panel.
// Every step that leaves a level goes through an interstitial advertisement; the rest of the step runs when it
// closes, at once when none is shown.
#include "board/GameCtrll.h"
#include "board/TouchCtrll.h"
#include "engine/Button.h"
#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "screens/HomeCtrll.h"
#include "screens/MenuClassic.h"
#include "screens/MenuPicture.h"
#include "services/BridgeController.h"
#include "sound_clock/SoundMusicController.h"
#include "sound_clock/Vibration.h"

namespace {

bool IsStoreMode() { return TouchCtrll::instance && TouchCtrll::instance->isStoreMode; }

void StopHintAndTrackLose() {
    if (GameCtrll* game = GameCtrll::instance) {
        game->StopHintRow();
        game->TrackingLose();
    }
}

void PlayClick() {
    if (SoundMusicController::instance) SoundMusicController::instance->PlaySound_Click();
}

}  // namespace

void HomeCtrll::Feedback() {
    PlayClick();
    _PlayVibration();
}

void HomeCtrll::_click_BackHome() {
    Feedback();
    if (!BridgeController::instance) return;
    BridgeController::instance->ShowInterstitial([this] {
        // Left from the win panel, the win's effect must not burst on over the next level.
        ActiveEffectWin(false);
        StopHintAndTrackLose();
        ActiveUI_Home(true);
        if (BridgeController::instance) BridgeController::instance->ShowBannerCollapsible();
    });
}

void HomeCtrll::_click_Stage() {
    Feedback();
    if (!BridgeController::instance) return;
    BridgeController::instance->ShowInterstitial([this] {
        ActiveEffectWin(false);
        if (IsStoreMode())
            ActiveUI_Home(true);
        else if (TouchCtrll::instance && TouchCtrll::instance->isClassicMode)
            ActiveUI_MenuClassic(true);
        else
            ActiveUI_MenuPicture(true);
        StopHintAndTrackLose();
    });
}

void HomeCtrll::_click_Camera() {
    if (objUI_CameraOrStore) objUI_CameraOrStore->SetActive(true);
    DisplayPhotoMessage("");
    // From a photo puzzle's win ("New photo"), the panel takes the place of the play screen and its win panel.
    if (objUI_Win && objUI_Win->ActiveSelf()) ActiveUI_Win(false);
    if (objUI_GamePlay) objUI_GamePlay->SetActive(false);
    if (objGamePlay) objGamePlay->SetActive(false);
    ActiveEffectWin(false);
    if (BridgeController::instance) BridgeController::instance->ShowBannerCollapsible();
}

// The classic menu opens on the page the player left it on: its pages are the levels' difficulty, and the
// player comes back to the one they are working through.
void HomeCtrll::_click_Classic() {
    ActiveUI_MenuClassic(true);
    _PlayVibration();
    if (MenuClassic::instance) MenuClassic::instance->_click_Tab(MenuClassic::instance->currentIndexTab);
    if (TouchCtrll* touch = TouchCtrll::instance) touch->isCheckLeftRight = touch->isClassicMode = true;
}

void HomeCtrll::_click_Picture() {
    ActiveUI_MenuPicture(true);
    _PlayVibration();
    if (MenuPicture::instance) MenuPicture::instance->_click_Tab(0);
    if (TouchCtrll* touch = TouchCtrll::instance) touch->isCheckLeftRight = touch->isClassicMode = false;
}

void HomeCtrll::_click_MoreGame() {
    Feedback();
    if (BridgeController::instance) BridgeController::instance->Moregames();
}

void HomeCtrll::_click_Setting() {
    Feedback();
    const bool isMuteSounds = SoundMusicController::instance && SoundMusicController::instance->isStatusMuteSound();
    DisplayStatusSounds(isMuteSounds);
    DisplayStatusMusic(SoundMusicController::instance && SoundMusicController::instance->isStatusMuteMusic());
    DisplayStatusVibration(IsVibrationOn());
    ShowCrossBannerInSetting();
    ActiveUI_Setting(true);
}

void HomeCtrll::_click_SetSounds() {
    Feedback();
    SoundMusicController* sound = SoundMusicController::instance;
    if (!sound) return;
    // Shows the state after the change that follows.
    DisplayStatusSounds(!sound->isStatusMuteSound());
    sound->SetMuteSounds();
}

void HomeCtrll::_click_SetMusic() {
    SoundMusicController* sound = SoundMusicController::instance;
    // The music's own toggle plays the click, except on its very first call: one click a press either way.
    if (!sound || sound->isFirst) PlayClick();
    _PlayVibration();
    if (!sound) return;
    DisplayStatusMusic(!sound->isStatusMuteMusic());
    sound->SetMuteMusic(true);
}

void HomeCtrll::_click_SetVibration() {
    PlayClick();
    // This one vibration tells the player what the setting is about, whatever it is now.
    Vibration::Vibrate(28, -1, false);
    const int value = IsVibrationOn() ? 0 : 1;
    GetWorld().store.SetInt(keySetVibration, value);
    DisplayStatusVibration(value != 0);
    _PlayVibration();
}

void HomeCtrll::_click_CloseSetting() {
    Feedback();
    ActiveUI_Setting(false);
}

void HomeCtrll::_click_RateGame() {
    Feedback();
    if (BridgeController::instance) BridgeController::instance->RateGame();
}

void HomeCtrll::_click_ShareGame() {
    Feedback();
    if (BridgeController::instance) BridgeController::instance->ShareGame();
}

void HomeCtrll::_click_Youtube() {
    Feedback();
    if (BridgeController::instance) BridgeController::instance->ShowYoutube();
}

void HomeCtrll::_click_RefreshLevel() {
    Feedback();
    if (ButtonRefreshLevel) ButtonRefreshLevel->SetInteractable(false);
    if (!BridgeController::instance) return;
    BridgeController::instance->ShowInterstitial([] {
        StopHintAndTrackLose();
        if (GameCtrll::instance) GameCtrll::instance->RefreshLevel();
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
    if (IsStoreMode()) {
        _click_Camera();
        return;
    }
    Feedback();
    if (!BridgeController::instance) return;
    BridgeController::instance->ShowInterstitial([this] {
        ActiveEffectWin(false);
        if (GameCtrll::instance) GameCtrll::instance->NextLevel(false);
    });
}
