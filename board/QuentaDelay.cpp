// QuentaDelay.cpp: the delayed action routine.
#include "board/QuentaDelay.h"

eng::Routine QuentaDelay::wait(double delay, std::function<void()> action) {
    if (!action) co_return;
    co_await eng::WaitSeconds(delay);
    action();
}
