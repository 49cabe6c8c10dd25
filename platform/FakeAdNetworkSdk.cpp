// FakeAdNetworkSdk.cpp: loads, displays and banner views of the steered ad network SDK.
#include "platform/FakeAdNetworkSdk.h"

#include <algorithm>

#include "platform/FrameDelay.h"
#include "platform/RaiseEvent.h"

// Plays out full-screen and banner loads and displays with the endings a test has set. Each load
// takes its ending during the call and answers through RunAfterFrames; a filled full-screen load
// hands the caller an Ad, which enters itself in `live`. Ad::Show leads back to ShowAd, which sets
// `showing`, the one display that Close, FailToOpen, Click and Pay act on. The SDK and its
// advertisements hold plain pointers to each other, so whichever is destroyed first clears the
// other's. Queued answers hold a pointer to the SDK, which has to outlive them.
class FakeAdNetworkSdk::Ad : public AdNetworkFullScreenAd {
public:
    Ad(FakeAdNetworkSdk& sdk, Kind kind, std::string unit, int id)
        : sdk(&sdk), kind(kind), unit(std::move(unit)), id(id) {
        sdk.live.push_back(this);
    }
    ~Ad() override {
        if (!sdk) return;
        sdk->live.erase(std::remove(sdk->live.begin(), sdk->live.end(), this), sdk->live.end());
        // ShowAd compares `showing` with the advertisement's address after raising events, so
        // clearing it here is how it learns that a handler destroyed the advertisement.
        if (sdk->showing == this) sdk->showing = nullptr;
    }
    bool CanShowAd() const override { return !isShown; }
    void Show() override {
        if (sdk) sdk->ShowAd(*this);
    }
    std::string ResponseInfo() const override { return "fake response " + std::to_string(id); }

    FakeAdNetworkSdk* sdk;
    Kind kind;
    std::string unit;
    int id;
    bool isShown = false;
};

class FakeAdNetworkSdk::Banner : public AdNetworkBannerView {
public:
    // The newest view takes over `currentBanner`; the destructor clears it only if no newer view
    // has done so.
    Banner(FakeAdNetworkSdk& sdk, int id) : sdk(&sdk), id(id) { sdk.currentBanner = this; }
    ~Banner() override {
        if (sdk && sdk->currentBanner == this) sdk->currentBanner = nullptr;
    }
    void LoadAd(const AdNetworkRequest& request) override {
        if (!sdk) return;
        Format& format = sdk->banner;
        ++format.loads;
        ++format.inFlight;
        format.requests.push_back(request);
        const LoadEnd end = sdk->NextEnd(format);
        FakeAdNetworkSdk* owner = sdk;
        const int banner = id;
        // Captures the SDK and the view's id, not the view, which may be gone when the answer is
        // due. If view 4 has been replaced by view 5, the ids differ and the answer to 4 raises
        // nothing, though `inFlight` still falls.
        RunAfterFrames(owner->mainThread, end.frames, [owner, banner, end] {
            --owner->banner.inFlight;
            Banner* view = owner->currentBanner;
            if (!view || view->id != banner) return;  // destroyed before it loaded
            if (end.outcome == LoadEnd::Outcome::Filled) {
                view->isLoaded = true;
                RaiseEvent(view->onLoaded);
            } else {
                // Any ending but Filled comes here, so Neither is reported as a failure for a
                // banner, unlike in Load.
                RaiseEvent(view->onLoadFailed, AdNetworkError{end.code, end.message, "fake banner response"});
            }
        });
    }
    void Show() override { isHidden = false; }
    void Hide() override { isHidden = true; }
    float HeightPixels() const override { return isLoaded && !isHidden ? 150 : 0; }
    std::string ResponseInfo() const override { return "fake banner response " + std::to_string(id); }

    FakeAdNetworkSdk* sdk;
    int id;
    bool isLoaded = false;
    bool isHidden = false;
};

FakeAdNetworkSdk::~FakeAdNetworkSdk() {
    for (Ad* ad : live) ad->sdk = nullptr;
    if (currentBanner) currentBanner->sdk = nullptr;
}

FakeAdNetworkSdk::Format& FakeAdNetworkSdk::Of(Kind kind) {
    return kind == Kind::AppOpen ? appOpen : kind == Kind::Interstitial ? interstitial : banner;
}

// Queued endings are used up in the order of the load calls, not of their answers. With two
// queued, the third load gets `standard`, which is never used up.
FakeAdNetworkSdk::LoadEnd FakeAdNetworkSdk::NextEnd(Format& format) {
    if (format.queued.empty()) return format.standard;
    LoadEnd end = format.queued.front();
    format.queued.pop_front();
    return end;
}

