// SimulatedAdNetwork.h: the desktop's ad network: app-open and interstitial advertisements that load with the
// latency, fill and failure rates of the settings file and show as full-screen wooden panels with a countdown,
// and the collapsible bottom banner; paid impressions in micro-units; all in real time.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "desktop/AdBanner.h"
#include "desktop/AdPanel.h"
#include "desktop/Settings.h"
#include "engine/Component.h"
#include "platform/AdNetworkSdk.h"

namespace desktop {

class SimulatedAdNetwork : public eng::Component, public AdNetworkSdk {
public:
    static constexpr double kStartSeconds = 0.2;  // from Initialise to ready

    AdSimulation appOpen, interstitial, collapsibleBanner;
    // The network's own generators, one a format: the game's random numbers stay as they were.
    void Seed(unsigned seed);
    std::function<float()> pixelsPerPoint;

    void PauseWhileInBackground(bool) override {}
    void DeliverEventsOnMainThread(bool) override {}
    void Initialise(std::function<void()> done) override;
    void Load(AdNetworkFormat format, const std::string& adUnitId, const AdNetworkRequest& request,
              LoadDone done) override;
    std::unique_ptr<AdNetworkBannerView> CreateBanner(const std::string& adUnitId, int width, int height) override;

    void Update() override;
    // A panel's countdown moves with the clock; the loads are delayed calls.
    bool IsAnimating() const override { return panel != nullptr; }
    void OnDestroy() override;

    bool IsShowing() const { return panel != nullptr; }
    bool IsBannerOnScreen() const;

private:
    class Ad;
    class Banner;

    // Nothing when a load fills; else the network's code and message.
    std::optional<AdNetworkError> DrawLoad(std::mt19937& draws, const AdSimulation& simulation);
    void ShowAd(Ad& ad);
    void FinishBanner(int id);
    void EndShow(bool isCompleted);
    Banner* FindBanner(int id) const;
    double Now() const;

    std::mt19937 appOpenDraws{11}, interstitialDraws{12}, bannerDraws{13};
    std::vector<Ad*> ads;  // alive, owned by the game
    std::vector<Banner*> banners;
    Ad* showing = nullptr;
    std::unique_ptr<AdPanel> panel;
    std::unique_ptr<AdPanel> endedPanel;
    int nextId = 1;
    int promotion = 0;
};

}  // namespace desktop
