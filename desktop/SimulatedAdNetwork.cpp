// SimulatedAdNetwork.cpp: the desktop ad network's loads, its full-screen panels and its banner views.
#include "desktop/SimulatedAdNetwork.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"
#include "platform/RaiseEvent.h"

namespace desktop {

namespace {

constexpr int kBannerOrder = 16;  // over the mediation banner, below a full-screen advertisement

// The amount is passed on in millionths of a unit. The cast cuts off decimals, so the added half
// rounds to the nearest: 0.0015 becomes 1500 even if the product lands just below it. This holds
// for amounts of 0 and more, which the settings file's range ensures.
AdNetworkValue Paid(const AdSimulation& simulation) {
    return {static_cast<std::int64_t>(simulation.paidValue * 1e6 + 0.5), "USD"};
}

}  // namespace

class SimulatedAdNetwork::Ad : public AdNetworkFullScreenAd {
public:
    // The caller owns the ad, while the network keeps a plain pointer to it. Being listed lets
    // OnDestroy clear `network` in ads that outlive it, which is why the methods test that
    // pointer.
    Ad(SimulatedAdNetwork& network, AdNetworkFormat format, int id) : network(&network), format(format), id(id) {
        network.ads.push_back(this);
    }
    ~Ad() override {
        if (!network) return;
        std::erase(network->ads, this);
        // Destroyed on screen: the panel goes with it, and no event comes.
        if (network->showing == this) {
            network->showing = nullptr;
            network->panel.reset();
        }
    }
    // Each ad can be shown once. Another ad being on screen does not count here; ShowAd reports
    // that as a failure.
    bool CanShowAd() const override { return !isShown && network; }
    void Show() override {
        if (network) network->ShowAd(*this);
    }
    std::string ResponseInfo() const override { return "simulated response " + std::to_string(id); }

    SimulatedAdNetwork* network;
    AdNetworkFormat format;
    int id;
    bool isShown = false;
};

class SimulatedAdNetwork::Banner : public AdNetworkBannerView {
public:
    Banner(SimulatedAdNetwork& network, int id) : network(&network), id(id) { network.banners.push_back(this); }
    ~Banner() override {
        if (network) std::erase(network->banners, this);
    }
    void LoadAd(const AdNetworkRequest& request) override {
        if (!network) return;
        auto collapsible = request.extras.find("collapsible");
        isCollapsible = collapsible != request.extras.end() && collapsible->second == "bottom";
        SimulatedAdNetwork* owner = network;
        // The delayed call carries the number and not the banner, which may be destroyed during
        // the wait; FinishBanner then finds nothing under it and stops.
        const int banner = id;
        owner->Invoke(
            "Banner" + std::to_string(id), owner->collapsibleBanner.latencySeconds,
            [owner, banner] { owner->FinishBanner(banner); }, eng::Clock::Real);
    }
    // Before the load has finished there is no strip, so the wish is only remembered and
    // FinishBanner applies it.
    void Show() override {
        isHidden = false;
        if (strip) strip->SetShown(true);
    }
    void Hide() override {
        isHidden = true;
        if (strip) strip->SetShown(false);
    }
    std::string ResponseInfo() const override { return "simulated banner response " + std::to_string(id); }
    // Zero until loaded and while hidden, so a layout reserves no room then. Otherwise points
    // become pixels: 50 points at 2 pixels a point give 100.
    float HeightPixels() const override {
        if (!strip || !strip->IsShown() || !network) return 0;
        return strip->HeightPoints() * (network->pixelsPerPoint ? network->pixelsPerPoint() : 1);
    }

