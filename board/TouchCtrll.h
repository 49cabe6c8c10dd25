// TouchCtrll.h: the mode flags of play and the menus, and the horizontal swipe that turns a menu page.
#pragma once

#include <functional>

#include "engine/Component.h"

class TouchCtrll : public eng::Component {
public:
    static inline TouchCtrll* instance = nullptr;  // the first one created

    bool isCheckLeftRight = false;
    bool isClassicMode = false;
    bool isStoreMode = false;  // a photo puzzle: a photo of the player's own, not a level
    float xStart = 0;
    float xFinish = 0;
    float distanceOK = 0;  // the scene's minimum travel for a swipe, in screen pixels
    // The scene's: a swipe turns a page of the mode's menu; true to the right means the finger moved left.
    std::function<void(bool isClassic, bool isRight)> onSwipe;

    void Awake() override;
    void OnDestroy() override;

    void SetUp(bool isAllowCheckDirect, bool isClassic);
    bool isCurrentClassicMode() const { return isClassicMode; }
    bool isCurrentStoreMode() const { return isStoreMode; }
    void isCurrentStoreMode(bool value) { isStoreMode = value; }

    // Presses and releases on the node's area (its collider).
    void OnMouseDown() override;
    void OnMouseUp() override;

    // Whether a release at xFinish after a press at xStart is a swipe; true to the right means the finger
    // moved left.
    bool IsSwipe() const;
};
