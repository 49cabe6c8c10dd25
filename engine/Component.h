// Component.h: behaviour attached to a node, with the lifecycle hooks the frame loop calls.
#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/Routine.h"

namespace eng {

class Node;
class World;
struct Time;
struct PointerEvent;

enum class Clock { Game, Real };

class Component {
public:
    virtual ~Component() = default;

    Node& GetNode() const { return *node; }
    World& GetWorld() const;
    const Time& GetTime() const;

    // An enabled component on a node active in the hierarchy receives the per-frame hooks.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyPending; }

    // Lifecycle, in this order: Awake at creation (or at the node's first activation), OnEnable on
    // every activation, Start before the first Update, Update every frame, FixedUpdate every fixed
    // step, LateUpdate after the routines and tweens, OnDisable, OnDestroy.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    // True while the component's Update changes what is drawn by itself, as time passes rather than on input
    // (a countdown, a drift): the host then keeps the frames coming instead of waiting for the next event.
    virtual bool IsAnimating() const { return false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    // The application is closing: the last chance to store what must outlive it.
    virtual void OnApplicationQuit() {}

    // Pointer events on a world node with a collider, seen through the board camera.
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}

    // Pointer events on a UI element, raised on the nearest node at or above the element under the
    // pointer whose components override the hook (public overrides: the class is inspected when the
    // component is added). A click is a release over the node that took the press.
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // The pointer hooks of PointerHook that this component's class overrides.
    unsigned PointerHooks() const { return pointerHooks; }

    // Timed routines run on this component: stopped with StopRoutine, StopAllRoutines, or when the
    // node is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // Named delayed calls. A call whose name is already pending is not scheduled again (false).
    bool Invoke(const std::string& name, double delay, std::function<void()> action, Clock clock = Clock::Game);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

private:
    friend class Node;
    friend class World;
    Node* node = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false;  // OnEnable ran and OnDisable has not yet
    bool destroyPending = false;
    unsigned pointerHooks = 0;
};

enum PointerHook : unsigned {
    HookPointerDown = 1,
    HookPointerUp = 2,
    HookPointerClick = 4,
    HookBeginDrag = 8,
    HookDrag = 16,
    HookEndDrag = 32,
};

// A class overrides a hook when naming the hook through it gives a member of that class rather
// than of Component; found at compile time, so that a handler needs nothing but its override.
template <class T>
constexpr unsigned PointerHooksOf() {
    using Hook = void (Component::*)(const PointerEvent&);
    unsigned hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::OnPointerDown), Hook>) hooks |= HookPointerDown;
    if constexpr (!std::is_same_v<decltype(&T::OnPointerUp), Hook>) hooks |= HookPointerUp;
    if constexpr (!std::is_same_v<decltype(&T::OnPointerClick), Hook>) hooks |= HookPointerClick;
    if constexpr (!std::is_same_v<decltype(&T::OnBeginDrag), Hook>) hooks |= HookBeginDrag;
    if constexpr (!std::is_same_v<decltype(&T::OnDrag), Hook>) hooks |= HookDrag;
    if constexpr (!std::is_same_v<decltype(&T::OnEndDrag), Hook>) hooks |= HookEndDrag;
    return hooks;
}

}  // namespace eng
