// Input.cpp: bookkeeping of presses and releases between frames.
#include "engine/Input.h"

namespace eng {

void Input::PressPointer(Vec2 screenPosition) {
    pointerPosition = screenPosition;
    pointerPressed = true;
    pointerHeld = true;
}

void Input::ReleasePointer(Vec2 screenPosition) {
    pointerPosition = screenPosition;
    pointerReleased = true;
    pointerHeld = false;
}

void Input::PressKey(Key key) {
    if (keysHeld.insert(key).second) keysDown.insert(key);
}

void Input::ReleaseKey(Key key) {
    if (keysHeld.erase(key)) keysUp.insert(key);
}

void Input::EndFrame() {
    pointerPressed = pointerReleased = false;
    wheel = 0;
    keysDown.clear();
    keysUp.clear();
    for (auto& touch : touches)
        if (touch.phase == Touch::Phase::Began || touch.phase == Touch::Phase::Moved)
            touch.phase = Touch::Phase::Stationary;
    std::erase_if(touches, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
}

}  // namespace eng
