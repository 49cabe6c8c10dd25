// RaiseEvent.h: how an SDK raises one of its events: through a copy of the handler, so that a handler that
// replaces its own events (the game sets new ones for the next advertisement) does not destroy itself.
#pragma once

template <class Handler, class... Args>
void RaiseEvent(const Handler& handler, const Args&... args) {
    Handler copy = handler;
    if (copy) copy(args...);
}
