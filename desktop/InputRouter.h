// InputRouter.h: turns window events (mouse, touch, keys) and scripted input into the engine's input.
#pragma once

#include <deque>
#include <optional>
#include <set>
#include <vector>

#define SDL_DISABLE_IMMINTRIN_H
#include <SDL.h>

#include "desktop/ScreenMapping.h"
#include "engine/Input.h"

namespace desktop {

// Events wait in order and each frame takes them up to the second change of the pointer (or of
// one key): a click whose press and release arrive between two frames is then a press on one
// frame and a release on the next, at their own positions, as on a phone. A press is handed over
// before the frame that follows it, so a move starts on the frame of the press.
class InputRouter {
public:
    // In the engine's screen pixels (origin bottom left).
    void PressAt(eng::Vec2 screen);
    void ReleaseAt(eng::Vec2 screen);
    void MoveTo(eng::Vec2 screen);
    void KeyDown(eng::Key key);
    void KeyUp(eng::Key key);
    // Focus went elsewhere: what is held now will never see its release, so release it.
    void ReleaseAll();

    // Mouse, wheel, finger and key events; anything else is ignored.
    void Handle(const SDL_Event& event, const ScreenMapping& mapping);
    // At the start of a frame: hands this frame's share of the waiting events to `input`.
    void Apply(eng::Input& input);
    bool Idle() const { return queue.empty(); }
    // A press not yet released: a drag or a hold goes on from frame to frame.
    bool PointerHeld() const { return pointerHeld; }

    // The engine's key for a window system's key, if the game knows it.
    static std::optional<eng::Key> KeyFor(SDL_Keycode code);

private:
    struct Event {
        enum class Kind { Press, Release, Move, KeyDown, KeyUp } kind;
        eng::Vec2 position;
        eng::Key key = eng::Key::Space;
    };
    std::deque<Event> queue;
    std::vector<eng::Touch> touches;
    bool touchesChanged = false;
    float wheel = 0;  // steps turned since the last frame
    bool pointerHeld = false;  // as the queue will leave it
    eng::Vec2 lastPosition;
    std::set<eng::Key> keysHeld;  // likewise
};

}  // namespace desktop
