// HomeCtrll.h: the screen flow's play-side surface: the play interface's displays, the win panel, and the
// handlers that leave, refresh, skip or follow a level. The home screen and settings come with the screens work.
#pragma once

#include <string>

#include "engine/Component.h"

namespace eng {
class Button;
class Node;
class UiImage;
class UiText;
}  // namespace eng

class HomeCtrll : public eng::Component {
public:
    static inline HomeCtrll* instance = nullptr;  // the first one created

    // Supplied by the scene.
    eng::Node* objGamePlay = nullptr;
    eng::Node* objUI_GamePlay = nullptr;
    eng::Node* objUI_Win = nullptr;
    eng::Node* objCountDownTime = nullptr;
    eng::UiText* textTimeInGame = nullptr;
    eng::UiText* textBestTimeInGame = nullptr;
    eng::UiText* textColRowInGame = nullptr;
    eng::UiText* textCountDownTimeInGame = nullptr;
    eng::UiImage* processCountDownTime = nullptr;
    eng::Button* ButtonRefreshLevel = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Minutes within the hour and seconds, two digits each: 125 and 3725 both give "02:05".
    static std::string ConverIntToStringTime(int sec);

    void DisplayTimeInGame(int sec);
    void DisplayBestTimeInGame(int sec);
    void DisplayColRowInGame(int col, int row);
    // At 0 seconds the game clock stops and the game-over panel opens.
    void DisplayCountDownTimeInGame(int sec, int maxSec, bool isSmooth);
    void DisplayInfoWin(int /*sec*/, int /*timeBest*/) {}
    void ActiveCountDownTime(bool isActive);
    void ActiveUI_GamePlay(bool isActive);
    void ActiveUI_Win(bool isActive);
    void ActiveEffectWin(bool /*isActive*/) {}

    void _click_Stage();
    void _click_RefreshLevel();
    void _click_SkipLevel();
    void _click_NextLevel();

private:
    void Feedback();
};
