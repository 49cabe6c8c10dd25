// FakeMediationSdk.cpp: loads, displays and the banner of the steered mediation SDK.
#include "platform/FakeMediationSdk.h"

#include "platform/FrameDelay.h"
#include "platform/RaiseEvent.h"

// Keeps the state of advertisements per format instead of in objects: a filled Load writes
// `readyUnit`, Show uses it up and sets `showing`, and Close or FailDisplay ends the display.
// Interstitial and rewarded displays share `showing`, so one runs at a time. Banner loads take the
// same path through Load, but the banner's visibility is a flag of its own. Outcomes are reported
// through the events of the format concerned, within the call or frames later as RunAfterFrames
// decides.
FakeMediationSdk::Format& FakeMediationSdk::Of(MediationFormat format) {
    return format == MediationFormat::Interstitial ? interstitial
           : format == MediationFormat::Rewarded   ? rewarded
                                                   : banner;
}

MediationAdInfo FakeMediationSdk::Info(MediationFormat format, const std::string& adUnitId) const {
    MediationAdInfo info;
    info.adUnitIdentifier = adUnitId;
    info.adFormat = MediationFormatName(format);
    info.networkName = networkName;
    // `shownPlacement` is not cleared when a display ends, so the information of a later load
    // still carries the placement of the last display.
    info.placement = format == MediationFormat::Banner ? "" : shownPlacement;
    info.revenue = revenuePerImpression;
    return info;
}

FakeMediationSdk::LoadEnd FakeMediationSdk::NextEnd(Format& format) {
    if (format.queued.empty()) return format.standard;
    LoadEnd end = format.queued.front();
    format.queued.pop_front();
    return end;
}

std::vector<std::string> FakeMediationSdk::RewardedPlacements() const {
    std::vector<std::string> placements;
    // Takes in each rewarded show that was asked for, also those Show refused.
    for (const Shown& shown : shows)
        if (shown.format == MediationFormat::Rewarded) placements.push_back(shown.placement);
    return placements;
}

void FakeMediationSdk::Initialise(const std::string& key) {
    sdkKey = key;
    // Checked here because RunAfterFrames runs a negative count at once. The key is kept even when
    // the SDK never reports.
    if (initialiseFrames < 0) return;
    RunAfterFrames(mainThread, initialiseFrames, [this] { RaiseEvent(onInitialised, configuration); });
}

void FakeMediationSdk::Load(MediationFormat format, const std::string& adUnitId) {
    Format& f = Of(format);
    ++f.loads;
    f.isLoading = true;
    // Taken during the call, so queued endings go to loads in the order they were asked, even if a
    // later one answers sooner.
    const LoadEnd end = NextEnd(f);
    RunAfterFrames(mainThread, end.frames, [this, format, adUnitId, end] {
        Format& loaded = Of(format);
        // Lowered before the events, so a handler may ask for the next load without its flag being
        // overwritten here. A failed load leaves `readyUnit` alone: an advertisement loaded
        // earlier stays ready.
        loaded.isLoading = false;
        if (end.isFilled) {
            loaded.readyUnit = adUnitId;
            RaiseEvent(EventsOf(format).onLoaded, adUnitId, Info(format, adUnitId));
        } else {
            RaiseEvent(EventsOf(format).onLoadFailed, adUnitId,
                       MediationError{end.code, MediationErrorCodeName(end.code)});
        }
    });
}

bool FakeMediationSdk::IsReady(MediationFormat format, const std::string& adUnitId) const {
    const Format& f = format == MediationFormat::Interstitial ? interstitial
                      : format == MediationFormat::Rewarded   ? rewarded
                                                              : banner;
    // An empty `readyUnit` means that nothing is loaded, so without the first test an empty id
    // would count as ready. One unit is held per format: filling "b" after "a" makes "a" no longer
    // ready.
    return !adUnitId.empty() && f.readyUnit == adUnitId;
}

