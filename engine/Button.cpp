// Button.cpp: a button's press, click and shown state.
#include "engine/Button.h"

#include "engine/UiGraphics.h"

namespace eng {

void Button::SetInteractable(bool value) {
    interactable = value;
    ShowState();
}

void Button::SetTargetImage(UiImage* image) {
    targetImage = image;
    ShowState();
}

void Button::OnPointerDown(const PointerEvent&) {
    held = true;
    ShowState();
}

void Button::OnPointerUp(const PointerEvent&) {
    held = false;
    ShowState();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) onClick.Invoke();
}

// A button hidden while held comes back unpressed. The image is left alone on the way out: the
// button may be going with its node, whose children (and the image with them) go first.
void Button::OnDisable() { held = false; }

void Button::OnEnable() { ShowState(); }

void Button::ShowState() {
    if (targetImage) targetImage->tint = !interactable ? disabledTint : held ? pressedTint : normalTint;
}

}  // namespace eng
