// ReviewSheet.h: the desktop's in-app review: a small wooden "Rate Slidewood" sheet of five stars and "Not now",
// over the game, that closes at the first press.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/LifeToken.h"
#include "platform/InAppReview.h"

namespace eng {
class Node;
}

namespace desktop {

class ReviewSheet : public eng::Component, public InAppReview {
public:
    // The request always succeeds: the sheet is the game's own.
    void RequestReviewFlow(std::function<void(const ReviewRequest&)> done) override;
    void LaunchReviewFlow(int reviewInfo, std::function<void()> done) override;
    void OnDestroy() override;

    bool IsShown() const { return sheet != nullptr; }
    // The stars the player gave with the last sheet, 0 for "Not now".
    int LastStars() const { return lastStars; }

private:
    void Close(int stars);

    eng::Node* sheet = nullptr;
    std::function<void()> onClosed;
    int lastStars = 0;
    eng::LifeToken life;
};

}  // namespace desktop
