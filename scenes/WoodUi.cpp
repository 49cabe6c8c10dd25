// WoodUi.cpp: building the wooden UI elements.
#include "scenes/WoodUi.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"

namespace wood {

// Builds the wooden screens' elements, from a root canvas down to captions and buttons. Rect
// places a node; Panel and Caption add an image or a text to it, and WoodButton stacks a Panel, a
// button component and a label. Fill stretches over its parent instead of being placed. What is
// made belongs to the world, and the returned references let the caller adjust it further.
eng::Canvas& ScreenCanvas(eng::World& world, const std::string& name, int order) {
    auto& canvas = world.CreateNode(name).AddComponent<eng::Canvas>();
    canvas.scaleMode = eng::Canvas::ScaleMode::Expand;
    canvas.sortingOrder = order;
    return canvas;
}

eng::Node& Rect(eng::World& world, const std::string& name, eng::Node& parent, eng::Vec2 anchor, eng::Vec2 size,
                eng::Vec2 position) {
    eng::Node& node = world.CreateNode(name, &parent);
    auto& rect = node.AddComponent<eng::RectTransform>();
    rect.AnchorAt(anchor);
    rect.sizeDelta = size;
    rect.anchoredPosition = position;
    return node;
}

eng::UiImage& Panel(eng::World& world, const std::string& name, eng::Node& parent, eng::Vec2 anchor, eng::Vec2 size,
                    eng::Vec2 position, eng::Color color, const char* sprite) {
    auto& image = Rect(world, name, parent, anchor, size, position).AddComponent<eng::UiImage>();
    image.color = color;
    // A null sprite leaves the image's own default in place; the pointer must be checked first, as
    // a string cannot be made from null.
    if (sprite) image.sprite = sprite;
    return image;
}

eng::UiImage& Fill(eng::World& world, const std::string& name, eng::Node& parent, eng::Color color,
                   const char* sprite) {
    eng::Node& node = world.CreateNode(name, &parent);
    // The rect follows its parent's size, so a fill needs no update when the canvas grows.
    node.AddComponent<eng::RectTransform>().Stretch();
    auto& image = node.AddComponent<eng::UiImage>();
    image.color = color;
    if (sprite) image.sprite = sprite;
    return image;
}

eng::UiText& Caption(eng::World& world, const std::string& name, eng::Node& parent, eng::Vec2 anchor, eng::Vec2 size,
                     eng::Vec2 position, float fontSize, const std::string& text, eng::Color color) {
    auto& caption = Rect(world, name, parent, anchor, size, position).AddComponent<eng::UiText>();
    caption.fontSize = fontSize;
    caption.text = text;
    caption.color = color;
    // Bold is set for every caption; a caller wanting a lighter one changes it on the returned
    // text.
    caption.bold = true;
    return caption;
}

eng::Button& WoodButton(eng::World& world, const std::string& name, eng::Node& parent, eng::Vec2 anchor, eng::Vec2 size,
                        eng::Vec2 position, const std::string& label, float fontSize, std::function<void()> onClick,
                        eng::Color color) {
    // The image comes first because the button is added to its node and takes it as target. The
    // sprite is named here, so Panel's default plays no part.
    eng::UiImage& image = Panel(world, name, parent, anchor, size, position, color, kButton);
    auto& button = image.GetNode().AddComponent<eng::Button>();
    button.SetTargetImage(&image);
    button.onClick.AddListener(std::move(onClick));
    // The label is a child of the button's node, so it moves, hides and goes with the button.
    eng::Node& labelNode = Rect(world, "Label", image.GetNode(), {0.5f, 0.5f}, size);
    // Stretching replaces the placement just given: the label now follows the button's rect, so
    // resizing the button later keeps the caption centred on it.
    labelNode.GetComponent<eng::RectTransform>()->Stretch();
    auto& text = labelNode.AddComponent<eng::UiText>();
    text.text = label;
    text.fontSize = fontSize;
    text.color = kCream;
    text.bold = true;
    return button;
}

}  // namespace wood
