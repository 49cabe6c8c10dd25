// SimulatedMediation.cpp: the desktop mediation network's start, loads, panels, rewards and banner.
#include "desktop/SimulatedMediation.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "platform/RaiseEvent.h"

namespace desktop {

namespace {

// Names the banner's delayed call. CreateBanner and RefreshBanner both schedule under it, so a
// single CancelInvoke with this name stops the chain.
constexpr const char* kBanner = "Banner";
constexpr int kBannerOrder = 15;  // above the game's screens, below a full-screen advertisement

}  // namespace

double SimulatedMediation::Now() const { return GetTime().realtimeSinceStartup; }

// A format that is neither interstitial nor rewarded falls through to the banner's slot;
// SimulationOf and IsReady choose in the same way.
SimulatedMediation::Slot& SimulatedMediation::SlotOf(MediationFormat format) {
    return format == MediationFormat::Interstitial ? interstitialSlot
           : format == MediationFormat::Rewarded   ? rewardedSlot
                                                   : bannerSlot;
}

const AdSimulation& SimulatedMediation::SimulationOf(MediationFormat format) const {
    return format == MediationFormat::Interstitial ? interstitial
           : format == MediationFormat::Rewarded   ? rewarded
                                                   : banner;
}

MediationAdInfo SimulatedMediation::Info(MediationFormat format, const std::string& unit) const {
    MediationAdInfo info;
    info.adUnitIdentifier = unit;
    info.adFormat = MediationFormatName(format);
    info.networkName = kNetworkName;
    // A banner has no placement; a full-screen format reports the one kept by the last Show that
    // put a panel up.
    info.placement = format == MediationFormat::Banner ? "" : shownPlacement;
    info.revenue = SimulationOf(format).paidValue;
    return info;
}

// Consecutive seeds give each format a sequence of its own, so loads of one format do not shift
// the results of another. Seed 1 gives 1, 2 and 3, the same as the members' initial values.
void SimulatedMediation::Seed(unsigned seed) {
    rewardedDraws.seed(seed);
    interstitialDraws.seed(seed + 1);
    bannerDraws.seed(seed + 2);
}

std::optional<MediationErrorCode> SimulatedMediation::DrawLoad(MediationFormat format) {
    std::mt19937& draws = format == MediationFormat::Rewarded       ? rewardedDraws
                          : format == MediationFormat::Interstitial ? interstitialDraws
                                                                    : bannerDraws;
    const AdSimulation& simulation = SimulationOf(format);
    // Dividing a 32-bit word by 2^32 gives a value from 0 up to but not including 1, so a fill
    // rate of 1 always fills and a rate of 0 never does.
    auto draw = [&draws] { return static_cast<double>(draws()) / 4294967296.0; };
    // A failure rate of zero takes no word from the generator. With a positive rate, a load that
    // does not fail takes a second word for its fill, so the fill rate applies only to what is
    // left: failure 0.1 and fill 0.9 fill about 0.81 of loads. A first draw of 0.05 ends in
    // NetworkError; 0.5 and then 0.95 end in NoFill.
    if (simulation.failureRate > 0 && draw() < simulation.failureRate) return MediationErrorCode::NetworkError;
    if (draw() >= simulation.fillRate) return MediationErrorCode::NoFill;
    return std::nullopt;
}

// Timed by delayed calls of real time: a host that waits while nothing moves wakes for them.
void SimulatedMediation::Initialise(const std::string& sdkKey) {
    if (sdkKey.empty()) eng::Log::Warning("SimulatedMediation: no SDK key; it starts in test mode");
    Invoke(
        "Start", kStartSeconds,
        [this] {
            RaiseEvent(onInitialised, MediationConfiguration{false, "ZZ"});
        },
        eng::Clock::Real);
}

void SimulatedMediation::Load(MediationFormat format, const std::string& adUnitId) {
    Slot& slot = SlotOf(format);
    // A repeated request is dropped without an event, which keeps one delayed call pending for the
    // slot. A Ready slot is loaded anew and is not ready again until that load fills.
    if (slot.state == State::Loading || slot.state == State::Showing) return;
    slot = {State::Loading, adUnitId};
    Invoke(
        MediationFormatName(format), SimulationOf(format).latencySeconds,
        [this, format] { Finish(format, SlotOf(format)); }, eng::Clock::Real);
}

bool SimulatedMediation::IsReady(MediationFormat format, const std::string& adUnitId) const {
    const Slot& slot = format == MediationFormat::Interstitial ? interstitialSlot
                       : format == MediationFormat::Rewarded   ? rewardedSlot
                                                               : bannerSlot;
    // Ready holds only for the very unit that was loaded, so asking about another unit of the same
    // format gives false.
    return slot.state == State::Ready && slot.unit == adUnitId && !adUnitId.empty();
}

void SimulatedMediation::Show(MediationFormat format, const std::string& adUnitId, const std::string& placement) {
    MediationEvents& events = EventsOf(format);
    // One panel serves both full-screen formats, so a showing interstitial also refuses a rewarded
    // advertisement.
    if (panel) {
        RaiseEvent(events.onDisplayFailed, adUnitId,
                   MediationError{MediationErrorCode::AlreadyShowing, "already showing"}, Info(format, adUnitId));
        return;
    }
    if (!IsReady(format, adUnitId)) {
        RaiseEvent(events.onDisplayFailed, adUnitId, MediationError{MediationErrorCode::NotReady, "not ready"},
                   Info(format, adUnitId));
        return;
    }
    // While the slot is Showing, Load ignores this format; EndShow frees it.
    SlotOf(format).state = State::Showing;
    shownFormat = format;
    // Set before the events below, since Info reads it.
    shownPlacement = placement;
    const AdPanelKind kind = format == MediationFormat::Rewarded ? AdPanelKind::Rewarded : AdPanelKind::Interstitial;
    panel =
        std::make_unique<AdPanel>(GetWorld(), kind, promotion++, [this](bool isCompleted) { EndShow(isCompleted); });
    panel->Update(Now());
    RaiseEvent(events.onDisplayed, adUnitId, Info(format, adUnitId));
    // The impression is paid as soon as it is displayed, whether or not it is then watched to its
    // end.
    RaiseEvent(events.onRevenuePaid, adUnitId, Info(format, adUnitId));
}

void SimulatedMediation::EndShow(bool isCompleted) {
    // Moved rather than destroyed, because this runs inside the panel's own callback. It also
    // leaves no panel showing by the time the listeners are called.
    endedPanel = std::move(panel);
    const MediationFormat format = shownFormat;
    Slot& slot = SlotOf(format);
    // The unit is copied and the slot set to Idle before any event, so a listener may call Load at
    // once without changing what the later events report.
    const std::string unit = slot.unit;
    slot.state = State::Idle;
    const MediationAdInfo info = Info(format, unit);
    MediationEvents& events = EventsOf(format);
    eng::Log::Info(std::string("SimulatedMediation: ") + MediationFormatName(format) + " " + shownPlacement +
                   (isCompleted ? " watched to its end" : " closed early"));
    // The reward comes before onHidden; an advertisement closed early raises onHidden alone.
    if (format == MediationFormat::Rewarded && isCompleted)
        RaiseEvent(events.onRewarded, unit, MediationReward{"reward", 1}, info);
    RaiseEvent(events.onHidden, unit, info);
}

void SimulatedMediation::Finish(MediationFormat format, Slot& slot) {
    const std::optional<MediationErrorCode> failure = DrawLoad(format);
    MediationEvents& events = EventsOf(format);
    if (failure) {
        // The state changes before the event, so a listener that retries from onLoadFailed is not
        // turned away as still loading.
        slot.state = State::Idle;
        RaiseEvent(events.onLoadFailed, slot.unit, MediationError{*failure, MediationErrorCodeName(*failure)});
        return;
    }
    slot.state = State::Ready;
    RaiseEvent(events.onLoaded, slot.unit, Info(format, slot.unit));
}

void SimulatedMediation::CreateBanner(const std::string& adUnitId, const MediationBannerOptions&) {
    strip = std::make_unique<AdBanner>(GetWorld(), "BannerMediation", false, kBannerOrder);
    isBannerLoaded = false;
    bannerSlot = {State::Loading, adUnitId};
    // Drops the refresh still pending for an earlier banner; otherwise two chains of refreshes
    // would run side by side.
    CancelInvoke(kBanner);
    Invoke(
        kBanner, banner.latencySeconds, [this] { RefreshBanner(); }, eng::Clock::Real);
}

void SimulatedMediation::RefreshBanner() {
    const std::optional<MediationErrorCode> failure = DrawLoad(MediationFormat::Banner);
    // The banner keeps loading until one fills, then refreshes itself.
    Invoke(
        kBanner, kBannerRefresh, [this] { RefreshBanner(); }, eng::Clock::Real);
    if (failure) {
        // A failed refresh keeps the earlier fill. With a latency of 1 s, a banner filled at 1 s
        // that fails at 31 s stays Ready and tries again at 61 s.
        bannerSlot.state = isBannerLoaded ? State::Ready : State::Idle;
        RaiseEvent(bannerEvents.onLoadFailed, bannerSlot.unit,
                   MediationError{*failure, MediationErrorCodeName(*failure)});
        return;
    }
    isBannerLoaded = true;
    bannerSlot.state = State::Ready;
    strip->Fill(promotion++);
    RaiseEvent(bannerEvents.onLoaded, bannerSlot.unit, Info(MediationFormat::Banner, bannerSlot.unit));
    // A fill that arrives while the strip is hidden is not paid here; ShowBanner pays when the
    // strip appears.
    if (strip->IsShown())
        RaiseEvent(bannerEvents.onRevenuePaid, bannerSlot.unit, Info(MediationFormat::Banner, bannerSlot.unit));
}

void SimulatedMediation::ShowBanner(const std::string& adUnitId) {
    if (!strip || adUnitId != bannerSlot.unit) return;
    const bool wasShown = strip->IsShown();
    strip->SetShown(true);
    // Showing a strip that is already up pays nothing more, but hiding it and showing it again
    // counts as a new impression, even without a new fill.
    if (!wasShown && isBannerLoaded)
        RaiseEvent(bannerEvents.onRevenuePaid, bannerSlot.unit, Info(MediationFormat::Banner, bannerSlot.unit));
}

void SimulatedMediation::HideBanner(const std::string& adUnitId) {
    if (strip && adUnitId == bannerSlot.unit) strip->SetShown(false);
}

float SimulatedMediation::BannerHeightPixels(const std::string& adUnitId) const {
    // The height stays zero until the banner is both shown and filled, so no room is reported for
    // an empty strip.
    if (!strip || !strip->IsShown() || !isBannerLoaded || adUnitId != bannerSlot.unit) return 0;
    return strip->HeightPoints() * (pixelsPerPoint ? pixelsPerPoint() : 1);
}

void SimulatedMediation::Update() {
    // Comes first, outside any panel callback: a panel that ended since the last frame is
    // destroyed here, and one that ends during the update below lives until the next frame.
    endedPanel.reset();
    if (strip) strip->Fit(pixelsPerPoint ? pixelsPerPoint() : 1);
    if (panel) panel->Update(Now());
}

void SimulatedMediation::OnDestroy() {
    panel.reset();
    endedPanel.reset();
    strip.reset();
}

}  // namespace desktop
