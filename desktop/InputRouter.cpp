// InputRouter.cpp: window events to the engine's queued input, and the fingers of a touch screen.
#include "desktop/InputRouter.h"

#include <algorithm>

namespace desktop {

void InputRouter::ReleaseAll() {
    queue.ReleaseAll();
    for (auto& touch : touches) touch.phase = eng::Touch::Phase::Ended, touchesChanged = true;
}

std::optional<eng::Key> InputRouter::KeyFor(SDL_Keycode code) {
    if ((code >= SDLK_a && code <= SDLK_z) || (code >= SDLK_0 && code <= SDLK_9) || code == SDLK_SPACE)
        return static_cast<eng::Key>(code);  // both use the character's code
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return static_cast<eng::Key>('1' + (code - SDLK_KP_1));
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<eng::Key>(int(eng::Key::F1) + (code - SDLK_F1));
    switch (code) {
        case SDLK_KP_0:
            return eng::Key::Num0;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            return eng::Key::Minus;
        case SDLK_PERIOD:
        case SDLK_KP_PERIOD:
            return eng::Key::Period;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return eng::Key::Escape;  // a phone's back key
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return eng::Key::Return;
        case SDLK_BACKSPACE:
            return eng::Key::Backspace;
        case SDLK_TAB:
            return eng::Key::Tab;
        case SDLK_LEFT:
            return eng::Key::Left;
        case SDLK_RIGHT:
            return eng::Key::Right;
        case SDLK_UP:
            return eng::Key::Up;
        case SDLK_DOWN:
            return eng::Key::Down;
        default:
            return std::nullopt;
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
            queue.Wheel(event.wheel.preciseY * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1));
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
    queue.Apply(input);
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
