// UiParts.cpp: building the scenes' UI elements.
#include "scenes/UiParts.h"

#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"

namespace {

// Builds UI nodes under a given parent and sets their rect, graphic and click behaviour.
// MakeUiNode places a rect; MakeText puts text on such a rect, and MakeButton combines both with
// an image and a listener. MakeFullImage goes its own way, since its rect stretches instead of
// taking a size. The builders return references to what they made in the world, so a caller can go
// on adjusting it.
const eng::Color kButtonColor{0.55f, 0.36f, 0.18f, 1};
const eng::Color kLabelColor{1, 0.96f, 0.88f, 1};
constexpr eng::Vec2 kButtonSize{300, 120};

}  // namespace

eng::Node& MakeUiNode(eng::World& world, const std::string& name, eng::Node& parent, eng::Vec2 anchor, eng::Vec2 size,
                      eng::Vec2 position) {
    eng::Node& node = world.CreateNode(name, &parent);
    auto& rect = node.AddComponent<eng::RectTransform>();
    rect.AnchorAt(anchor);
    rect.sizeDelta = size;
    rect.anchoredPosition = position;
    return node;
}

eng::UiImage& MakeFullImage(eng::World& world, const std::string& name, eng::Node& parent, eng::Color color) {
    eng::Node& node = world.CreateNode(name, &parent);
    // Stretching ties the rect to its parent's edges, so no anchor, size or position is passed in.
    node.AddComponent<eng::RectTransform>().Stretch();
    auto& image = node.AddComponent<eng::UiImage>();
    image.color = color;
    return image;
}

eng::UiText& MakeText(eng::World& world, const std::string& name, eng::Node& parent, eng::Vec2 anchor, eng::Vec2 size,
                      eng::Vec2 position, float fontSize) {
    eng::Node& node = MakeUiNode(world, name, parent, anchor, size, position);
    auto& text = node.AddComponent<eng::UiText>();
    text.fontSize = fontSize;
    text.color = kLabelColor;
    return text;
}

eng::Button& MakeButton(eng::World& world, const std::string& name, eng::Node& parent, eng::Vec2 anchor,
                        eng::Vec2 position, const std::string& label, std::function<void()> onClick) {
    // The size is fixed: a button made here is 300 x 120 whatever its label's length.
    eng::Node& node = MakeUiNode(world, name, parent, anchor, kButtonSize, position);
    auto& image = node.AddComponent<eng::UiImage>();
    image.color = kButtonColor;
    auto& button = node.AddComponent<eng::Button>();
    button.SetTargetImage(&image);
    button.onClick.AddListener(std::move(onClick));
    // The label hangs under the button's own node, at its centre with no offset and with the same
    // 300 x 120 size, so it covers the button exactly and moves with it.
    eng::UiText& text = MakeText(world, "Label", node, {0.5f, 0.5f}, kButtonSize, {0, 0}, 44);
    text.text = label;
    return button;
}