void FakeAdNetworkSdk::Initialise(std::function<void()> done) {
    // RunAfterFrames treats a negative count like 0 and would report at once, so "never" has to be
    // caught here.
    if (initialiseFrames < 0) return;
    RunAfterFrames(mainThread, initialiseFrames, [this, done = std::move(done)] {
        isInitialised = true;
        if (done) done();
    });
}

void FakeAdNetworkSdk::Load(AdNetworkFormat format, const std::string& adUnitId, const AdNetworkRequest& request,
                            LoadDone done) {
    const Kind kind = format == AdNetworkFormat::AppOpen ? Kind::AppOpen : Kind::Interstitial;
    Format& f = Of(kind);
    ++f.loads;
    ++f.inFlight;
    f.requests.push_back(request);
    const LoadEnd end = NextEnd(f);
    RunAfterFrames(mainThread, end.frames, [this, kind, adUnitId, end, done = std::move(done)] {
        // Lowered before `done` runs, so a callback that loads again sees a count without this
        // load.
        --Of(kind).inFlight;
        switch (end.outcome) {
            case LoadEnd::Outcome::Filled:
                // Ids are given out when a load is filled, from the counter that banners also use,
                // so no advertisement shares an id with a banner.
                done(std::make_unique<Ad>(*this, kind, adUnitId, nextId++), nullptr);
                break;
            case LoadEnd::Outcome::Failed: {
                const AdNetworkError error{end.code, end.message, "fake response"};
                done(nullptr, &error);
                break;
            }
            case LoadEnd::Outcome::Neither:
                done(nullptr, nullptr);
                break;
        }
    });
}

void FakeAdNetworkSdk::ShowAd(Ad& ad) {
    // Recorded before the checks, so `shows` holds refused displays too.
    shows.push_back({ad.kind, ad.unit});
    // A refusal leaves `showing` as it was. An advertisement shown again while still on screen is
    // told that another is showing; the second message is for one that has already ended.
    if (showing || ad.isShown) {
        RaiseEvent(ad.events.onFullScreenFailed,
                   AdNetworkError{1, showing ? "Another ad is showing." : "Ad already shown.", ""});
        return;
    }
    ad.isShown = true;
    showing = &ad;
    // Copied before any event, because a handler may destroy the advertisement and the delayed
    // close still needs its id.
    const int id = ad.id;
    RaiseEvent(ad.events.onFullScreenOpened);
    if (showing != &ad) return;  // closed or destroyed by its own handler
    RaiseEvent(ad.events.onImpressionRecorded);
    // The impression handler may have closed or destroyed the advertisement, so `showing` is
    // compared once more before its events are touched.
    if (paidMicros > 0 && showing == &ad) RaiseEvent(ad.events.onPaid, AdNetworkValue{paidMicros, "USD"});
    if (!isAutoClose) return;
    // The id keeps a late close from ending a newer display: if 4 was closed by hand and 5 is now
    // on screen, the action for 4 does nothing. With `showFrames` 0 the closed event arrives
    // before Show returns.
    RunAfterFrames(mainThread, showFrames, [this, id] {
        if (showing && showing->id == id) Close();
    });
}

void FakeAdNetworkSdk::Close() {
    Ad* ad = showing;
    if (!ad) return;
    // Cleared before the event so that the handler can show another advertisement at once; ShowAd
    // would otherwise refuse it.
    showing = nullptr;
    RaiseEvent(ad->events.onFullScreenClosed);  // its handler may destroy it: nothing of it is touched after
}

void FakeAdNetworkSdk::FailToOpen(int code, const std::string& message) {
    Ad* ad = showing;
    if (!ad) return;
    // Cleared first, as in Close. `isShown` stays true, so the advertisement cannot be shown
    // again.
    showing = nullptr;
    RaiseEvent(ad->events.onFullScreenFailed, AdNetworkError{code, message, ""});
}

void FakeAdNetworkSdk::Click() {
    if (showing) RaiseEvent(showing->events.onClicked);
}

void FakeAdNetworkSdk::Pay(std::int64_t micros) {
    if (showing) RaiseEvent(showing->events.onPaid, AdNetworkValue{micros, "USD"});
}

bool FakeAdNetworkSdk::IsBannerOnScreen() const {
    return currentBanner && currentBanner->isLoaded && !currentBanner->isHidden;
}

void FakeAdNetworkSdk::PayBanner(std::int64_t micros) {
    // Needs only a view that exists; it pays even when the banner is hidden or not yet loaded.
    if (currentBanner) RaiseEvent(currentBanner->events.onPaid, AdNetworkValue{micros, "USD"});
}

std::unique_ptr<AdNetworkBannerView> FakeAdNetworkSdk::CreateBanner(const std::string&, int, int) {
    ++bannersCreated;
    return std::make_unique<Banner>(*this, nextId++);
}
