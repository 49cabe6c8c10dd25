// InputQueue.cpp: queueing input and handing it to the engine a frame's share at a time.
#include "engine/InputQueue.h"

namespace eng {

void InputQueue::PressAt(Vec2 screen) {
    if (pointerHeld) ReleaseAt(lastPosition);  // a second press without a release ends the first
    queue.push_back({Event::Kind::Press, screen});
    pointerHeld = true;
    lastPosition = screen;
}

void InputQueue::ReleaseAt(Vec2 screen) {
    // Together with the forced release in PressAt, this keeps presses and releases strictly
    // alternating in the queue.
    if (!pointerHeld) return;
    queue.push_back({Event::Kind::Release, screen});
    pointerHeld = false;
    lastPosition = screen;
}

void InputQueue::MoveTo(Vec2 screen) {
    queue.push_back({Event::Kind::Move, screen});
    lastPosition = screen;
}

void InputQueue::KeyDown(Key key) {
    if (!keysHeld.insert(key).second) return;  // the window system repeats a held key
    queue.push_back({Event::Kind::KeyDown, {}, key});
}

void InputQueue::KeyUp(Key key) {
    if (!keysHeld.erase(key)) return;
    queue.push_back({Event::Kind::KeyUp, {}, key});
}

void InputQueue::ReleaseAll() {
    ReleaseAt(lastPosition);
    // Iterates over a copy, because KeyUp erases from keysHeld and would invalidate the iterator.
    // The releases are only queued here and reach the input through Apply.
    for (Key key : std::set<Key>(keysHeld)) KeyUp(key);
}

// Hands over events in order until one would change the pointer button, or the same key, a second
// time in this call. A queued press, move and release thus take two calls: press and move first,
// then the release. Otherwise a quick tap could begin and end within one frame.
void InputQueue::Apply(Input& input) {
    bool pointerChanged = false;
    std::set<Key> keysChanged;
    while (!queue.empty()) {
        const Event& e = queue.front();
        bool transition = e.kind == Event::Kind::Press || e.kind == Event::Kind::Release;
        bool keyEvent = e.kind == Event::Kind::KeyDown || e.kind == Event::Kind::KeyUp;
        // Stops rather than skips, so everything behind the blocked event waits too and the order
        // is kept. Different keys do not block each other: A down, B down, A up gives both presses
        // now and A's release on the next call.
        if ((transition && pointerChanged) || (keyEvent && keysChanged.count(e.key))) break;
        switch (e.kind) {
            case Event::Kind::Press:
                input.PressPointer(e.position);
                break;
            case Event::Kind::Release:
                input.ReleasePointer(e.position);
                break;
            case Event::Kind::Move:
                input.MovePointer(e.position);
                break;
            case Event::Kind::KeyDown:
                input.PressKey(e.key);
                break;
            case Event::Kind::KeyUp:
                input.ReleaseKey(e.key);
                break;
        }
        pointerChanged = pointerChanged || transition;
        if (keyEvent) keysChanged.insert(e.key);
        // Popping comes last because e refers to the front element.
        queue.pop_front();
    }
    // Wheel steps bypass the queue: the whole sum goes out in this call, even when events are left
    // waiting.
    if (wheel != 0) {
        input.ScrollWheel(wheel);
        wheel = 0;
    }
}

}  // namespace eng
