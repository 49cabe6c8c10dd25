// LifeToken.h: callbacks that run only while their owner lives, for answers that may arrive after it is gone.
#pragma once

#include <memory>
#include <utility>

namespace eng {

// A member of the owner; a guarded callback holds only a weak view of it, so an answer that comes after the
// owner was destroyed (a scene changed under a pending request) is dropped instead of reaching freed memory.
class LifeToken {
public:
    LifeToken() = default;
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;

    template <class F>
    auto Guard(F action) const {
        return [alive = std::weak_ptr<const int>(token), action = std::move(action)](auto&&... args) mutable {
            if (!alive.expired()) action(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<const int> token = std::make_shared<const int>(0);
};

}  // namespace eng
