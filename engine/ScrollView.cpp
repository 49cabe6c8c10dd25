// ScrollView.cpp: dragging, bounding and gliding of a scroll view's content.
#include "engine/ScrollView.h"

#include <cmath>

#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/PointerEvent.h"
#include "engine/World.h"

namespace eng {

namespace {

// How far (canvas units) content must move along one axis to cover the view: content smaller than
// the view is grown about its pivot to the view's size first.
float AxisOffset(float viewMin, float viewSize, float contentMin, float contentSize, float pivot) {
    if (contentSize < viewSize) {
        contentMin -= (viewSize - contentSize) * pivot;
        contentSize = viewSize;
    }
    if (contentMin > viewMin) return viewMin - contentMin;
    if (contentMin + contentSize < viewMin + viewSize) return viewMin + viewSize - (contentMin + contentSize);
    return 0;
}

// Screen pixels per unit of the content's anchored position, along each axis: the canvas's scale
// and the scales of the nodes above the content. Zero where a scale of zero flattens the content.
Vec2 PixelsPerUnit(const RectTransform& rect) {
    Canvas* canvas = rect.GetCanvas();
    float screen = canvas ? canvas->ScaleFactor() : 1;
    RectFrame frame = rect.Frame();
    Vec3 own = rect.GetNode().localScale;
    auto axis = [&](float scale, float ownScale) {
        float above = ownScale != 0 ? scale / ownScale : 0;
        return std::isfinite(above) ? screen * above : 0;
    };
    return {axis(frame.scale.x, own.x), axis(frame.scale.y, own.y)};
}

float Divide(float value, float by) { return by != 0 ? value / by : 0; }

}  // namespace

RectTransform* ScrollView::ContentRect() const { return content ? content->GetComponent<RectTransform>() : nullptr; }

RectTransform* ScrollView::ViewRect() const {
    return (viewport ? viewport : &GetNode())->GetComponent<RectTransform>();
}

Vec2 ScrollView::ContentPosition() const {
    RectTransform* rect = ContentRect();
    return rect ? rect->anchoredPosition : Vec2{};
}

void ScrollView::SetContentPosition(Vec2 position) {
    if (RectTransform* rect = ContentRect()) {
        rect->anchoredPosition = position;
        Clamp();
    }
}

Vec2 ScrollView::Clamp() {
    RectTransform* rect = ContentRect();
    RectTransform* viewRect = ViewRect();
    if (!rect || !viewRect) return {};
    Rect view = viewRect->CanvasRect();
    RectFrame frame = rect->Frame();
    Rect shown = frame.CanvasRect();
    Vec2 offset{horizontal ? AxisOffset(view.x, view.width, shown.x, shown.width, rect->pivot.x) : 0,
                vertical ? AxisOffset(view.y, view.height, shown.y, shown.height, rect->pivot.y) : 0};
    // The anchored position lives in the content's parent's units.
    Vec2 perUnit = PixelsPerUnit(*rect);
    float screen = rect->GetCanvas() ? rect->GetCanvas()->ScaleFactor() : 1;
    rect->anchoredPosition.x += Divide(offset.x * screen, perUnit.x);
    rect->anchoredPosition.y += Divide(offset.y * screen, perUnit.y);
    return offset;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    RectTransform* rect = ContentRect();
    if (!rect) return;
    dragging = true;
    velocity = {0, 0};
    contentAtDragStart = rect->anchoredPosition;
    // From the press, not from where the drag threshold was crossed: the content keeps to the finger.
    pointerAtDragStart = event.pressPosition;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    RectTransform* rect = ContentRect();
    if (!dragging || !rect) return;
    Vec2 before = rect->anchoredPosition;
    Vec2 perUnit = PixelsPerUnit(*rect);
    Vec2 moved{Divide(event.position.x - pointerAtDragStart.x, perUnit.x),
               Divide(event.position.y - pointerAtDragStart.y, perUnit.y)};
    Vec2 target = contentAtDragStart + Vec2{horizontal ? moved.x : 0, vertical ? moved.y : 0};
    rect->anchoredPosition = {horizontal ? target.x : before.x, vertical ? target.y : before.y};
    Clamp();
    double dt = GetTime().unscaledDeltaTime;
    if (dt > 0) velocity = (rect->anchoredPosition - before) * static_cast<float>(1 / dt);
    lastMoveTime = GetTime().unscaledTime;
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging = false;
    // The speed of the last motion counts only if the finger was still moving when it let go.
    if (!inertia || GetTime().unscaledTime - lastMoveTime > kStillSeconds + Time::epsilon) velocity = {0, 0};
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = {0, 0};
}

// A press on the view catches gliding content, as a finger on a moving list does; the pointer
// hooks only hear of it if the press lands on the view itself rather than on an item of it.
void ScrollView::Update() {
    const Input& input = GetWorld().input;
    RectTransform* viewRect = ViewRect();
    const bool isOver = viewRect && viewRect->ScreenRect().Contains(input.PointerPosition());
    if (input.PointerPressedThisFrame() && isOver) StopMovement();
    // The wheel turned away from the player brings the content above into view.
    RectTransform* rect = ContentRect();
    if (input.WheelDelta() != 0 && isOver && rect && !dragging) {
        StopMovement();
        const float by = input.WheelDelta() * wheelStep;
        if (vertical)
            rect->anchoredPosition.y -= by;
        else if (horizontal)
            rect->anchoredPosition.x += by;
        Clamp();
    }
}

void ScrollView::LateUpdate() {
    RectTransform* rect = ContentRect();
    if (!rect || dragging) return;
    // Content moved by the game or laid out anew is brought back in bounds every frame.
    float dt = static_cast<float>(GetTime().unscaledDeltaTime);
    if (inertia && (velocity.x != 0 || velocity.y != 0)) {
        rect->anchoredPosition = rect->anchoredPosition + velocity * dt;
        velocity = velocity * std::pow(decelerationRate, dt);
        if (std::fabs(velocity.x) < 1) velocity.x = 0;
        if (std::fabs(velocity.y) < 1) velocity.y = 0;
    }
    Vec2 offset = Clamp();
    if (offset.x != 0) velocity.x = 0;
    if (offset.y != 0) velocity.y = 0;
}

}  // namespace eng
