// MaxFullScreen.cpp: the mediation's interstitial and rewarded advertisements: loads with back-off, one request of
// each at a time with its events stored before the show, the close that runs exactly once, and the reward.
#include <cmath>

#include "engine/Log.h"
#include "services/BridgeController.h"
#include "services/InterstitialFinish.h"
#include "services/MaxController.h"

namespace {

// Takes the interstitial and the rewarded advertisement through the same cycle: load, show on
// request, report to the bridge, load again. The set-up methods store the SDK's event handlers
// before the first load, and the show methods store the caller's callbacks and raise the format's
// up flag before calling the SDK, whose events then end the request. An interstitial ends through
// FinishInterstitial, which waits a frame before the next load; a rewarded one reloads directly in
// its handlers. Failed loads are retried by delayed calls under these two names, which also tell
// whether a retry is already waiting.
constexpr const char* kLoadInterstitial = "LoadInterstitial";
constexpr const char* kLoadRewardedAd = "LoadRewardedAd";

// Seconds until the next try, doubling with each failure in a row and capped at the sixth. Callers
// raise their counter first, so the first failure waits 2 seconds, the third 8, and the sixth and
// later ones 64. A successful load sets the counter back to 0.
double Backoff(int failures) { return std::pow(2.0, failures < 6 ? failures : 6); }

std::string ErrorText(const MediationError& error) {
    return std::string("error_code_") + MediationErrorCodeName(error.code);
}

}  // namespace

bool MaxController::IsInterstitialAvailable() const {
    // The order guards the call: a null sdk stops the test first, and the SDK is not asked about
    // an advertisement before it has reported ready.
    return sdk && isInitialized && sdk->IsReady(MediationFormat::Interstitial, InterstitialAdUnitId);
}

bool MaxController::IsRewardVideoAvailable() const {
    return sdk && isInitialized && sdk->IsReady(MediationFormat::Rewarded, RewardedAdUnitId);
}

void MaxController::LoadInterstitial() {
    // Does nothing without an SDK or a unit, so callers such as ShowInterstitial need not check
    // either.
    if (sdk && !InterstitialAdUnitId.empty()) sdk->Load(MediationFormat::Interstitial, InterstitialAdUnitId);
}

void MaxController::LoadRewardedAd() {
    if (sdk && !RewardedAdUnitId.empty()) sdk->Load(MediationFormat::Rewarded, RewardedAdUnitId);
}

void MaxController::SetUpInterstitial() {
    if (InterstitialAdUnitId.empty()) return;
    MediationEvents& events = sdk->interstitialEvents;
    events.onLoaded = life.Guard([this](const std::string&, const MediationAdInfo&) {
        eng::Log::Info("Interstitial loaded");
        retryAttemptInter = 0;
        if (Bridge()) Bridge()->LogAdsEvent(AdsEvent::InterLoad, std::nullopt, "");
    });
    events.onLoadFailed = life.Guard([this](const std::string&, const MediationError& error) {
        // ShowInterstitial can start a load while a retry is waiting. If that load fails too, the
        // waiting retry covers it: the failure is neither reported to the bridge nor counted, so
        // the delay does not grow twice.
        if (IsInvoking(kLoadInterstitial)) {
            eng::Log::Warning("Invoke(nameof(LoadInterstitial) pending!");
            return;
        }
        if (Bridge()) Bridge()->LogAdsEvent(AdsEvent::InterFail, placementInter, ErrorText(error));
        ++retryAttemptInter;
        // Real seconds: a retry is not held by a game clock that stands still.
        Invoke(
            kLoadInterstitial, Backoff(retryAttemptInter), [this] { LoadInterstitial(); }, eng::Clock::Real);
    });
    events.onClicked = life.Guard([this](const std::string&, const MediationAdInfo&) {
        if (Bridge()) Bridge()->LogAdsEvent(AdsEvent::InterClick, placementInter, "");
    });
    events.onDisplayed = life.Guard([this](const std::string&, const MediationAdInfo&) {
        if (BridgeController* bridge = Bridge()) {
            bridge->OnFullScreenAd(true);
            bridge->LogAdsEvent(AdsEvent::InterShow, placementInter, "");
        }
    });
    events.onDisplayFailed =
        life.Guard([this](const std::string&, const MediationError& error, const MediationAdInfo&) {
            InvokeInterstitialCallbackOnMainThread();
            if (BridgeController* bridge = Bridge()) {
                bridge->OnFullScreenAd(false);
                bridge->LogAdsEvent(AdsEvent::InterFail, placementInter, ErrorText(error));
            }
        });
    events.onHidden = life.Guard([this](const std::string&, const MediationAdInfo&) {
        if (BridgeController* bridge = Bridge()) {
            // Taken when the advertisement closes, not when it appears, so its own running time is
            // not part of any interval measured from here. A display failure leaves the value
            // alone.
            bridge->lastTimeShowAd = GetTime().realtimeSinceStartup;
            bridge->OnFullScreenAd(false);
        }
        InvokeInterstitialCallbackOnMainThread();
    });
    events.onRevenuePaid = life.Guard([this](const std::string&, const MediationAdInfo& info) {
        eng::Log::Info("Interstitial revenue paid");
        OnRevenuePaid(info);
    });
    LoadInterstitial();
}

