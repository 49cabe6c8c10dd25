// SimulatedMediation.h: the desktop's mediation network: it starts, loads interstitial and rewarded
// advertisements with the latency, fill and failure rates of the settings file, shows them as full-screen wooden
// panels with a countdown, grants a reward only after its countdown, pays a value per impression, and keeps a
// bottom banner that refreshes by itself; all in real time, so that it runs while the game's clock stands still.
#pragma once

#include <functional>
#include <memory>
#include <random>
#include <string>

#include "desktop/AdBanner.h"
#include "desktop/AdPanel.h"
#include "desktop/Settings.h"
#include "engine/Component.h"
#include "platform/MediationSdk.h"

namespace desktop {

class SimulatedMediation : public eng::Component, public MediationSdk {
public:
    static constexpr double kStartSeconds = 0.3;  // from Initialise to ready
    static constexpr double kBannerRefresh = 30;  // seconds between the banner's own refreshes
    static constexpr const char* kNetworkName = "Slidewood House Ads";

    AdSimulation interstitial, rewarded, banner;
    // Whether a load fills is drawn from generators of the network's own, one a format, so that asking for an
    // advertisement leaves the game's random numbers as they were, and the first loads of a seed are easy to
    // foresee (one word a draw: with seed 1, the first rewarded load fills).
    void Seed(unsigned seed);
    // The window's pixels per point, for the banner's size; none: one.
    std::function<float()> pixelsPerPoint;

    void Initialise(const std::string& sdkKey) override;
    void Load(MediationFormat format, const std::string& adUnitId) override;
    bool IsReady(MediationFormat format, const std::string& adUnitId) const override;
    void Show(MediationFormat format, const std::string& adUnitId, const std::string& placement) override;
    void CreateBanner(const std::string& adUnitId, const MediationBannerOptions& options) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    float BannerHeightPixels(const std::string& adUnitId) const override;
    void OpenMediationDebugger() override {}
    void OpenCreativeDebugger() override {}

    void Update() override;
    // A panel's countdown moves with the clock; the loads and refreshes are delayed calls.
    bool IsAnimating() const override { return panel != nullptr; }
    void OnDestroy() override;

    bool IsShowing() const { return panel != nullptr; }
    bool IsBannerOnScreen() const { return strip && strip->IsShown(); }

private:
    enum class State { Idle, Loading, Ready, Showing };
    struct Slot {
        State state = State::Idle;
        std::string unit;
    };

    Slot& SlotOf(MediationFormat format);
    const AdSimulation& SimulationOf(MediationFormat format) const;
    MediationAdInfo Info(MediationFormat format, const std::string& unit) const;
    // Draws a load's end: nothing when it fills, else why it did not.
    std::optional<MediationErrorCode> DrawLoad(MediationFormat format);
    void Finish(MediationFormat format, Slot& slot);
    void EndShow(bool isCompleted);
    void RefreshBanner();
    double Now() const;

    std::mt19937 rewardedDraws{1}, interstitialDraws{2}, bannerDraws{3};
    Slot interstitialSlot, rewardedSlot, bannerSlot;
    std::unique_ptr<AdPanel> panel;
    std::unique_ptr<AdPanel> endedPanel;  // let go of a frame later: it ends within its own close control
    MediationFormat shownFormat = MediationFormat::Interstitial;
    std::string shownPlacement;
    std::unique_ptr<AdBanner> strip;
    bool isBannerLoaded = false;
    int promotion = 0;
};

}  // namespace desktop
