// UiTree.h: the UI elements of a world in the order they draw, and the one under a screen point.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/RectTransform.h"

namespace eng {

class Button;
class Canvas;
class Node;
class World;

struct UiElement {
    Node* node = nullptr;
    Canvas* canvas = nullptr;
    Rect screenRect;       // the node's rect in screen pixels (its parent's for a node without a rect)
    Rect clip;             // the screen area it may draw and be hit in: the masks above it, cut together
    bool clipped = false;  // false: nothing above clips it, and clip means nothing
};

// Every node of every active root canvas that is active, in drawing order: canvases by sorting
// order (ties in hierarchy order), and within a canvas a depth-first walk in which a node draws
// before its children and a child before its later siblings, so that later ones draw on top.
std::vector<UiElement> CollectUi(const World& world);

// The topmost element under the point (screen pixels) that takes the pointer: one with an enabled
// image or text whose raycastTarget is set, whose rect holds the point, inside every mask above it.
Node* RaycastUi(const World& world, Vec2 screenPoint);

// The middle (screen pixels) of the part in view of the topmost shown element named `name` that has a
// button, when a press there would reach it; none when no such element shows or something covers it.
std::optional<Vec2> PressPointOf(const World& world, const std::string& name);

// The topmost shown, enabled and interactable back button (Button::isBack) that a press in its middle would
// reach; none when every back button is hidden or covered.
Button* BackButtonInView(const World& world);

}  // namespace eng
