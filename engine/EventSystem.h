// EventSystem.h: routes the pointer to UI widgets and, through the board camera, to world nodes.
#pragma once

#include "engine/Math.h"
#include "engine/PointerEvent.h"

namespace eng {

class Component;
class Node;
class World;

// The UI comes first: a press on a UI element that takes the pointer goes to the UI alone, and
// world nodes under it see nothing. UI hooks go to the nearest node at or above the element hit
// whose components override them (the press to one overriding OnPointerDown, else OnPointerClick;
// drags to one overriding OnDrag). World nodes hear of presses on their colliders through their
// components' OnMouse hooks.
class EventSystem {
public:
    explicit EventSystem(World& world) : world(world) {}
    // Once per frame, before Update: presses, drags, releases and hover changes.
    void Process();
    // Called as a node is destroyed, so that nothing is sent to it afterwards.
    void Forget(const Node& node);

    // Screen pixels the pointer must move from its press before a drag begins.
    float dragThreshold = 10;

    Node* HoveredWorldNode() const { return hovered; }
    Node* PressedWorldNode() const { return worldPressed; }

private:
    void Press();
    void Hold();
    void Release();
    void UpdateHover();
    PointerEvent MakeEvent() const;
    // Sends a UI hook to every component of the node that overrides it; with a node, sends an
    // OnMouse hook to every component. Both stop if the node is destroyed meanwhile.
    void Send(Node* node, unsigned hook, void (Component::*call)(const PointerEvent&));
    void SendMouse(Node* node, void (Component::*call)());

    World& world;
    Vec2 position, lastPosition, pressPosition;
    Node* uiHit = nullptr;     // this frame's UI element under the pointer
    Node* worldHit = nullptr;  // this frame's world node under the pointer, when no UI element is
    Node* hovered = nullptr;
    Node* worldPressed = nullptr;
    bool uiPressed = false;  // the current press began on a UI element
    Node* pressTarget = nullptr;
    Node* dragTarget = nullptr;
    bool dragging = false;
    bool clickEligible = false;
    Node* sending = nullptr;  // the node whose components are being called
};

}  // namespace eng
