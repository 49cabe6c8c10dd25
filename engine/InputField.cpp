// InputField.cpp: focus, typing and the shown text of a text field.
#include "engine/InputField.h"

#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"

namespace eng {

namespace {

// The keys that type a character, in the order a frame's presses are taken: a player types one key a frame.
constexpr Key kTypingKeys[] = {
    Key::Space, Key::Minus, Key::Period, Key::Num0, Key::Num1, Key::Num2, Key::Num3, Key::Num4, Key::Num5, Key::Num6,
    Key::Num7,  Key::Num8,  Key::Num9,   Key::A,    Key::B,    Key::C,    Key::D,    Key::E,    Key::F,    Key::G,
    Key::H,     Key::I,     Key::J,      Key::K,    Key::L,    Key::M,    Key::N,    Key::O,    Key::P,    Key::Q,
    Key::R,     Key::S,     Key::T,      Key::U,    Key::V,    Key::W,    Key::X,    Key::Y,    Key::Z,
};

}  // namespace

char InputField::CharacterOf(int key) {
    for (Key typing : kTypingKeys)
        if (static_cast<int>(typing) == key) return static_cast<char>(key);
    return 0;
}

void InputField::Focus() {
    focused = true;
    Show();
}

void InputField::Blur() {
    if (!focused) return;
    focused = false;
    Show();
    onEndEdit.Invoke();
}

void InputField::SetText(const std::string& value) {
    text = value;
    Show();
}

void InputField::OnPointerDown(const PointerEvent&) {
    pressedFrame = GetTime().frameCount;
    Focus();
}

void InputField::OnDisable() { Blur(); }

void InputField::Update() {
    if (!focused) return;
    const Input& input = GetWorld().input;
    // The event system hands out presses before Update: a press this frame that did not reach the field fell
    // elsewhere.
    if (input.PointerPressedThisFrame() && pressedFrame != GetTime().frameCount) {
        Blur();
        return;
    }
    bool changed = false;
    for (Key key : kTypingKeys) {
        if (!input.GetKeyDown(key)) continue;
        const char c = static_cast<char>(key);
        if (!allowedCharacters.empty() && allowedCharacters.find(c) == std::string::npos) continue;
        if (characterLimit > 0 && static_cast<int>(text.size()) >= characterLimit) continue;
        text += c;
        changed = true;
    }
    if (input.GetKeyDown(Key::Backspace) && !text.empty()) {
        text.pop_back();
        changed = true;
    }
    if (changed) Show();
    if (input.GetKeyDown(Key::Return) || input.GetKeyDown(Key::Escape)) Blur();
}

void InputField::Show() {
    if (textComponent) textComponent->text = focused ? text + "|" : text;
    if (placeholder) placeholder->GetNode().SetActive(text.empty() && !focused);
}

}  // namespace eng