void MaxController::ShowInterstitial(const std::optional<std::string>& placement, std::function<void()> onClose) {
    // The refused caller gets its own close at once, so it can go on. The test comes before
    // anything is stored, which keeps the open request's callback and placement intact, and before
    // the attempt is logged.
    if (isInterstitialUp) {
        eng::Log::Warning("Interstitial refused: another one is up");
        if (onClose) onClose();
        return;
    }
    if (Bridge()) Bridge()->LogEvent("inter_attempt");
    placementInter = placement;
    if (!IsInterstitialAvailable()) {
        // The caller is not made to wait for this load: it serves a later request, and the close
        // runs straight away.
        LoadInterstitial();
        if (onClose) onClose();
        return;
    }
    eng::Log::Info("Show Interstitial");
    // Stored before the show: the SDK may report within the call.
    onIntersitialClose = std::move(onClose);
    // Stays true until FinishInterstitial clears it, which happens before the close callback runs;
    // a callback that asks for another interstitial is therefore not refused as a second one.
    isInterstitialUp = true;
    if (Bridge()) Bridge()->resumeFromAds = true;
    // A missing placement goes to the SDK as an empty text, while the bridge's events receive the
    // optional itself.
    sdk->Show(MediationFormat::Interstitial, InterstitialAdUnitId, placement.value_or(""));
}

void MaxController::InvokeInterstitialCallbackOnMainThread() {
    // If a second event ends the same request during the one-frame wait, the earlier routine is
    // dropped before its last step, so the reload is left to the new one. The close does not run
    // again, because the first routine has already emptied it.
    StopRoutine(finishing);
    finishing = StartRoutine(FinishInterstitial(onIntersitialClose, isInterstitialUp, [this] {
        LoadInterstitial();
        // Lowered a frame after the close, so the flag is still true while the close callback
        // runs.
        if (BridgeController* bridge = Bridge()) bridge->resumeFromAds = false;
    }));
}

