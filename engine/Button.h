// Button.h: a pressable UI element that raises its click listeners.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace eng {

class UiImage;

// A click is a press and a release over the same button; a drag that a scroll view above takes
// over cancels it. A button that is not interactable takes the press (it still blocks what lies
// beneath) but does not click, and its target image shows it dimmed.
class Button : public Component {
public:
    Event onClick;

    // The back key (a phone's back button, Escape) presses the topmost back button in view: a panel's close, a
    // screen's way back.
    bool isBack = false;

    Color normalTint{1, 1, 1, 1};
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    // The image that shows the button's state; it must live as long as the button (on its node or
    // below). None leaves every image as it is.
    void SetTargetImage(UiImage* image);
    bool IsHeld() const { return held; }

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowState();

    bool interactable = true;
    bool held = false;
    UiImage* targetImage = nullptr;
};

}  // namespace eng
