// BridgeCommunity.cpp: the bridge's community links: rating through the in-app review, sharing, the maker's pages,
// the promoted app's store page and the installation query.
#include "engine/Log.h"
#include "platform/AppInstallations.h"
#include "services/BridgeController.h"
#include "services/CommunityController.h"
#include "services/InAppReviewManager.h"

namespace {

// Carries out the bridge's community requests: each logs or hands over to a controller that may
// not exist in the scene. Where the caller passes a callback, it runs at once, before anything
// opens, and so does not depend on what the player then does. Rating prefers the in-app review and
// falls back to the community controller, which also serves sharing and the maker's pages.
void Run(const std::function<void()>& event) {
    if (event) event();
}

// Returns null after a warning when there is no controller, so callers test the result and skip
// their step.
CommunityController* Community() {
    if (!CommunityController::instance) eng::Log::Warning("BridgeController: there is no community controller");
    return CommunityController::instance;
}

}  // namespace

void BridgeController::RateGame(const std::function<void()>& onRateRewarded) {
    eng::Log::Info("=====Rate Success=====");
    // Comes before the review request, so the reward does not wait for a rating or a result.
    Run(onRateRewarded);
    // The community controller is asked only without a review manager, so its warning does not
    // appear when the review is used.
    if (InAppReviewManager::Instance)
        InAppReviewManager::Instance->RequestReview();
    else if (CommunityController* community = Community())
        community->RateGame();
}

void BridgeController::ShareGame(const std::function<void()>& onShareRewarded) {
    eng::Log::Info("=====Share Success=====");
    Run(onShareRewarded);
    if (CommunityController* community = Community()) community->ShareGame();
}

void BridgeController::Moregames() {
    eng::Log::Info("=====Show Moregames success!=====");
    if (CommunityController* community = Community()) community->MoreGame();
}

void BridgeController::ShowYoutube() {
    eng::Log::Info("=====Show Youtube success!=====");
    if (CommunityController* community = Community()) community->OpenYoutube();
}

void BridgeController::InstallGame() {
    if (CommunityController* community = Community()) community->InstallGame();
}

void BridgeController::ShowFacebook(const std::function<void()>& onOpenFBRewarded) {
    eng::Log::Info("=====Show Facebook Success=====");
    Run(onOpenFBRewarded);
}

void BridgeController::ShowInstagram(const std::function<void()>& onInstaRewarded) {
    eng::Log::Info("=====Show Instagram Success=====");
    Run(onInstaRewarded);
}

void BridgeController::ShowTwitter(const std::function<void()>& onTwitterRewarded) {
    eng::Log::Info("=====Show Twitter Success=====");
    Run(onTwitterRewarded);
}

void BridgeController::ShowWebsite() { eng::Log::Info("=====Show Website success!====="); }

void BridgeController::PublishHighScore(std::int64_t score) {
    eng::Log::Info("=====Publish Score:" + std::to_string(score) + "Success=====");
}

void BridgeController::ShowLeaderBoard() { eng::Log::Info("=====Show Leaderboard success!====="); }

// True needs a clean answer: without the query service, or when the query reports an error, the
// app counts as not installed, even if the call itself returned true.
bool BridgeController::CheckAppInstallation(const std::string& bundleId) const {
    if (!installations) return false;
    std::string error;
    const bool isInstalled = installations->IsInstalled(bundleId, error);
    if (!error.empty()) eng::Log::Error(error);
    return isInstalled && error.empty();
}
