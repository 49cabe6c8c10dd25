// InputField.h: a one-line text field of the UI: a press gives it the keyboard, typed keys edit its text.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace eng {

class UiText;

// The field takes the keyboard when pressed and gives it up on Return, Escape, a press elsewhere or when hidden.
// While it has the keyboard, each key pressed in a frame that stands for a character (letters, digits, space,
// '-' and '.') is added at the end, if `allowedCharacters` holds it (empty: every such character) and the text
// is shorter than `characterLimit` (0: no limit); Backspace takes the last character off. Keys still reach
// everything else that listens to them: a field takes nothing away from the keyboard.
class InputField : public Component {
public:
    std::string text;
    UiText* textComponent = nullptr;  // shows the text, with a caret while the field has the keyboard
    UiText* placeholder = nullptr;    // shown while the text is empty and the field does not have the keyboard
    std::string allowedCharacters;
    int characterLimit = 0;
    // Raised when the field gives the keyboard up.
    Event onEndEdit;

    bool IsFocused() const { return focused; }
    void Focus();
    void Blur();
    void SetText(const std::string& value);

    void OnPointerDown(const PointerEvent&) override;
    void OnEnable() override { Show(); }
    void Update() override;
    void OnDisable() override;

    // The character a key types, or 0 for a key that types none.
    static char CharacterOf(int key);

private:
    void Show();

    bool focused = false;
    std::int64_t pressedFrame = -1;  // the frame of the last press on the field
};

}  // namespace eng
