// QuentaDelay.h: runs an action after a number of seconds of game time, as a routine its caller starts.
#pragma once

#include <functional>

#include "engine/Routine.h"

class QuentaDelay {
public:
    // Ends at once without an action. Paused while the game clock is stopped; the action never runs when
    // the routine's object is deactivated or destroyed first.
    static eng::Routine wait(double delay, std::function<void()> action);
};