    SimulatedAdNetwork* network;
    int id;
    bool isCollapsible = false;
    bool isHidden = false;
    std::unique_ptr<AdBanner> strip;
};

double SimulatedAdNetwork::Now() const { return GetTime().realtimeSinceStartup; }

// Each kind draws from its own generator, so how often one kind loads does not shift the results
// of the others for a given seed.
void SimulatedAdNetwork::Seed(unsigned seed) {
    appOpenDraws.seed(seed + 10);
    interstitialDraws.seed(seed + 11);
    bannerDraws.seed(seed + 12);
}

std::optional<AdNetworkError> SimulatedAdNetwork::DrawLoad(std::mt19937& draws, const AdSimulation& simulation) {
    // Dividing a 32-bit draw by 2 to the 32nd gives 0 up to but not including 1, so a fillRate of
    // 1 always fills and one of 0 never does. The fill share applies to loads that did not fail:
    // failure 0.1 and fill 0.9 give 10% errors, 81% ads and 9% no fill. With a failureRate of 0 no
    // number is drawn for it.
    auto draw = [&draws] { return static_cast<double>(draws()) / 4294967296.0; };
    if (simulation.failureRate > 0 && draw() < simulation.failureRate)
        return AdNetworkError{2, "Network error.", "simulated: no connection"};
    if (draw() >= simulation.fillRate) return AdNetworkError{3, "No fill.", "simulated: no advertisement"};
    return std::nullopt;
}

// Timed by delayed calls of real time: a host that waits while nothing moves wakes for them.
void SimulatedAdNetwork::Initialise(std::function<void()> done) {
    Invoke(
        "Start", kStartSeconds,
        [done = std::move(done)] {
            if (done) done();
        },
        eng::Clock::Real);
}

void SimulatedAdNetwork::Load(AdNetworkFormat format, const std::string&, const AdNetworkRequest&, LoadDone done) {
    const bool isAppOpen = format == AdNetworkFormat::AppOpen;
    const int id = nextId++;
    // The number makes the call's name unique, so loads under way together stay apart. The delay
    // is fixed now, but the outcome is drawn when it ends. The error passed to `done` is a local
    // of the callback, so its pointer is good only during that call.
    Invoke(
        "Load" + std::to_string(id), isAppOpen ? appOpen.latencySeconds : interstitial.latencySeconds,
        [this, format, isAppOpen, id, done = std::move(done)] {
            if (std::optional<AdNetworkError> failure =
                    DrawLoad(isAppOpen ? appOpenDraws : interstitialDraws, isAppOpen ? appOpen : interstitial)) {
                done(nullptr, &*failure);
                return;
            }
            done(std::make_unique<Ad>(*this, format, id), nullptr);
        },
        eng::Clock::Real);
}

// Any handler raised here may destroy the banner, so it is looked up again by number before each
// further use. A failed load returns before touching the strip, leaving one from an earlier load
// in place.
void SimulatedAdNetwork::FinishBanner(int id) {
    Banner* banner = FindBanner(id);
    if (!banner) return;  // destroyed before it loaded
    if (std::optional<AdNetworkError> failure = DrawLoad(bannerDraws, collapsibleBanner)) {
        RaiseEvent(banner->onLoadFailed, *failure);
        return;
    }
    banner->strip = std::make_unique<AdBanner>(GetWorld(), "BannerCollapsible", banner->isCollapsible, kBannerOrder);
    banner->strip->Fill(promotion++);
    banner->strip->SetShown(!banner->isHidden);
    RaiseEvent(banner->onLoaded);
    // A banner hidden at this moment records no impression and pays nothing, and a later Show does
    // not make up for it.
    if ((banner = FindBanner(id)) && !banner->isHidden) {
        RaiseEvent(banner->events.onImpressionRecorded);
        if ((banner = FindBanner(id))) RaiseEvent(banner->events.onPaid, Paid(collapsibleBanner));
    }
}

std::unique_ptr<AdNetworkBannerView> SimulatedAdNetwork::CreateBanner(const std::string&, int, int) {
    return std::make_unique<Banner>(*this, nextId++);
}

SimulatedAdNetwork::Banner* SimulatedAdNetwork::FindBanner(int id) const {
    for (Banner* banner : banners)
        if (banner->id == id) return banner;
    return nullptr;
}

bool SimulatedAdNetwork::IsBannerOnScreen() const {
    return std::any_of(banners.begin(), banners.end(),
                       [](const Banner* banner) { return banner->strip && banner->strip->IsShown(); });
}

void SimulatedAdNetwork::ShowAd(Ad& ad) {
    if (showing || ad.isShown) {
        RaiseEvent(ad.events.onFullScreenFailed,
                   AdNetworkError{1, showing ? "Another ad is showing." : "The ad has been shown.", ""});
        return;
    }
    // Marked and registered before any event goes out, so a handler that calls Show again gets a
    // failure event and not a second panel.
    ad.isShown = true;
    showing = &ad;
    const AdPanelKind kind = ad.format == AdNetworkFormat::AppOpen ? AdPanelKind::AppOpen : AdPanelKind::Interstitial;
    panel =
        std::make_unique<AdPanel>(GetWorld(), kind, promotion++, [this](bool isCompleted) { EndShow(isCompleted); });
    panel->Update(Now());
    const AdSimulation& simulation = ad.format == AdNetworkFormat::AppOpen ? appOpen : interstitial;
    RaiseEvent(ad.events.onFullScreenOpened);
    // A handler may have ended the show or destroyed the ad, whose destructor clears `showing`.
    // Comparing the addresses reveals both without touching the ad.
    if (showing != &ad) return;
    RaiseEvent(ad.events.onImpressionRecorded);
    if (showing == &ad) RaiseEvent(ad.events.onPaid, Paid(simulation));
}

void SimulatedAdNetwork::EndShow(bool) {
    // This runs inside the panel's own callback, so destroying the panel here would pull it away
    // beneath the running call; it is set aside until the next Update. `showing` is cleared before
    // the event, so that the handler can show another ad at once.
    endedPanel = std::move(panel);
    Ad* ad = showing;
    showing = nullptr;
    if (ad) RaiseEvent(ad->events.onFullScreenClosed);
}

void SimulatedAdNetwork::Update() {
    endedPanel.reset();
    const float ppp = pixelsPerPoint ? pixelsPerPoint() : 1;
    for (Banner* banner : banners)
        if (banner->strip) banner->strip->Fit(ppp);
    if (panel) panel->Update(Now());
}

// Ads and banners belong to their holders and may live on: clearing their `network` keeps their
// destructors and methods away from this object. The strips and panels go now, and no closing
// event is raised.
void SimulatedAdNetwork::OnDestroy() {
    for (Banner* banner : banners) {
        banner->network = nullptr;
        banner->strip.reset();
    }
    banners.clear();
    for (Ad* ad : ads) ad->network = nullptr;
    ads.clear();
    showing = nullptr;
    panel.reset();
    endedPanel.reset();
}

}  // namespace desktop
