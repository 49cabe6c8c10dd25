// HomeCtrll.h: the screen flow of the game scene: which screen and panel shows, the input flags that go with
// it, the play interface's displays, the win panel, the settings and the home screen's buttons.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {
class Button;
class Node;
class ParticleEffect;
class UiImage;
class UiText;
}  // namespace eng

class HomeCtrll : public eng::Component {
public:
    static inline HomeCtrll* instance = nullptr;  // the first one created

    // Supplied by the scene.
    eng::Node* objUI_Home = nullptr;
    eng::Node* objUI_Setting = nullptr;
    eng::Node* objUI_MenuClassic = nullptr;
    eng::Node* objUI_MenuPicture = nullptr;
    eng::Node* objGamePlay = nullptr;
    eng::Node* objUI_GamePlay = nullptr;
    eng::Node* objUI_Win = nullptr;
    eng::Node* objUI_CameraOrStore = nullptr;
    eng::UiText* textPhotoMessage = nullptr;   // the photo panel's word on why no photo puzzle came of a pick
    eng::ParticleEffect* effectWin = nullptr;  // its child effects play and stop with it
    eng::UiText* textLevelClassicHome = nullptr;
    eng::UiText* textLevelPictureHome = nullptr;
    eng::UiText* textTimeInGame = nullptr;
    eng::UiText* textBestTimeInGame = nullptr;
    eng::UiText* textColRowInGame = nullptr;
    eng::Node* objCountDownTime = nullptr;
    eng::UiText* textCountDownTimeInGame = nullptr;
    eng::UiImage* processCountDownTime = nullptr;  // a filled image: its fill amount is the time left
    // The bar's colours while more than 68 % of the time is left, more than 28 %, and less.
    eng::Color colorCountDownHigh{0, 1, 0, 1};
    eng::Color colorCountDownMid{1, 235 / 255.0f, 4 / 255.0f, 1};
    eng::Color colorCountDownLow{1, 0, 0, 1};
    eng::Node* trsfKhungInfo = nullptr;         // Khung: frame; the time, best, moves and size frame
    eng::Button* ButtonRefreshLevel = nullptr;  // the shuffle makes it clickable again
    std::vector<eng::UiImage*> UI_Win;
    eng::UiImage* parentUI_Win = nullptr;
    eng::UiText* textTitleWin = nullptr;
    eng::UiText* testNextLevel = nullptr;
    eng::UiText* textTimeWin = nullptr;
    eng::UiText* textBestTimeWin = nullptr;
    eng::UiText* textCamOrStore = nullptr;
    std::vector<eng::UiText*> textWinCaptions;  // the names over the win panel's times, faded with them
    eng::Node* objBaseNextLevel = nullptr;
    eng::Node* objNextLevelCamOrStore = nullptr;
    eng::Node* objOnSounds = nullptr;
    eng::Node* objOffSounds = nullptr;
    eng::Node* objOnMusic = nullptr;
    eng::Node* objOffMusic = nullptr;
    eng::Node* objOnVibration = nullptr;
    eng::Node* objOffVibration = nullptr;
    eng::Node* trsfSettingTable = nullptr;
    eng::Node* objUI_Quit = nullptr;  // asks before the game quits, over the home screen

    std::string strLevel = "Level: ";
    std::string keySetVibration = "Vibration";  // 1 on, 0 off, absent on

    void Awake() override;
    void Start() override;
    // The back key (HomeBack.cpp).
    void Update() override;
    void OnDestroy() override;

    // Screens (HomeCtrll.cpp). Each hides the screens it names, then shows its own; false only hides its own.
    void ActiveUI_Home(bool isActive);
    void ActiveUI_Setting(bool isActive);
    void ActiveUI_MenuClassic(bool isActive);
    void ActiveUI_MenuPicture(bool isActive);
    void ActiveUI_GamePlay(bool isActive);
    void ActiveUI_GamePlayDesign();
    void ActiveCountDownTime(bool isActive);
    // The win panel and its effect (HomeWinPanel.cpp).
    void ActiveUI_Win(bool isActive);
    void ActiveEffectWin(bool isActive);

    // Displays (HomeDisplays.cpp).
    void DisplayLevelClassicHome();
    void DisplayLevelPictureHome();
    // Minutes within the hour and seconds, two digits each: 125 and 3725 both give "02:05".
    static std::string ConverIntToStringTime(int sec);
    void DisplayTimeInGame(int sec);
    void DisplayBestTimeInGame(int sec);
    void DisplayColRowInGame(int col, int row);
    // At 0 seconds the game clock stops and the game-over panel opens.
    void DisplayCountDownTimeInGame(int sec, int maxSec, bool isSmooth);
    void DisplayInfoWin(int sec, int timeBest);
    void DisplayPhotoMessage(const std::string& message);
    void DisplayStatusSounds(bool isMute);
    void DisplayStatusMusic(bool isMute);
    void DisplayStatusVibration(bool isAllowVibration);
    void ShowCrossBannerInSetting();
    // 28 ms at full strength, unless the vibration setting is 0.
    void _PlayVibration();
    bool IsVibrationOn() const;

    // Buttons (HomeHandlers.cpp).
    void _click_BackHome();
    void _click_Stage();
    void _click_Camera();
    void _click_Classic();
    void _click_Picture();
    void _click_MoreGame();
    void _click_Setting();
    void _click_SetSounds();
    void _click_SetMusic();
    void _click_SetVibration();
    void _click_CloseSetting();
    void _click_RateGame();
    void _click_ShareGame();
    void _click_Youtube();
    void _click_RefreshLevel();
    void _click_SkipLevel();
    void _click_NextLevel();
    // The back key, as a phone's back button: it presses the topmost back button in view (a panel's close, a
    // screen's way back); on the home screen, where there is none, it asks before quitting (HomeBack.cpp).
    void _click_Back();
    void _click_Quit();
    void _click_CloseQuit();

private:
    // The click sound, then the vibration.
    void Feedback();
    void KillWinFades();
};
