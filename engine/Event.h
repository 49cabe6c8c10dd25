// Event.h: a list of actions without arguments, raised in the order they were added.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace eng {

class Event {
public:
    void AddListener(std::function<void()> action) { listeners.push_back(std::move(action)); }
    void RemoveAllListeners() { listeners.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners.size()); }

    // Raises the listeners present when the call began: one added or removed by a listener takes
    // effect from the next raise.
    void Invoke() const {
        auto current = listeners;
        for (auto& action : current)
            if (action) action();
    }

private:
    std::vector<std::function<void()>> listeners;
};

}  // namespace eng
