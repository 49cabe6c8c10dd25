// EventSystem.cpp: pointer routing: presses, clicks and drags of UI elements, and the mouse hooks
// of world nodes.
#include "engine/EventSystem.h"

#include <cmath>

#include "engine/Node.h"
#include "engine/Render.h"
#include "engine/UiTree.h"
#include "engine/World.h"
#include "engine/WorldRaycast.h"

namespace eng {

namespace {

bool Handles(const Node& node, unsigned hook) {
    for (const auto& c : node.Components())
        if ((c->PointerHooks() & hook) && c->IsActiveAndEnabled() && !c->IsDestroyed()) return true;
    return false;
}

Node* NearestHandler(Node* from, unsigned hook) {
    for (Node* n = from; n; n = n->Parent())
        if (Handles(*n, hook)) return n;
    return nullptr;
}

}  // namespace

void EventSystem::Process() {
    const Input& input = world.input;
    position = input.PointerPosition();
    uiHit = RaycastUi(world, position);
    worldHit = uiHit ? nullptr : RaycastWorld(world, Camera::Main(world), position);

    UpdateHover();
    bool pressed = input.PointerPressedThisFrame(), released = input.PointerReleasedThisFrame();
    bool held = input.PointerHeld();
    // A press ends the one before it, whether its release came in the same frame or was lost, so
    // that every press hears its release. A press and release in one frame give both, in order.
    if (pressed && (uiPressed || worldPressed)) Release();
    if (pressed) Press();
    if (held && !pressed) Hold();
    if (released && !held) Release();
    lastPosition = position;
}

void EventSystem::UpdateHover() {
    if (worldHit == hovered) return;
    Node* left = hovered;
    hovered = worldHit;
    SendMouse(left, &Component::OnMouseExit);
    SendMouse(hovered, &Component::OnMouseEnter);
}

PointerEvent EventSystem::MakeEvent() const { return {position, pressPosition, position - lastPosition}; }

void EventSystem::Press() {
    pressPosition = lastPosition = position;
    if (uiHit) {
        uiPressed = true;
        clickEligible = true;
        dragging = false;
        pressTarget = NearestHandler(uiHit, HookPointerDown);
        if (!pressTarget) pressTarget = NearestHandler(uiHit, HookPointerClick);
        dragTarget = NearestHandler(uiHit, HookDrag);
        Send(pressTarget, HookPointerDown, &Component::OnPointerDown);
    } else if (worldHit) {
        worldPressed = worldHit;
        SendMouse(worldPressed, &Component::OnMouseDown);
    }
}

void EventSystem::Hold() {
    if (uiPressed && dragTarget && !dragging) {
        Vec2 travel = position - pressPosition;
        if (std::hypot(travel.x, travel.y) >= dragThreshold) {
            dragging = true;
            Send(dragTarget, HookBeginDrag, &Component::OnBeginDrag);
            // What takes the drag takes the press from another handler: no click comes of it.
            if (pressTarget != dragTarget) {
                clickEligible = false;
                Send(pressTarget, HookPointerUp, &Component::OnPointerUp);
                pressTarget = nullptr;
            }
        }
    }
    if (dragging && dragTarget && !(position == lastPosition)) Send(dragTarget, HookDrag, &Component::OnDrag);
    SendMouse(worldPressed, &Component::OnMouseDrag);
}

// The targets stay in their fields until their last hook has been sent: a handler that destroys a
// node at once (a scene replaced from a click) clears its field, and nothing more goes to it.
void EventSystem::Release() {
    if (uiPressed) {
        bool click = clickEligible && pressTarget && pressTarget == NearestHandler(uiHit, HookPointerClick);
        Send(pressTarget, HookPointerUp, &Component::OnPointerUp);
        if (click) Send(pressTarget, HookPointerClick, &Component::OnPointerClick);
        if (dragging) Send(dragTarget, HookEndDrag, &Component::OnEndDrag);
        uiPressed = dragging = clickEligible = false;
        pressTarget = dragTarget = nullptr;
    }
    if (worldPressed) {
        bool overIt = worldHit == worldPressed;
        SendMouse(worldPressed, &Component::OnMouseUp);
        if (overIt) SendMouse(worldPressed, &Component::OnMouseUpAsButton);
        worldPressed = nullptr;
    }
}

void EventSystem::Send(Node* node, unsigned hook, void (Component::*call)(const PointerEvent&)) {
    if (!node) return;
    PointerEvent event = MakeEvent();
    sending = node;
    // By index: a handler may add components to the node.
    for (std::size_t i = 0; sending && i < node->Components().size(); ++i) {
        Component* c = node->Components()[i].get();
        if ((c->PointerHooks() & hook) && c->IsActiveAndEnabled() && !c->IsDestroyed()) (c->*call)(event);
    }
    sending = nullptr;
}

void EventSystem::SendMouse(Node* node, void (Component::*call)()) {
    if (!node) return;
    sending = node;
    for (std::size_t i = 0; sending && i < node->Components().size(); ++i) {
        Component* c = node->Components()[i].get();
        if (c->IsActiveAndEnabled() && !c->IsDestroyed()) (c->*call)();
    }
    sending = nullptr;
}

void EventSystem::Forget(const Node& node) {
    for (Node** slot : {&uiHit, &worldHit, &hovered, &worldPressed, &pressTarget, &dragTarget, &sending})
        if (*slot == &node) *slot = nullptr;
}

}  // namespace eng
