// TutorialCtrll.h: the first-run tutorial: three guided presses that solve the fixed first board, each shown
// by a card and a pointing hand over a darkened screen.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace eng {
class Button;
class Node;
class SpriteRenderer;
}  // namespace eng

class TutorialCtrll : public eng::Component {
public:
    static inline TutorialCtrll* instance = nullptr;  // the last one created; an older one is destroyed

    static constexpr int kSteps = 3;
    static constexpr double kShowDelay = 0.88;
    static constexpr double kFade = 0.28;
    static constexpr float kBlackAlpha = 0.8f;

    std::string keyTut = "Tutorial";  // the number of steps done, 0 to 3
    bool isDoneTut = false;
    // Supplied by the scene.
    eng::Node* objTut = nullptr;  // children 0, 1 and 2 are the cards of the steps
    eng::Node* objMaskUI = nullptr;
    eng::SpriteRenderer* black = nullptr;
    std::vector<eng::SpriteRenderer*> hands;  // one per step
    // The play screen's buttons: the tutorial's mask keeps them from the player, and they show it, disabled.
    std::vector<eng::Button*> buttonsAside;
    int indexTut = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowTut();
    // True while the tutorial shows and is not done.
    bool IsShowing() const;
    // The play screen's buttons follow: disabled while it shows, themselves again once it is over.
    void Update() override;
    // A step's press: slides the tile of tile index `index`, then the next step comes into view.
    void click_Num(int index);

private:
    bool isButtonsAsideDisabled = false;
    void ChangeStep();
    eng::Node* Card(int step) const;
};
