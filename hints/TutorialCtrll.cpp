// TutorialCtrll.cpp: the tutorial's stored step, read once at start.
#include "hints/TutorialCtrll.h"

#include "engine/KeyValueStore.h"
#include "engine/World.h"

void TutorialCtrll::Start() {
    eng::KeyValueStore& store = GetWorld().store;
    if (store.GetInt("Tutorial", 0) > 2) {
        isDoneTut = true;
        return;
    }
    // An interrupted tutorial starts again from its first step.
    store.SetInt("Tutorial", 0);
    isDoneTut = false;
}
