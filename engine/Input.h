// Input.h: the input state of the current frame, written by the host and read by the game.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace eng {

// Keys by their lower-case character where they have one; the others by name.
enum class Key : int {
    Space = ' ',
    Minus = '-',
    Period = '.',
    Num0 = '0',
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    A = 'a',
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Escape = 256,
    Return,
    Backspace,
    Tab,
    Left,
    Right,
    Up,
    Down,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

// A key by the name a script gives it ("a", "7", "-", "space", "escape", "left", "f2"), if there is one.
std::optional<Key> KeyByName(const std::string& name);

struct Touch {
    int fingerId = 0;
    Vec2 position;  // screen pixels, origin bottom left
    enum class Phase { Began, Moved, Stationary, Ended } phase = Phase::Began;
};

// A key by the name a script gives it ("a", "7", "space", "escape", "left", "f2"), if there is one.
std::optional<Key> KeyByName(const std::string& name);

class Input {
public:
    // Host side: called between frames.
    void PressPointer(Vec2 screenPosition);
    void MovePointer(Vec2 screenPosition) { pointerPosition = screenPosition; }
    void ReleasePointer(Vec2 screenPosition);
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void SetTouches(std::vector<Touch> current) { touches = std::move(current); }
    // Wheel steps turned this frame, positive away from the player.
    void ScrollWheel(float steps) { wheel += steps; }
    // Called by the frame loop after the frame: this frame's presses and releases are over.
    void EndFrame();

    // Game side. Screen positions are pixels with the origin at the bottom left.
    Vec2 PointerPosition() const { return pointerPosition; }
    bool PointerHeld() const { return pointerHeld; }
    bool PointerPressedThisFrame() const { return pointerPressed; }
    bool PointerReleasedThisFrame() const { return pointerReleased; }
    bool GetKeyDown(Key key) const { return keysDown.count(key) != 0; }
    bool GetKey(Key key) const { return keysHeld.count(key) != 0; }
    bool GetKeyUp(Key key) const { return keysUp.count(key) != 0; }
    bool AnyKeyDown() const { return !keysDown.empty(); }
    const std::vector<Touch>& Touches() const { return touches; }
    float WheelDelta() const { return wheel; }

private:
    Vec2 pointerPosition;
    bool pointerHeld = false, pointerPressed = false, pointerReleased = false;
    float wheel = 0;
    std::set<Key> keysDown, keysHeld, keysUp;
    std::vector<Touch> touches;
};

}  // namespace eng
