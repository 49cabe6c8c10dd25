// InAppReview.h: the platform's in-app review: a review flow asked for, then shown; with its steerable fake.
#pragma once

#include <functional>
#include <string>

#include "engine/MainThreadQueue.h"

// What a request for a review flow brought: an error, or the information the flow is shown with.
struct ReviewRequest {
    bool isError = false;
    std::string error;
    int reviewInfo = 0;
};

class InAppReview {
public:
    virtual ~InAppReview() = default;
    // Asks for a review flow; `done` runs on the main thread at a later frame, never within this call.
    virtual void RequestReviewFlow(std::function<void(const ReviewRequest&)> done) = 0;
    // Shows the review sheet of a request that succeeded; `done` runs once the sheet is gone, however the player
    // left it: the platform tells nothing of what the player chose.
    virtual void LaunchReviewFlow(int reviewInfo, std::function<void()> done) = 0;
};

// Answers each request at the next frame, with an error when `isRequestFailing`; a launched flow is over at once.
class FakeInAppReview : public InAppReview {
public:
    explicit FakeInAppReview(eng::MainThreadQueue& mainThread) : mainThread(mainThread) {}

    bool isRequestFailing = false;
    int requests = 0;
    int launches = 0;

    void RequestReviewFlow(std::function<void(const ReviewRequest&)> done) override {
        ++requests;
        ReviewRequest answer;
        if (isRequestFailing)
            answer = {true, "the review flow is not available", 0};
        else
            answer.reviewInfo = requests;
        mainThread.Post([done = std::move(done), answer] { done(answer); });
    }
    void LaunchReviewFlow(int, std::function<void()> done) override {
        ++launches;
        mainThread.Post(std::move(done));
    }

private:
    eng::MainThreadQueue& mainThread;
};