void FakeMediationSdk::Show(MediationFormat format, const std::string& adUnitId, const std::string& placement) {
    shows.push_back({format, adUnitId, placement});
    MediationEvents& events = EventsOf(format);
    // Tested before readiness, so a unit that is not loaded also gets AlreadyShowing while a
    // display runs. A ready unit refused here stays ready.
    if (showing) {
        RaiseEvent(events.onDisplayFailed, adUnitId,
                   MediationError{MediationErrorCode::AlreadyShowing, "already showing"}, Info(format, adUnitId));
        return;
    }
    if (!IsReady(format, adUnitId)) {
        RaiseEvent(events.onDisplayFailed, adUnitId, MediationError{MediationErrorCode::NotReady, "not ready"},
                   Info(format, adUnitId));
        return;
    }
    // Used up before onDisplayed, so a handler that loads the next advertisement does not have its
    // result wiped afterwards.
    Of(format).readyUnit.clear();
    showing = format;
    shownUnit = adUnitId;
    // Set before the events because Info reads it.
    shownPlacement = placement;
    RaiseEvent(events.onDisplayed, adUnitId, Info(format, adUnitId));
    if (revenuePerImpression > 0) RaiseEvent(events.onRevenuePaid, adUnitId, Info(format, adUnitId));
    if (!isAutoClose) return;
    // The number of shows so far stands for this display. If it is the third and a fourth has
    // started by the time the action runs, 4 differs from 3 and the newer display is left open.
    const std::size_t show = shows.size();
    RunAfterFrames(mainThread, showFrames, [this, show] {
        if (showing && shows.size() == show) Close(isGrant);
    });
}

void FakeMediationSdk::Close(bool isEarned) {
    if (!showing) return;
    const MediationFormat format = *showing;
    // Built before the events, so the reward and hidden events carry the same placement even if a
    // handler starts another display.
    const MediationAdInfo info = Info(format, shownUnit);
    // Cleared before the events so that a handler can call Show without being refused.
    showing.reset();
    MediationEvents& events = EventsOf(format);
    if (format == MediationFormat::Rewarded && isEarned)
        RaiseEvent(events.onRewarded, shownUnit, MediationReward{"coin", 1}, info);
    RaiseEvent(events.onHidden, shownUnit, info);
}

void FakeMediationSdk::FailDisplay(MediationErrorCode code) {
    if (!showing) return;
    const MediationFormat format = *showing;
    // Ends the display without a hidden event; the failure is the last that is reported of it.
    showing.reset();
    RaiseEvent(EventsOf(format).onDisplayFailed, shownUnit, MediationError{code, MediationErrorCodeName(code)},
               Info(format, shownUnit));
}

void FakeMediationSdk::Click() {
    if (showing) RaiseEvent(EventsOf(*showing).onClicked, shownUnit, Info(*showing, shownUnit));
}

void FakeMediationSdk::PayRevenue(MediationFormat format, double revenue) {
    // `shownUnit` outlives its display, so revenue can also be reported after the advertisement
    // has closed.
    const std::string& unit = format == MediationFormat::Banner ? bannerUnit : shownUnit;
    MediationAdInfo info = Info(format, unit);
    // Replaces the `revenuePerImpression` that Info filled in.
    info.revenue = revenue;
    RaiseEvent(EventsOf(format).onRevenuePaid, unit, info);
}

void FakeMediationSdk::CreateBanner(const std::string& adUnitId, const MediationBannerOptions& options) {
    // Stored before RefreshBanner, which loads whatever unit is kept here and does nothing while
    // it is empty.
    bannerUnit = adUnitId;
    bannerOptions = options;
    RefreshBanner();
}

void FakeMediationSdk::RefreshBanner() {
    if (bannerUnit.empty()) return;
    Load(MediationFormat::Banner, bannerUnit);
}

void FakeMediationSdk::ShowBanner(const std::string& adUnitId) {
    // May come before the load is answered: the height stays 0 until the unit is also ready. An id
    // other than the created banner's is ignored.
    if (adUnitId == bannerUnit) isBannerShown = true;
}

void FakeMediationSdk::HideBanner(const std::string& adUnitId) {
    if (adUnitId == bannerUnit) isBannerShown = false;
}
