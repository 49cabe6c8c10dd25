// RectTransform.h: the rectangle of a UI element, placed by anchors and a pivot in its parent's.
#pragma once

#include <algorithm>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

class Canvas;
class Node;

// An axis-aligned rectangle: its lower-left corner and its size. Contains takes the lower and left
// edges and leaves the upper and right ones, so that side-by-side rects never share a point.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // The overlap of two rects; empty (zero size) when they do not meet.
    Rect Intersect(const Rect& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    Rect Scaled(float s) const { return {x * s, y * s, width * s, height * s}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Where a UI element's own space lies in canvas units: a local point p is at origin + scale × p.
// The local space has the element's pivot at its origin; `local` is the element's rect in it.
struct RectFrame {
    Vec2 origin;
    Vec2 scale{1, 1};
    Rect local;

    Vec2 ToCanvas(Vec2 p) const { return {origin.x + scale.x * p.x, origin.y + scale.y * p.y}; }
    Rect CanvasRect() const;
};

// Each node of a UI tree carries one. The anchors are fractions of the parent's rect; with both
// anchors at one point the element has the size sizeDelta, with them apart it stretches with the
// parent and sizeDelta is added to the stretched size. The pivot is the point of the element, as a
// fraction of its size, that sits at the anchors' reference point plus anchoredPosition. The
// node's local position is added to anchoredPosition, so that the tween manager's moves move UI
// elements too; its local scale scales the element and its children about the pivot.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // Anchors at one point of the parent (0,0 lower left … 1,1 upper right), pivot there too.
    void AnchorAt(Vec2 point) { anchorMin = anchorMax = pivot = point; }
    // Anchors at the parent's corners: the element fills its parent, inset by nothing.
    void Stretch() { anchorMin = {0, 0}, anchorMax = {1, 1}, sizeDelta = {0, 0}, anchoredPosition = {0, 0}; }

    // This element's frame, from the chain of rects above it up to its canvas. A root canvas's
    // rect is the whole screen in canvas units, whatever its fields say.
    RectFrame Frame() const;
    // The same, given the frame of the parent's rect.
    RectFrame FrameIn(const RectFrame& parent) const;
    // The size before the node's scale.
    Vec2 Size() const { return Frame().local.Size(); }
    Rect CanvasRect() const { return Frame().CanvasRect(); }
    // The rect in screen pixels (origin bottom left); in canvas units when outside any canvas.
    Rect ScreenRect() const;

    // The root canvas above (or on) this node, or none.
    Canvas* GetCanvas() const;
};

// The frame that a child of `node` is laid out in: the rect of the nearest node at or above it
// with a rect transform, or the screen of a root canvas; nodes with neither pass their parent's
// frame through. Outside any canvas it is an empty rect at the origin.
RectFrame FrameForChildrenOf(const Node* node);

}  // namespace eng
