// RectTransform.cpp: laying out a UI element's rect from its anchors, pivot and parent.
#include "engine/RectTransform.h"

#include "engine/Canvas.h"
#include "engine/Node.h"

namespace eng {

// Computes UI rects by walking up to the nearest rect or root canvas and laying each element out
// in the frame above it. Frame and FrameForChildrenOf call each other up the tree, and nothing is
// cached, so every query sees the current fields. Canvas units become screen pixels only in
// ScreenRect.
Rect RectFrame::CanvasRect() const {
    Vec2 a = ToCanvas(local.Min()), b = ToCanvas(local.Max());
    // A negative scale mirrors the element; its rect is still given by its lower-left corner.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

namespace {

RectFrame CanvasFrame(const Canvas& canvas) {
    RectFrame frame;
    frame.local = {0, 0, canvas.Size().x, canvas.Size().y};
    return frame;
}

}  // namespace

RectFrame FrameForChildrenOf(const Node* node) {
    for (const Node* n = node; n; n = n->Parent()) {
        if (auto* rect = n->GetComponent<RectTransform>()) return rect->Frame();
        // A canvas that is not a root is passed over, and the walk goes on above it.
        if (auto* canvas = n->GetComponent<Canvas>(); canvas && canvas->IsRoot()) return CanvasFrame(*canvas);
    }
    return {};
}

RectFrame RectTransform::FrameIn(const RectFrame& parent) const {
    const Node& node = GetNode();
    if (auto* canvas = node.GetComponent<Canvas>(); canvas && canvas->IsRoot()) return CanvasFrame(*canvas);

    const Rect& area = parent.local;
    Vec2 lowAnchor{area.x + area.width * anchorMin.x, area.y + area.height * anchorMin.y};
    Vec2 highAnchor{area.x + area.width * anchorMax.x, area.y + area.height * anchorMax.y};
    // With a parent 800 wide, anchors at 0 and 1 and a sizeDelta of -20, the width is 800 - 20 =
    // 780.
    Vec2 size = highAnchor - lowAnchor + sizeDelta;
    Vec2 reference{Lerp(lowAnchor.x, highAnchor.x, pivot.x), Lerp(lowAnchor.y, highAnchor.y, pivot.y)};
    Vec2 pivotAt = reference + anchoredPosition + Vec2{node.localPosition.x, node.localPosition.y};

    RectFrame frame;
    // The parent's scale moves the pivot here, while the size stays unscaled in local and the
    // scales multiply down the chain.
    frame.origin = parent.ToCanvas(pivotAt);
    frame.scale = {parent.scale.x * node.localScale.x, parent.scale.y * node.localScale.y};
    frame.local = {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
    return frame;
}

RectFrame RectTransform::Frame() const { return FrameIn(FrameForChildrenOf(GetNode().Parent())); }

Rect RectTransform::ScreenRect() const {
    Rect rect = CanvasRect();
    Canvas* canvas = GetCanvas();
    return canvas ? rect.Scaled(canvas->ScaleFactor()) : rect;
}

Canvas* RectTransform::GetCanvas() const {
    Canvas* root = nullptr;
    // Later finds overwrite earlier ones, so the topmost canvas wins over nested ones.
    for (const Node* n = &GetNode(); n; n = n->Parent())
        if (auto* canvas = n->GetComponent<Canvas>()) root = canvas;
    return root;
}

}  // namespace eng
