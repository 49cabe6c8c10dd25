// InputFieldTest.cpp: a text field takes the keyboard when pressed, edits its text with the keys it allows, and
// gives the keyboard up on Return, Escape, a press elsewhere or when hidden.
#include <gtest/gtest.h>

#include <string>

#include "engine/InputField.h"
#include "tests/engine/UiScene.h"

namespace {

struct Field : uitest::UiScene {
    eng::Node& node = Panel("Field", canvasNode, {100, 100}, {400, 100});
    eng::InputField& field = node.AddComponent<eng::InputField>();
    eng::UiText& shown = Element("Text", node, {0, 0}, {400, 100}).AddComponent<eng::UiText>();
    int ended = 0;

    // The letter and the point in the test's keys are left out of the allowed characters, and the
    // limit of 5 cuts the longer number. The closing Frames call lets the components start before
    // any tap.
    Field() {
        field.textComponent = &shown;
        field.allowedCharacters = "0123456789-";
        field.characterLimit = 5;
        field.onEndEdit.AddListener([this] { ++ended; });
        Frames();
    }
    // A frame runs between press and release so that the field sees each key go down. Every
    // character other than '<' must be a name that KeyByName knows, because its result is used
    // directly.
    void Keys(const std::string& names) {
        for (char name : names) {
            auto key = name == '<' ? eng::Key::Backspace : *eng::KeyByName(std::string(1, name));
            world.input.PressKey(key);
            Frames();
            world.input.ReleaseKey(key);
        }
    }
};

}  // namespace

TEST_F(Field, TypedKeysEditTheTextOnlyWhileItHasTheKeyboard) {
    // In "12<<<4" the third Backspace meets an empty text and changes nothing, so only "4"
    // remains. "123456789" stops at the fifth character, and "1a2.3" loses the two that are not
    // allowed.
    const struct {
        const char* keys;  // '<' is Backspace
        const char* text;
    } cases[] = {
        {"12-3", "12-3"}, {"1a2.3", "123"}, {"123456789", "12345"}, {"12<<<4", "4"}, {"-<-", "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // Clears the text left by the previous case, so that the keys typed before the tap are
        // seen to add nothing.
        field.SetText("");
        Keys("12");
        EXPECT_EQ(field.text, "") << "no keyboard before a press";
        Tap({200, 150});
        ASSERT_TRUE(field.IsFocused());
        Keys(c.keys);
        EXPECT_EQ(field.text, c.text);
        EXPECT_EQ(shown.text, std::string(c.text) + "|") << "a caret while typing";
        Tap({900, 900});
        EXPECT_FALSE(field.IsFocused()) << "a press elsewhere takes the keyboard away";
        EXPECT_EQ(shown.text, c.text);
    }
    // Each of the five cases ends its edit once, by the tap elsewhere.
    EXPECT_EQ(ended, 5);
}

TEST_F(Field, ReturnEscapeAndHidingGiveTheKeyboardUp) {
    for (eng::Key key : {eng::Key::Return, eng::Key::Escape}) {
        Tap({200, 150});
        world.input.PressKey(key);
        Frames();
        world.input.ReleaseKey(key);
        EXPECT_FALSE(field.IsFocused());
    }
    Tap({200, 150});
    // Hiding the node gives up the keyboard within the call; no frame passes before the check.
    // Together with Return and Escape this makes three ended edits.
    node.SetActive(false);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended, 3);
}
