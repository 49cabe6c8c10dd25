// InAppReviewManager.h: the platform's in-app review, with this game's store page when the review cannot be had.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/LifeToken.h"

class InAppReview;

class InAppReviewManager : public eng::Component {
public:
    static inline InAppReviewManager* Instance = nullptr;  // the first one created

    InAppReview* review = nullptr;  // the host's; without one the store page opens
    // Wired by the scene: runs as the platform's review sheet comes up over the game.
    std::function<void()> onLeaving;

    void Awake() override;
    void OnDestroy() override;

    // Asks for a review flow and shows it; an error opens the store page of this game instead.
    void RequestReview();

private:
    eng::LifeToken life;
};
