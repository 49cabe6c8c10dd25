// Input.cpp: bookkeeping of presses and releases between frames.
#include "engine/Input.h"

#include <cctype>

namespace eng {

namespace {

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, which a signed char can hold,
    // hence the cast through unsigned char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::optional<Key> KeyByName(const std::string& raw) {
    std::string name = Lower(raw);
    // These characters are their own enum values, so a cast is enough. A lone "f" is settled here
    // as the letter and never reaches the function keys below.
    if (name.size() == 1 &&
        ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9') || name[0] == '-' || name[0] == '.'))
        return static_cast<Key>(name[0]);
    static const std::pair<const char*, Key> named[] = {
        {"space", Key::Space},  {"escape", Key::Escape},       {"return", Key::Return},
        {"enter", Key::Return}, {"backspace", Key::Backspace}, {"tab", Key::Tab},
        {"left", Key::Left},    {"right", Key::Right},         {"up", Key::Up},
        {"down", Key::Down},    {"minus", Key::Minus},         {"period", Key::Period},
    };
    for (auto& [text, key] : named)
        if (name == text) return key;
    if (name.size() >= 2 && name[0] == 'f') {
        int number = 0;
        try {
            std::size_t used = 0;
            number = std::stoi(name.substr(1), &used);
            // std::stoi stops at the first character it cannot use, so "f1x" would pass as F1
            // without this check. Text with no number, or one too large for int, throws and also
            // ends in nullopt.
            if (used != name.size() - 1) return std::nullopt;
        } catch (...) {
            return std::nullopt;
        }
        // F1 to F12 are consecutive in the enum, so "f2" is F1 + 1. "f0" and "f13" fall through to
        // nullopt.
        if (number >= 1 && number <= 12) return static_cast<Key>(static_cast<int>(Key::F1) + number - 1);
    }
    return std::nullopt;
}

void Input::PressPointer(Vec2 screenPosition) {
    pointerPosition = screenPosition;
    pointerPressed = true;
    pointerHeld = true;
}

// The pressed flag is left alone, so a press and release before the same EndFrame are both
// reported, with the pointer no longer held.
void Input::ReleasePointer(Vec2 screenPosition) {
    pointerPosition = screenPosition;
    pointerReleased = true;
    pointerHeld = false;
}

void Input::PressKey(Key key) {
    // insert tells whether the key was new: a key already held does not count as pressed again.
    if (keysHeld.insert(key).second) keysDown.insert(key);
}

void Input::ReleaseKey(Key key) {
    // A key that was not held reports no release. keysDown is untouched, so a quick tap shows as
    // both down and up in one frame.
    if (keysHeld.erase(key)) keysUp.insert(key);
}

void Input::EndFrame() {
    pointerPressed = pointerReleased = false;
    wheel = 0;
    keysDown.clear();
    keysUp.clear();
    // Began and Moved last a single frame; the held pointer and held keys are kept.
    for (auto& touch : touches)
        if (touch.phase == Touch::Phase::Began || touch.phase == Touch::Phase::Moved)
            touch.phase = Touch::Phase::Stationary;
    // Ended touches go only now, after the game has had a frame to see them.
    std::erase_if(touches, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
}

}  // namespace eng
