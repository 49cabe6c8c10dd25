// InputQueue.h: pointer, key and wheel input waiting for the frames that take it, handed to the engine a frame's
// share at a time; both hosts feed the game through it, so that a press reaches the game the same way from a
// window, a replayed script or the headless host.
#pragma once

#include <deque>
#include <set>

#include "engine/Input.h"
#include "engine/Math.h"

namespace eng {

// Each frame takes the waiting events up to the second change of the pointer (or of one key): a click whose
// press and release come between two frames is then a press on one frame and a release on the next, at their
// own positions, as on a phone. A press is handed over before the frame that follows it, so that a move starts
// on the frame of the press.
class InputQueue {
public:
    // In screen pixels (origin bottom left).
    void PressAt(Vec2 screen);
    void ReleaseAt(Vec2 screen);
    void MoveTo(Vec2 screen);
    void KeyDown(Key key);
    void KeyUp(Key key);
    void Wheel(float steps) { wheel += steps; }
    // Focus went elsewhere: what is held now will never see its release, so release it.
    void ReleaseAll();

    // At the start of a frame: hands this frame's share of the waiting events to `input`.
    void Apply(Input& input);
    bool Idle() const { return queue.empty(); }
    // A press not yet released, as the queue will leave it: a drag or a hold goes on from frame to frame.
    bool PointerHeld() const { return pointerHeld; }

private:
    struct Event {
        enum class Kind { Press, Release, Move, KeyDown, KeyUp } kind;
        Vec2 position;
        Key key = Key::Space;
    };
    std::deque<Event> queue;
    float wheel = 0;           // steps turned since the last frame
    bool pointerHeld = false;  // as the queue will leave it
    Vec2 lastPosition;
    std::set<Key> keysHeld;  // likewise
};

}  // namespace eng
