// InAppReviewManager.cpp: the review's request and launch, each answered on the main thread.
#include "services/InAppReviewManager.h"

#include "engine/Instance.h"
#include "engine/Log.h"
#include "platform/InAppReview.h"
#include "services/CommunityController.h"

void InAppReviewManager::Awake() { eng::KeepFirst(Instance, this); }

void InAppReviewManager::OnDestroy() { eng::Release(Instance, this); }

void InAppReviewManager::RequestReview() {
    auto storePage = [] {
        if (CommunityController::instance) CommunityController::instance->RateGame();
    };
    if (!review) {
        storePage();
        return;
    }
    review->RequestReviewFlow(life.Guard([this, storePage](const ReviewRequest& request) {
        if (request.isError || !review) {
            eng::Log::Warning("InAppReviewManager: " + request.error);
            storePage();
            return;
        }
        // What the player does with the sheet is not told: the review is over when it closes.
        if (onLeaving) onLeaving();
        review->LaunchReviewFlow(request.reviewInfo, [] {});
    }));
}
