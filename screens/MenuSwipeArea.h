// MenuSwipeArea.h: makes a level menu's whole screen the swipe area of TouchCtrll while the menu shows.
#pragma once

#include "board/TouchCtrll.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/UiTree.h"
#include "engine/World.h"

// The menu's buttons and its scrolling list take the pointer's presses and drags for themselves, so the swipe
// is read from the pointer directly: a press on the menu starts it, the release of that same press ends it. A
// press that the menu did not take itself (one that opened the menu, or one on an advertisement over it) ends
// no swipe, so that the page never turns under a press that was meant for something else.
class MenuSwipeArea : public eng::Component {
public:
    void Update() override {
        TouchCtrll* touch = TouchCtrll::instance;
        const eng::Input& input = GetWorld().input;
        if (!touch) return;
        if (input.PointerPressedThisFrame()) {
            const eng::Node* hit = eng::RaycastUi(GetWorld(), input.PointerPosition());
            isPressOnMenu = hit && (hit == &GetNode() || hit->IsDescendantOf(&GetNode()));
            if (isPressOnMenu) touch->OnMouseDown();
        }
        if (input.PointerReleasedThisFrame() && isPressOnMenu) {
            isPressOnMenu = false;
            touch->OnMouseUp();
        }
    }
    // A press whose release comes after the menu has gone (it opened a level) is over for the menu.
    void OnDisable() override { isPressOnMenu = false; }

private:
    bool isPressOnMenu = false;
};
