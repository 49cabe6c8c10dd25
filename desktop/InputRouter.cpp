// InputRouter.cpp: queueing input and handing it to the engine a frame's share at a time.
#include "desktop/InputRouter.h"

#include <algorithm>

namespace desktop {

void InputRouter::PressAt(eng::Vec2 screen) {
    if (pointerHeld) ReleaseAt(lastPosition);  // a second press without a release ends the first
    queue.push_back({Event::Kind::Press, screen});
    pointerHeld = true;
    lastPosition = screen;
}

void InputRouter::ReleaseAt(eng::Vec2 screen) {
    if (!pointerHeld) return;
    queue.push_back({Event::Kind::Release, screen});
    pointerHeld = false;
    lastPosition = screen;
}

void InputRouter::MoveTo(eng::Vec2 screen) {
    queue.push_back({Event::Kind::Move, screen});
    lastPosition = screen;
}

void InputRouter::KeyDown(eng::Key key) {
    if (!keysHeld.insert(key).second) return;  // the window system repeats a held key
    queue.push_back({Event::Kind::KeyDown, {}, key});
}

void InputRouter::KeyUp(eng::Key key) {
    if (!keysHeld.erase(key)) return;
    queue.push_back({Event::Kind::KeyUp, {}, key});
}

void InputRouter::ReleaseAll() {
    ReleaseAt(lastPosition);
    for (eng::Key key : std::set<eng::Key>(keysHeld)) KeyUp(key);
    for (auto& touch : touches) touch.phase = eng::Touch::Phase::Ended, touchesChanged = true;
}

std::optional<eng::Key> InputRouter::KeyFor(SDL_Keycode code) {
    if ((code >= SDLK_a && code <= SDLK_z) || (code >= SDLK_0 && code <= SDLK_9) || code == SDLK_SPACE)
        return static_cast<eng::Key>(code);  // both use the character's code
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return static_cast<eng::Key>('1' + (code - SDLK_KP_1));
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<eng::Key>(int(eng::Key::F1) + (code - SDLK_F1));
    switch (code) {
        case SDLK_KP_0: return eng::Key::Num0;
        case SDLK_MINUS:
        case SDLK_KP_MINUS: return eng::Key::Minus;
        case SDLK_PERIOD:
        case SDLK_KP_PERIOD: return eng::Key::Period;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return eng::Key::Escape;  // a phone's back key
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return eng::Key::Return;
        case SDLK_BACKSPACE: return eng::Key::Backspace;
        case SDLK_TAB: return eng::Key::Tab;
        case SDLK_LEFT: return eng::Key::Left;
        case SDLK_RIGHT: return eng::Key::Right;
        case SDLK_UP: return eng::Key::Up;
        case SDLK_DOWN: return eng::Key::Down;
        default: return std::nullopt;
    }
}

void InputRouter::Handle(const SDL_Event& event, const ScreenMapping& mapping) {
    // A mouse event names a pixel; its centre is the point meant.
    auto at = [&](int x, int y) { return mapping.WindowToScreen({x + 0.5f, y + 0.5f}); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) PressAt(at(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) ReleaseAt(at(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            MoveTo(at(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            wheel += event.wheel.preciseY * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Fingers come in shares of the window; the pointer itself follows the mouse events
            // that the window system makes of the first finger.
            eng::Vec2 position{event.tfinger.x * mapping.pixelWidth, (1 - event.tfinger.y) * mapping.pixelHeight};
            int id = static_cast<int>(event.tfinger.fingerId);
            auto it =
                std::find_if(touches.begin(), touches.end(), [&](const eng::Touch& t) { return t.fingerId == id; });
            if (event.type == SDL_FINGERDOWN) {
                if (it == touches.end()) it = touches.insert(touches.end(), eng::Touch{id, position});
                it->phase = eng::Touch::Phase::Began;
            } else if (it != touches.end()) {
                it->phase = event.type == SDL_FINGERUP ? eng::Touch::Phase::Ended : eng::Touch::Phase::Moved;
            }
            if (it != touches.end()) it->position = position;
            touchesChanged = true;
            break;
        }
        case SDL_KEYDOWN:
            if (auto key = KeyFor(event.key.keysym.sym)) KeyDown(*key);
            break;
        case SDL_KEYUP:
            if (auto key = KeyFor(event.key.keysym.sym)) KeyUp(*key);
            break;
        default:
            break;
    }
}

void InputRouter::Apply(eng::Input& input) {
    bool pointerChanged = false;
    std::set<eng::Key> keysChanged;
    while (!queue.empty()) {
        const Event& e = queue.front();
        bool transition = e.kind == Event::Kind::Press || e.kind == Event::Kind::Release;
        bool keyEvent = e.kind == Event::Kind::KeyDown || e.kind == Event::Kind::KeyUp;
        if ((transition && pointerChanged) || (keyEvent && keysChanged.count(e.key))) break;
        switch (e.kind) {
            case Event::Kind::Press: input.PressPointer(e.position); break;
            case Event::Kind::Release: input.ReleasePointer(e.position); break;
            case Event::Kind::Move: input.MovePointer(e.position); break;
            case Event::Kind::KeyDown: input.PressKey(e.key); break;
            case Event::Kind::KeyUp: input.ReleaseKey(e.key); break;
        }
        pointerChanged = pointerChanged || transition;
        if (keyEvent) keysChanged.insert(e.key);
        queue.pop_front();
    }
    if (wheel != 0) {
        input.ScrollWheel(wheel);
        wheel = 0;
    }
    if (touchesChanged) {
        input.SetTouches(touches);
        touchesChanged = false;
        // The engine moves fresh touches on to stationary, and drops ended ones, after the frame; so does our copy.
        for (auto& touch : touches)
            if (touch.phase != eng::Touch::Phase::Ended) touch.phase = eng::Touch::Phase::Stationary;
        std::erase_if(touches, [](const eng::Touch& t) { return t.phase == eng::Touch::Phase::Ended; });
    }
}

}  // namespace desktop
