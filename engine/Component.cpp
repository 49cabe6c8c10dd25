// Component.cpp: enabling, routines and delayed calls of a component.
#include "engine/Component.h"

#include "engine/Node.h"
#include "engine/World.h"

namespace eng {

World& Component::GetWorld() const { return node->GetWorld(); }

const Time& Component::GetTime() const { return node->GetWorld().time; }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    // The flag changes before the world is told, so whatever runs from the call already sees the
    // new value. Setting the value it already has returns above and reaches neither list.
    enabled = value;
    std::vector<Component*> one{this}, none;
    if (value)
        GetWorld().ActivateComponents(one, none);
    else
        GetWorld().ActivateComponents(none, one);
}

// The enabled flag alone is not enough: an enabled component below an inactive parent still gives
// false, and so does one already marked for destruction.
bool Component::IsActiveAndEnabled() const { return enabled && node->ActiveInHierarchy() && !destroyPending; }

RoutineHandle Component::StartRoutine(Routine routine) {
    // The component's own enabled flag is not consulted, so a disabled component on an active node
    // can still start a routine.
    if (!node->ActiveInHierarchy() || destroyPending) return {};  // an inactive node runs no routine
    return GetWorld().scheduler.Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    // A handle with id 0 skips the scheduler, but the caller's handle is reset either way.
    if (handle.Id()) GetWorld().scheduler.Stop(handle.Id());
    handle.Reset();
}

void Component::StopAllRoutines() { GetWorld().scheduler.StopAll(this); }

bool Component::Invoke(const std::string& name, double delay, std::function<void()> action, Clock clock) {
    return GetWorld().scheduler.Invoke(this, name, delay, std::move(action), clock);
}

void Component::CancelInvoke(const std::string& name) { GetWorld().scheduler.CancelInvoke(this, name); }

void Component::CancelInvoke() { GetWorld().scheduler.CancelAllInvokes(this); }

bool Component::IsInvoking(const std::string& name) const { return GetWorld().scheduler.IsInvoking(this, name); }

}  // namespace eng
