// MenuSwipeArea.h: makes a level menu's whole screen the swipe area of TouchCtrll while the menu shows.
#pragma once

#include "board/TouchCtrll.h"
#include "engine/Component.h"
#include "engine/World.h"

// The menu's buttons and its scrolling list take the pointer's presses and drags for themselves, so the swipe
// is read from the pointer directly: a press anywhere on the menu starts it, the release ends it.
class MenuSwipeArea : public eng::Component {
public:
    void Update() override {
        TouchCtrll* touch = TouchCtrll::instance;
        const eng::Input& input = GetWorld().input;
        if (!touch) return;
        if (input.PointerPressedThisFrame()) touch->OnMouseDown();
        if (input.PointerReleasedThisFrame()) touch->OnMouseUp();
    }
};
