// HintAds.h: the part of the monetization facade the hint control uses: a rewarded advertisement and
// an analytics event.
#pragma once

#include <functional>
#include <string>

class HintAds {
public:
    virtual ~HintAds() = default;
    // Raises onRewarded once, on the main thread, when the player has earned the reward; nothing when the
    // advertisement is not shown or not watched to the end. Either action may be empty; an empty placement names
    // none.
    virtual void ShowRewarded(const std::string& placement, std::function<void()> onRewarded,
                              std::function<void()> onFailed) = 0;
    virtual void LogEvent(const std::string& eventName) = 0;
};
