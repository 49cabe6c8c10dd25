// BridgeAds.cpp: the ad policy: when an interstitial may show and from which back end, the idle interstitial,
// the banners, the rewarded requests, and the game standing still under a full-screen advertisement.
#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/World.h"
#include "platform/DeviceNetwork.h"
#include "services/AdmobController.h"
#include "services/BridgeController.h"
#include "services/MaxController.h"

// Decides whether an advertisement may show and which back end gets the request. ShowInterstitial
// first refuses while a full-screen advertisement is up, then asks this method about the spacing,
// then prefers Max and falls back to Admob. The idle interstitial, driven by
// UpdateIdleInterstitial, skips the spacing and keeps its own countdown. The controllers report
// back through OnFullScreenAd, which stops and restores the game's time scale.
bool BridgeController::IsInterReady() {
    if (!CanShowAds.Get()) return false;
    const float spacing = TimeShowAds.Get();
    eng::Log::Error("Time Inter : " + eng::ShortestText(spacing));
    const double elapsed = GetTime().realtimeSinceStartup - lastTimeShowAd;
    // The second half is a single early pass: with a spacing of 30 and 10 seconds elapsed, the
    // first request still goes through if OpenAdsOnAwake is set.
    if (elapsed >= spacing || (!startShow && OpenAdsOnAwake.Get())) {
        // Any success uses up the early pass, so this is not a plain query: call it only when
        // about to show.
        startShow = true;
        return true;
    }
    return false;
}

// isFullScreenAdShowing turns true when an advertisement reports that it has opened. The
// controllers' own flags also cover the time between the request and that report.
bool BridgeController::IsFullScreenAdUp() const {
    return isFullScreenAdShowing || (Max && (Max->IsInterstitialUp() || Max->IsRewardedUp())) ||
           (Admob && (Admob->IsInterstitialUp() || Admob->isShowingAppOpenAd));
}

void BridgeController::ShowInterstitial(const std::optional<std::string>& placement, std::function<void()> onClosed,
                                        bool /*skipCheckCappingTime*/) {
    if (IsFullScreenAdUp()) {
        // The advertisement up keeps its own close; this request's step goes on at once.
        eng::Log::Warning("Interstitial refused: a full-screen advertisement is up");
        if (onClosed) onClosed();
        return;
    }
    if (CanShowAds.Get() && IsInterReady()) {
        if (Max && Max->IsInterstitialAvailable()) {
            // The close is moved away here and in the Admob branch, so both must return before the
            // last line, which would use it again.
            Max->ShowInterstitial(placement, std::move(onClosed));
            return;
        }
        if (Admob) {
            Admob->ShowInterAds(placement, std::move(onClosed));
            return;
        }
    }
    // Not allowed, too early, or no back end: the caller's step must still run, as the game waits
    // for it.
    if (onClosed) onClosed();
}

void BridgeController::ShowInterIdle() {
    if (!CanShowAds.Get()) return;
    if (IsFullScreenAdUp()) {
        eng::Log::Info("Idle interstitial not shown: a full-screen advertisement is up");
        return;
    }
    // Admob runs this even when it had nothing to show, so a failed attempt also restarts both
    // countdowns and uses up the early pass.
    auto closed = [this] {
        startShow = true;
        lastTimeShowAdIngame = GetTime().time;
        lastTimeShowAd = GetTime().realtimeSinceStartup;
    };
    const std::optional<std::string> placement = std::string("ingame_ads");
    if (Max && Max->IsInterstitialAvailable())
        Max->ShowInterstitial(placement, closed);
    else if (Admob)
        Admob->ShowInterAds(placement, closed);
}

void BridgeController::UpdateIdleInterstitial() {
    if (!CanShowAdsIngame.Get()) return;
    const eng::Input& input = GetWorld().input;
    // A held pointer or a touch restarts the idle countdown, even before the game has finished
    // loading.
    if (input.PointerHeld() || !input.Touches().empty()) lastTimeShowAdIngame = GetTime().time;
    if (!isLoadGameSuccess) return;
    // Runs once, on the first update after loading, so the time spent loading does not count as
    // idle.
    if (!adsingame) {
        lastTimeShowAdIngame = GetTime().time;
        adsingame = true;
    }
    if (GetTime().time - lastTimeShowAdIngame >= TimeShowAdsIngame.Get()) {
        // Restarted before the attempt; otherwise each following frame would try again. With a
        // wait of 30 and the last touch at 100, the attempts come at about 130 and 160.
        lastTimeShowAdIngame = GetTime().time;
        ShowInterIdle();
    }
}

