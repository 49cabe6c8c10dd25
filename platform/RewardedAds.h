// RewardedAds.h: the rewarded-advertisement back end that the bridge asks, and its fake for tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

class RewardedAds {
public:
    virtual ~RewardedAds() = default;
    // Shows one rewarded advertisement; `onClosed` learns, on the main thread, whether the reward was earned.
    virtual void Show(const std::string& placement, std::function<void(bool isEarned)> onClosed) = 0;

    // Told, by a back end whose advertisement covers the screen, when it comes up (true) and when it has gone
    // (false, before `onClosed`): a phone's advertisement SDK pauses the game under it.
    std::function<void(bool isShowing)> onFullScreen;
};

// Grants or refuses every advertisement at once, as the test says, and remembers the placements asked for.
class FakeRewardedAds : public RewardedAds {
public:
    bool isGrant = true;
    std::vector<std::string> placements;

    void Show(const std::string& placement, std::function<void(bool isEarned)> onClosed) override {
        placements.push_back(placement);
        if (onClosed) onClosed(isGrant);
    }
};
