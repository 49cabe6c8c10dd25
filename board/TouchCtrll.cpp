// TouchCtrll.cpp: the swipe over the menu area and the mode flags.
#include "board/TouchCtrll.h"

#include <cmath>

#include "engine/World.h"

// Keeps the shared mode flags and turns a press and a release far enough apart into a page swipe;
// the first object to wake becomes the instance, and only that one clears it.
void TouchCtrll::Awake() {
    if (!instance) instance = this;
}

void TouchCtrll::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void TouchCtrll::SetUp(bool isAllowCheckDirect, bool isClassic) {
    isClassicMode = isClassic;
    isCheckLeftRight = isAllowCheckDirect;
}

void TouchCtrll::OnMouseDown() {
    if (isCheckLeftRight) xStart = GetWorld().input.PointerPosition().x;
}

// Strictly more: a travel of exactly distanceOK is no swipe.
bool TouchCtrll::IsSwipe() const { return std::fabs(xStart - xFinish) > distanceOK; }

void TouchCtrll::OnMouseUp() {
    if (!isCheckLeftRight) return;
    xFinish = GetWorld().input.PointerPosition().x;
    if (!IsSwipe()) return;
    if (onSwipe) onSwipe(isClassicMode, xFinish < xStart);
}
