// InputRouter.h: turns window events (mouse, touch, keys) and scripted input into the engine's input.
#pragma once

#include <optional>
#include <vector>

#define SDL_DISABLE_IMMINTRIN_H
#include <SDL.h>

#include "desktop/ScreenMapping.h"
#include "engine/Input.h"
#include "engine/InputQueue.h"

namespace desktop {

// Window events become the engine's queued input (engine/InputQueue.h), which hands them to the game a frame's
// share at a time, as it does the headless host's; fingers are handed over as they stand each frame.
class InputRouter {
public:
    // In the engine's screen pixels (origin bottom left).
    void PressAt(eng::Vec2 screen) { queue.PressAt(screen); }
    void ReleaseAt(eng::Vec2 screen) { queue.ReleaseAt(screen); }
    void MoveTo(eng::Vec2 screen) { queue.MoveTo(screen); }
    void KeyDown(eng::Key key) { queue.KeyDown(key); }
    void KeyUp(eng::Key key) { queue.KeyUp(key); }
    // Focus went elsewhere: what is held now will never see its release, so release it.
    void ReleaseAll();

    // Mouse, wheel, finger and key events; anything else is ignored.
    void Handle(const SDL_Event& event, const ScreenMapping& mapping);
    // At the start of a frame: hands this frame's share of the waiting events to `input`.
    void Apply(eng::Input& input);
    bool Idle() const { return queue.Idle(); }
    // A press not yet released: a drag or a hold goes on from frame to frame.
    bool PointerHeld() const { return queue.PointerHeld(); }

    // The engine's key for a window system's key, if the game knows it.
    static std::optional<eng::Key> KeyFor(SDL_Keycode code);

private:
    eng::InputQueue queue;
    std::vector<eng::Touch> touches;
    bool touchesChanged = false;
};

}  // namespace desktop