void MaxController::SetUpRewarded() {
    if (RewardedAdUnitId.empty()) return;
    MediationEvents& events = sdk->rewardedEvents;
    events.onLoaded = life.Guard([this](const std::string&, const MediationAdInfo&) {
        eng::Log::Info("Rewarded ad loaded");
        retryAttemptReward = 0;
        if (Bridge()) Bridge()->LogAdsEvent(AdsEvent::RewardLoad, std::nullopt, "");
    });
    events.onLoadFailed = life.Guard([this](const std::string&, const MediationError& error) {
        // Same rule as for the interstitial: ShowRewarded may load while a retry waits, and a
        // failure in that time neither counts nor schedules a second one.
        if (IsInvoking(kLoadRewardedAd)) {
            eng::Log::Warning("Invoke(nameof(LoadRewardedAd) pending!");
            return;
        }
        ++retryAttemptReward;
        if (Bridge()) Bridge()->LogAdsEvent(AdsEvent::RewardFail, placementReward, ErrorText(error));
        Invoke(
            kLoadRewardedAd, Backoff(retryAttemptReward), [this] { LoadRewardedAd(); }, eng::Clock::Real);
    });
    events.onDisplayed = life.Guard([this](const std::string&, const MediationAdInfo&) {
        eng::Log::Info("Rewarded ad displayed");
        if (BridgeController* bridge = Bridge()) {
            bridge->OnFullScreenAd(true);
            bridge->LogAdsEvent(AdsEvent::RewardShow, placementReward, "");
        }
    });
    events.onDisplayFailed =
        life.Guard([this](const std::string&, const MediationError& error, const MediationAdInfo&) {
            eng::Log::Info(std::string("Rewarded ad failed to display with error code: ") +
                           MediationErrorCodeName(error.code));
            // The request is over, so the next ShowRewarded is accepted. The stored callbacks are
            // left unrun and are replaced when another advertisement is shown.
            isRewardedUp = false;
            LoadRewardedAd();
            if (BridgeController* bridge = Bridge()) {
                bridge->LogAdsEvent(AdsEvent::RewardFail, placementReward, ErrorText(error));
                bridge->resumeFromAds = false;
                bridge->OnFullScreenAd(false);
            }
        });
    events.onClicked = life.Guard([this](const std::string&, const MediationAdInfo&) {
        if (Bridge()) Bridge()->LogAdsEvent(AdsEvent::RewardClick, placementReward, "");
    });
    events.onHidden = life.Guard([this](const std::string&, const MediationAdInfo&) {
        eng::Log::Info("Ads Reward Hidden");
        // Closing does not pay the reward and does not drop its callback: a reward reported after
        // this event still finds it, as long as no later show has replaced it.
        isRewardedUp = false;
        LoadRewardedAd();
        if (BridgeController* bridge = Bridge()) {
            bridge->resumeFromAds = false;
            bridge->OnFullScreenAd(false);
        }
    });
    events.onRewarded = life.Guard([this](const std::string&, const MediationReward&, const MediationAdInfo&) {
        eng::Log::Info("Rewarded ad received reward");
        if (Bridge()) Bridge()->LogAdsEvent(AdsEvent::RewardComplete, placementReward, "");
        // Taken out first: the reward may ask for the next advertisement at once.
        std::function<void()> rewarded = std::move(onRewardedComplete);
        // A moved-from std::function has no specified content, so it is emptied explicitly; a
        // reward reported twice then finds nothing to run the second time.
        onRewardedComplete = nullptr;
        onRewardedFaild = nullptr;
        if (rewarded) rewarded();
    });
    events.onRevenuePaid = life.Guard([this](const std::string&, const MediationAdInfo& info) {
        eng::Log::Info("Rewarded ad revenue paid");
        OnRevenuePaid(info);
    });
    LoadRewardedAd();
}

void MaxController::ShowRewarded(const std::optional<std::string>& placement, std::function<void()> onRewarded,
                                 std::function<void()> onFailed) {
    // Unlike a refused interstitial, a refused request here runs neither of its callbacks. Those
    // of the open advertisement stay in place.
    if (isRewardedUp) {
        eng::Log::Warning("Rewarded advertisement refused: another one is up");
        return;
    }
    if (Bridge()) Bridge()->LogEvent("reward_attempt");
    placementReward = placement;
    // When nothing is ready, the callbacks are neither stored nor run. The load begun here does
    // not lead to a show by itself, so the player has to ask again.
    if (!IsRewardVideoAvailable()) {
        if (Bridge()) Bridge()->resumeFromAds = false;
        eng::Log::Info("Ad Reward not ready");
        LoadRewardedAd();
        return;
    }
    eng::Log::Info("Show RewardedVideo");
    // Stored before the show: the SDK may grant the reward within the call.
    onRewardedComplete = std::move(onRewarded);
    onRewardedFaild = std::move(onFailed);
    isRewardedUp = true;
    if (Bridge()) Bridge()->resumeFromAds = true;
    sdk->Show(MediationFormat::Rewarded, RewardedAdUnitId, placement.value_or(""));
}
