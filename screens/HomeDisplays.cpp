// HomeDisplays.cpp: what the home screen, the play interface, the win panel and the settings panel show.
#include <cstdio>

#include "board/GameCtrll.h"
#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "engine/UiGraphics.h"
#include "engine/UiTweens.h"
#include "engine/World.h"
#include "progress/GameManager.h"
#include "screens/HomeCtrll.h"
#include "services/CrossPromotionCatalog.h"
#include "services/CrossPromotionManager.h"
#include "sound_clock/Vibration.h"

namespace {

// Writes game figures into the scene's labels and switches the on and off marks of the settings.
// The labels go through SetText, which passes over one the scene did not supply, and times are
// first turned into text by ConverIntToStringTime. The count-down does more than display: it also
// animates the bar and, at zero, ends the game.
void SetText(eng::UiText* text, const std::string& value) {
    if (text) text->text = value;
}

constexpr int kVibrationMilliseconds = 28;

}  // namespace

void HomeCtrll::DisplayLevelClassicHome() {
    // Without a GameManager the label keeps the text it had.
    if (GameManager::instance)
        SetText(textLevelClassicHome, strLevel + std::to_string(GameManager::instance->GetLevelClassic()));
}

void HomeCtrll::DisplayLevelPictureHome() {
    if (GameManager::instance)
        SetText(textLevelPictureHome, strLevel + std::to_string(GameManager::instance->GetLevelPicture()));
}

std::string HomeCtrll::ConverIntToStringTime(int sec) {
    // A negative count (a damaged stored board) shows as zero rather than as a minus sign in the clock.
    if (sec < 0) sec = 0;
    // The remainders keep both numbers to two digits, so five characters and the closing null fit.
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", (sec / 60) % 60, sec % 60);
    return text;
}

void HomeCtrll::DisplayTimeInGame(int sec) { SetText(textTimeInGame, ConverIntToStringTime(sec)); }

void HomeCtrll::DisplayBestTimeInGame(int sec) { SetText(textBestTimeInGame, ConverIntToStringTime(sec)); }

void HomeCtrll::DisplayColRowInGame(int col, int row) {
    SetText(textColRowInGame, std::to_string(col) + " x " + std::to_string(row));
}

void HomeCtrll::DisplayCountDownTimeInGame(int sec, int maxSec, bool isSmooth) {
    SetText(textCountDownTimeInGame, ConverIntToStringTime(sec));
    // A board without a count-down length would divide by zero: the bar then stays as it is.
    if (processCountDownTime && maxSec > 0) {
        // A smooth step aims one second ahead and takes one second to get there, so the bar glides
        // instead of jumping: 60 of 100 heads for 0.59, which picks the middle colour. Otherwise
        // it goes almost at once to the exact share.
        const float ratio = static_cast<float>(isSmooth ? sec - 1 : sec) / static_cast<float>(maxSec);
        const double duration = isSmooth ? 1 : 0.01;
        // Ends the previous step's tweens on the bar, which would otherwise compete with the two
        // started below.
        GetWorld().tweens.Kill(processCountDownTime);
        eng::FillTo(*processCountDownTime, ratio, duration).SetEase(eng::Ease::OutSine);
        const eng::Color color = ratio > 0.68f   ? colorCountDownHigh
                                 : ratio > 0.28f ? colorCountDownMid
                                                 : colorCountDownLow;
        eng::ColorTo(*processCountDownTime, color, duration).SetEase(eng::Ease::OutSine);
    }
    // Kept outside the bar's check, so the game also ends where there is no bar or no count-down
    // length.
    if (sec == 0) {
        GetWorld().time.timeScale = 0;
        if (GameCtrll::instance) GameCtrll::instance->ShowPopupGameOver();
    }
}

void HomeCtrll::DisplayInfoWin(int sec, int timeBest) {
    SetText(textTimeWin, ConverIntToStringTime(sec));
    SetText(textBestTimeWin, ConverIntToStringTime(timeBest));
    // The top bar's best follows the record just made, as it will when the level is played again.
    SetText(textBestTimeInGame, ConverIntToStringTime(timeBest));
}

// Exactly one of the two marks is left active, whichever was showing before.
void HomeCtrll::DisplayStatusSounds(bool isMute) {
    if (objOffSounds) objOffSounds->SetActive(isMute);
    if (objOnSounds) objOnSounds->SetActive(!isMute);
}

void HomeCtrll::DisplayPhotoMessage(const std::string& message) { SetText(textPhotoMessage, message); }

void HomeCtrll::DisplayStatusMusic(bool isMute) {
    if (objOffMusic) objOffMusic->SetActive(isMute);
    if (objOnMusic) objOnMusic->SetActive(!isMute);
}

// The flag means allowed, the reverse of the mute flags taken by the sound and music displays.
void HomeCtrll::DisplayStatusVibration(bool isAllowVibration) {
    if (objOnVibration) objOnVibration->SetActive(isAllowVibration);
    if (objOffVibration) objOffVibration->SetActive(!isAllowVibration);
}

void HomeCtrll::ShowCrossBannerInSetting() {
    CrossPromotionCatalog* catalog = CrossPromotionCatalog::instance;
    // With the banner turned off the settings table stays where it is, as it moves only to go with
    // the banner.
    if (!catalog || !catalog->EnableBannerOnSetting) return;
    // Axis 1 is the vertical one; the target is a fixed position, so opening the settings again
    // does not shift the table further.
    if (trsfSettingTable) GetWorld().tweens.MoveLocalAxis(*trsfSettingTable, 1, 115, 0.28);
    if (CrossPromotionManager::instance) CrossPromotionManager::instance->_ShowBannerInSettings();
}

// A key never stored reads as 1, so vibration is on until the player turns it off.
bool HomeCtrll::IsVibrationOn() const { return GetWorld().store.GetInt(keySetVibration, 1) != 0; }

void HomeCtrll::_PlayVibration() {
    if (IsVibrationOn()) Vibration::Vibrate(kVibrationMilliseconds, -1, false);
}
