// ScrollView.h: a UI area whose content is dragged, kept in view, and glides on after a drag.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"

namespace eng {

class Node;

// The content is a child (or deeper descendant) node with a rect transform; the viewport is the
// scroll view's own rect unless another node is given. The content only moves while it is larger
// than the viewport along the axis, and never so far that its edge leaves the viewport's: content
// smaller than the viewport stays pinned by its pivot (a top pivot holds it at the top).
// The content and viewport nodes must live as long as the scroll view (its descendants do).
// Subclasses may take a drag's hooks over and pass them on (a list in a list does). A drag released after the
// finger stood still leaves the content where it is; a quick one glides on. The mouse wheel over the view
// scrolls it, along its vertical axis when it has one.
class ScrollView : public Component {
public:
    Node* content = nullptr;
    Node* viewport = nullptr;  // none: this node
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of the speed left after one second of gliding
    float wheelStep = 150;            // canvas units of content a step of the mouse wheel scrolls
    // A finger that has not moved for this long (real seconds) before its release throws nothing.
    static constexpr double kStillSeconds = 0.06;

    // The content's anchored position, and setting it (kept in bounds).
    Vec2 ContentPosition() const;
    void SetContentPosition(Vec2 position);
    Vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {0, 0}; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void Update() override;
    void LateUpdate() override;
    // The content glides on after a fling until its speed has died away.
    bool IsAnimating() const override { return inertia && !dragging && (velocity.x != 0 || velocity.y != 0); }
    void OnDisable() override;

private:
    RectTransform* ContentRect() const;
    RectTransform* ViewRect() const;
    // Moves the content by the canvas-unit offset that brings it back in bounds; answers the offset.
    Vec2 Clamp();

    bool dragging = false;
    Vec2 contentAtDragStart;
    Vec2 pointerAtDragStart;
    Vec2 velocity;            // canvas units per second, of the content's anchored position
    double lastMoveTime = 0;  // unscaled time of the drag's last motion
};

}  // namespace eng
