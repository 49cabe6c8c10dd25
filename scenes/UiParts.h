// UiParts.h: small builders of the scenes' UI elements: placed rects, full-screen images and labelled buttons.
#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"

namespace eng {
class Button;
class Node;
class UiImage;
class UiText;
class World;
}  // namespace eng

// A rect of `size` canvas units anchored, with its pivot, at `anchor` of its parent, moved by `position`.
eng::Node& MakeUiNode(eng::World& world, const std::string& name, eng::Node& parent, eng::Vec2 anchor, eng::Vec2 size,
                      eng::Vec2 position = {0, 0});
// An image filling its parent.
eng::UiImage& MakeFullImage(eng::World& world, const std::string& name, eng::Node& parent, eng::Color color);
eng::UiText& MakeText(eng::World& world, const std::string& name, eng::Node& parent, eng::Vec2 anchor, eng::Vec2 size,
                      eng::Vec2 position, float fontSize);
// A button with an image and a centred label, raising `onClick`.
eng::Button& MakeButton(eng::World& world, const std::string& name, eng::Node& parent, eng::Vec2 anchor,
                        eng::Vec2 position, const std::string& label, std::function<void()> onClick);
