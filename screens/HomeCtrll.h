// HomeCtrll.h: the screen flow of the game scene: which screen and panel shows, the input flags that go with
// it, the play interface's displays, the win panel, the settings and the home screen's buttons.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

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
    eng::ParticleEffect* effectWin = nullptr;  // its child effects play and stop with it
    eng::UiText* textLevelClassicHome = nullptr;
    eng::UiText* textLevelPictureHome = nullptr;
    eng::UiText* textTimeInGame = nullptr;
    eng::UiText* textBestTimeInGame = nullptr;
    eng::UiText* textColRowInGame = nullptr;
    eng::Node* objCountDownTime = nullptr;
    eng::UiText* textCountDownTimeInGame = nullptr;
    eng::UiImage* processCountDownTime = nullptr;  // a filled image: its fill amount is the time left
    eng::Node* trsfKhungInfo = nullptr;            // Khung: frame; the time, best and size frame
    eng::Button* ButtonRefreshLevel = nullptr;  // the shuffle makes it clickable again
    std::vector<eng::UiImage*> UI_Win;
    eng::UiImage* parentUI_Win = nullptr;
    eng::UiText* textTitleWin = nullptr;
    eng::UiText* testNextLevel = nullptr;
    eng::UiText* textTimeWin = nullptr;
    eng::UiText* textBestTimeWin = nullptr;
    eng::UiText* textCamOrStore = nullptr;
    eng::Node* objBaseNextLevel = nullptr;
    eng::Node* objNextLevelCamOrStore = nullptr;
    eng::Node* objOnSounds = nullptr;
    eng::Node* objOffSounds = nullptr;
    eng::Node* objOnVibration = nullptr;
    eng::Node* objOffVibration = nullptr;
    eng::Node* trsfSettingTable = nullptr;

    std::string strLevel = "Level: ";
    std::string keySetVibration = "Vibration";  // 1 on, 0 off, absent on

    void Awake() override;
    void Start() override;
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
    void DisplayStatusSounds(bool isMute);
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
    void _click_SetVibration();
    void _click_CloseSetting();
    void _click_RateGame();
    void _click_ShareGame();
    void _click_Youtube();
    void _click_RefreshLevel();
    void _click_SkipLevel();
    void _click_NextLevel();

private:
    // The click sound, then the vibration.
    void Feedback();
    void KillWinFades();
};