bool BridgeController::IsRewardReady() const { return Max && Max->IsRewardVideoAvailable(); }

void BridgeController::ShowRewarded(const std::optional<std::string>& placement, std::function<void()> onRewarded,
                                    std::function<void()> onFailed) {
    if (IsFullScreenAdUp()) {
        eng::Log::Warning("Rewarded advertisement refused: a full-screen advertisement is up");
        return;
    }
    if (!Max) {
        eng::Log::Warning("BridgeController: no rewarded advertisement can be shown");
        if (onRewardedUnavailable) onRewardedUnavailable();
        return;
    }
    // Read before the show, which may use up the loaded video and change the answer.
    const bool isReady = IsRewardReady();
    Max->ShowRewarded(placement, std::move(onRewarded), std::move(onFailed));
    if (!isReady && onRewardedUnavailable) onRewardedUnavailable();
}

void BridgeController::ShowIntersitialRewardedAd(std::function<void()> onRewarded, std::function<void()>) {
    if (onRewarded) onRewarded();
}

void BridgeController::ShowBanner() {
    if (!CanShowAds.Get()) {
        HideBanner();
        return;
    }
    canShowBanner = true;
    if (Max) Max->ShowBanner();
}

void BridgeController::ShowBannerCollapsible() {
    if (!CanShowAds.Get()) {
        HideBanner();
        return;
    }
    // HideBanner clears this flag, so a banner request has to set it again.
    canShowBanner = true;
    if (Admob) Admob->LoadBanner();
}

void BridgeController::HideBanner() {
    canShowBanner = false;
    if (Max) Max->HideBanner();
    if (Admob) Admob->HideBanner();
    eng::Log::Info("=====Banner Hide success!=====");
}

// Takes the taller of the two banners, not their sum: 150 and 168 pixels give 168. With neither on
// screen the result is 0.
float BridgeController::BannerOnScreenPixels() const {
    float height = 0;
    if (Max && Max->sdk && IsBannerShowing) height = Max->sdk->BannerHeightPixels(Max->BannerAdUnitId);
    if (Admob && Admob->bannerAd) height = std::max(height, Admob->bannerAd->HeightPixels());
    return height;
}

// False needs a definite answer from the device. Without the service, or when the query gives no
// value, the game counts as connected.
bool BridgeController::HasInternet() const {
    if (!deviceNetwork) return true;
    std::string failure;
    const std::optional<bool> connected = deviceNetwork->IsActiveNetworkConnected(failure);
    return !connected.has_value() || *connected;
}

void BridgeController::LoadNative(int id) { eng::Log::Info("NATIVE -----x- load" + std::to_string(id)); }
void BridgeController::ShowNative() { eng::Log::Info("NATIVE -----x- show"); }
void BridgeController::HideNative() { eng::Log::Info("NATIVE -----x- hide"); }

void BridgeController::OnFullScreenAd(bool isShowing) {
    // A repeated report must stop here: a second opening would save the 0 set below as the rate to
    // return to, and the game would stay frozen.
    if (isShowing == isFullScreenAdShowing) return;
    isFullScreenAdShowing = isShowing;
    eng::Time& time = GetWorld().time;
    if (isShowing) {
        // Saved before the stop, so a game running at 1 goes to 0 and comes back to 1.
        timeScaleUnderAd = time.timeScale;
        time.timeScale = 0;
        return;
    }
    lastFullScreenAdEnd = time.realtimeSinceStartup;
    // The rate from before (0 under the game-over panel), unless the game set one of its own meanwhile: a reward
    // that continues the level comes before the advertisement has gone.
    if (time.timeScale == 0) time.timeScale = timeScaleUnderAd;
}

double BridgeController::SecondsSinceFullScreenAd() const {
    return GetTime().realtimeSinceStartup - lastFullScreenAdEnd;
}

// Reading clears the mark, so one departure to an own screen accounts for one return.
bool BridgeController::TakeReturnFromOwnScreen() {
    const bool was = isLeavingForOwnScreen;
    isLeavingForOwnScreen = false;
    return was;
}
