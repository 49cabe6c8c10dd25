// SimulatedMediationTest.cpp: the desktop's simulated advertising networks, pressed as a player would while the
// game's clock stands still: the reward only for a rewarded advertisement watched to its end, loads that fill,
// fail or find nothing at the settings' rates, the full-screen panels' countdowns, and the banners' size.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "desktop/AdBanner.h"
#include "desktop/SimulatedAdNetwork.h"
#include "desktop/SimulatedMediation.h"
#include "engine/Button.h"
#include "engine/RectTransform.h"
#include "engine/UiGraphics.h"
#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

// The controls, in canvas units of the 1080-unit-wide canvas on a 540 x 960 window.
constexpr eng::Vec2 kClose{540, 280}, kSkip{860, 1820};
// The rewarded loads, shows and readiness checks share this one unit, so they all concern the same
// advertisement.
constexpr const char* kUnit = "2c3d4e5f60718293";

// Runs one SimulatedMediation in a headless host and writes its rewarded callbacks into `events`,
// so a test checks what happened and in which order by comparing one string. L is loaded, N no
// fill, F another load failure, D displayed, R rewarded, H hidden and X a failed display: "LDRH"
// is an advertisement watched to its end. The handlers hold `this`, so the object must not move.
struct AdRun {
    RunningHost run{Headless()};
    desktop::SimulatedMediation& ads;
    std::string events;  // what the SDK told, in order, one letter an event

    explicit AdRun(double fillRate, double latency = 0.5, double failureRate = 0)
        : ads(run.World().CreateNode("Ads").AddComponent<desktop::SimulatedMediation>()) {
        for (desktop::AdSimulation* format : {&ads.interstitial, &ads.rewarded, &ads.banner})
            *format = {latency, fillRate, failureRate, 0.002};
        // A reference, so that the handlers land in the component itself and not in a copy.
        MediationEvents& on = ads.rewardedEvents;
        on.onLoaded = [this](const std::string&, const MediationAdInfo&) { events += 'L'; };
        on.onLoadFailed = [this](const std::string&, const MediationError& error) {
            events += error.code == MediationErrorCode::NoFill ? 'N' : 'F';
        };
        on.onDisplayed = [this](const std::string&, const MediationAdInfo&) { events += 'D'; };
        on.onRewarded = [this](const std::string&, const MediationReward&, const MediationAdInfo&) { events += 'R'; };
        on.onHidden = [this](const std::string&, const MediationAdInfo&) { events += 'H'; };
        on.onDisplayFailed = [this](const std::string&, const MediationError&, const MediationAdInfo&) {
            events += 'X';
        };
        run.World().time.timeScale = 0;  // as under the game-over panel
        run.host->Frame();
    }
    void Seconds(double seconds) {
        // Rounded to whole frames at 60 a second: 0.6 s is 36 frames.
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) run.host->Frame();
    }
    void Press(eng::Vec2 canvas) {
        eng::Vec2 at = run.host->CanvasToScreen(canvas);
        run.host->Router().PressAt(at);
        // The frame between press and release lets the game see the two as separate steps; the
        // whole press takes two frames off any countdown.
        run.host->Frame();
        run.host->Router().ReleaseAt(at);
        run.host->Frame();
    }
    bool Shown(const char* name) {
        eng::Node* node = run.World().FindNode(name);
        return node && node->ActiveInHierarchy();
    }
    std::string Countdown() {
        eng::Node* node = run.World().FindNode("AdvertisementCountdown");
        return node ? node->GetComponent<eng::UiText>()->text : "(none)";
    }
    // Fits a run with a fill rate of 1 and a latency under 0.6 s, such as the default 0.5 s. The
    // ASSERT ends only this helper, not the test that calls it.
    void Loaded() {
        ads.Load(MediationFormat::Rewarded, kUnit);
        Seconds(0.6);
        ASSERT_TRUE(ads.IsReady(MediationFormat::Rewarded, kUnit)) << events;
    }
};

TEST(SimulatedMediation, ARewardedAdvertisementWatchedToItsEndEarnsTheRewardWhenClosed) {
    AdRun ad(1);
    ad.ads.Load(MediationFormat::Rewarded, kUnit);
    ad.Seconds(0.4);
    EXPECT_FALSE(ad.ads.IsReady(MediationFormat::Rewarded, kUnit)) << "it loads for its latency, in real time";
    ad.Seconds(0.2);
    ASSERT_EQ(ad.events, "L");
    ad.ads.Show(MediationFormat::Rewarded, kUnit, "skip");
    // The display is told from within Show, before another frame runs.
    EXPECT_EQ(ad.events, "LD");
    EXPECT_TRUE(ad.Shown("Advertisement"));
    EXPECT_EQ(ad.Countdown(), "Reward in 5 s");
    EXPECT_FALSE(ad.Shown("AdvertisementClose"));
    ad.Press(kClose);  // not there yet: the press meets only the backdrop
    ad.Seconds(3);
    EXPECT_EQ(ad.Countdown(), "Reward in 2 s");
    // The early press took 2 frames and the waits 180 and 126: 308 frames, or about 5.1 s, just
    // over the countdown's 5 s.
    ad.Seconds(2.1);
    EXPECT_TRUE(ad.Shown("AdvertisementClose"));
    EXPECT_FALSE(ad.Shown("AdvertisementSkip"));
    EXPECT_EQ(ad.events, "LD") << "the reward waits for the close";
    ad.Press(kClose);
    // The reward comes before the hiding, and both only with the press on the close button.
    EXPECT_EQ(ad.events, "LDRH");
    EXPECT_FALSE(ad.Shown("Advertisement"));
    EXPECT_FALSE(ad.ads.IsShowing());
    EXPECT_FALSE(ad.ads.IsReady(MediationFormat::Rewarded, kUnit)) << "a shown advertisement is used up";
}

TEST(SimulatedMediation, ClosedEarlyUnfilledFailedOrAskedTwiceEarnsNothing) {
    {
        AdRun ad(1);
        ad.Loaded();
        ad.ads.Show(MediationFormat::Rewarded, kUnit, "skip");
        ad.Seconds(2);
        ad.Press(kSkip);
        // No R between D and H: a skip hides the advertisement without a reward.
        EXPECT_EQ(ad.events, "LDH") << "skipped during the countdown";
        EXPECT_FALSE(ad.Shown("Advertisement"));
    }
    {
        AdRun ad(0);
        ad.ads.Load(MediationFormat::Rewarded, kUnit);
        ad.Seconds(0.6);
        EXPECT_EQ(ad.events, "N") << "no fill, after its latency";
        ad.ads.Show(MediationFormat::Rewarded, kUnit, "skip");
        EXPECT_EQ(ad.events, "NX") << "nothing to show";
        EXPECT_FALSE(ad.Shown("Advertisement"));
    }
    {
        // Both the fill rate and the failure rate are 1, and the outcome is F, so a failure takes
        // precedence over a fill.
        AdRun ad(1, 0.5, 1);
        ad.ads.Load(MediationFormat::Rewarded, kUnit);
        ad.Seconds(0.6);
        EXPECT_EQ(ad.events, "F") << "a network error";
    }
    {
        AdRun ad(1);
        ad.Loaded();
        ad.ads.Show(MediationFormat::Rewarded, kUnit, "skip");
        ad.ads.Show(MediationFormat::Rewarded, kUnit, "continue");
        // The refused show adds only an X; the first advertisement's countdown and its reward are
        // untouched.
        EXPECT_EQ(ad.events, "LDX") << "a second show while one is up";
        ad.Seconds(5.2);
        ad.Press(kClose);
        EXPECT_EQ(ad.events, "LDXRH") << "the first one goes on";
    }
}

// The shares of loads that fill and fail follow the settings.
TEST(SimulatedMediation, TheFillAndFailureRatesOfTheSettingsAreTheSharesOfLoads) {
    // A fifth of 300 loads should fail, about 60, and half of the other 240 should fill, about
    // 120. The bounds below lie roughly three and a half standard deviations from these, so chance
    // rarely crosses them.
    AdRun ad(0.5, 0, 0.2);
    for (int i = 0; i < 300; ++i) {
        ad.ads.Load(MediationFormat::Rewarded, kUnit);
        ad.run.host->Frame();
        // A filled advertisement is shown and skipped at once, so that the next load starts with
        // nothing ready.
        if (ad.ads.IsReady(MediationFormat::Rewarded, kUnit)) {
            ad.ads.Show(MediationFormat::Rewarded, kUnit, "");
            ad.Press(kSkip);
        }
    }
    const auto count = [&](char c) { return std::count(ad.events.begin(), ad.events.end(), c); };
    // Each load ends in one of the three outcomes; the D and H of the shown ones are left out of
    // the sum.
    EXPECT_EQ(count('L') + count('N') + count('F'), 300);
    EXPECT_GT(count('F'), 35) << "a fifth fail";
    EXPECT_LT(count('F'), 85);
    EXPECT_GT(count('L'), 90) << "half of the rest fill";
    EXPECT_LT(count('L'), 150);
}

// On any window the banner is 320 x 50 points at the bottom centre.
TEST(SimulatedMediation, TheBannerIs320By50PointsAtTheBottomWhateverTheWindow) {
    // A portrait and a landscape window, so a size that merely scaled with the window would fail
    // in one of them.
    for (auto [width, height] : {std::pair{540, 960}, std::pair{800, 600}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        RunningHost run(Headless(width, height));
        auto& ads = run.World().CreateNode("Ads").AddComponent<desktop::SimulatedMediation>();
        ads.banner = {0.1, 1, 0, 0.001};
        bool loaded = false;
        ads.bannerEvents.onLoaded = [&](const std::string&, const MediationAdInfo&) { loaded = true; };
        ads.CreateBanner("0a1b2c3d4e5f6071", {});
        // Twelve frames are 0.2 s, twice the latency of 0.1 s. Creating the banner is enough to
        // start its load.
        for (int i = 0; i < 12; ++i) run.host->Frame();
        ASSERT_TRUE(loaded);
        EXPECT_FALSE(ads.IsBannerOnScreen()) << "hidden until shown";
        ads.ShowBanner("0a1b2c3d4e5f6071");
        run.host->Frame();
        ASSERT_TRUE(ads.IsBannerOnScreen());
        eng::Node* strip = run.World().FindNode("BannerMediation");
        ASSERT_TRUE(strip);
        const eng::Rect rect = strip->GetComponent<eng::RectTransform>()->ScreenRect();
        EXPECT_NEAR(rect.Size().x, desktop::AdBanner::kWidthPoints, 1);
        EXPECT_NEAR(rect.Size().y, desktop::AdBanner::kHeightPoints, 1);
        // Screen rectangles count y from the bottom, so 0 is the lower edge. On the 540-wide
        // window the strip runs from x = 110 to 430, around the centre at 270.
        EXPECT_NEAR(rect.y, 0, 1);
        EXPECT_NEAR(rect.x + rect.Size().x / 2, width / 2.0, 1);
    }
}

TEST(SimulatedAdNetwork, AnAppOpenAdvertisementShowsItsPanelAndTheCollapsibleBannerCollapses) {
    RunningHost run(Headless());
    auto& network = run.World().CreateNode("Network").AddComponent<desktop::SimulatedAdNetwork>();
    network.appOpen = network.collapsibleBanner = {0.1, 1, 0, 0.0015};
    // The load callback hands over ownership; the pointer stays null until then.
    std::unique_ptr<AdNetworkFullScreenAd> ad;
    network.Load(AdNetworkFormat::AppOpen, "slidewood-test-app-open", {},
                 [&](std::unique_ptr<AdNetworkFullScreenAd> loaded, const AdNetworkError*) { ad = std::move(loaded); });
    for (int i = 0; i < 8; ++i) run.host->Frame();
    ASSERT_TRUE(ad && ad->CanShowAd());
    std::string events;
    // The handlers must be in place before Show, which calls the first two before it returns.
    ad->events.onFullScreenOpened = [&] { events += 'O'; };
    // The 0.0015 set above comes back in millionths, as 1500; any other amount leaves a '?' in the
    // string.
    ad->events.onPaid = [&](const AdNetworkValue& value) { events += value.valueMicros == 1500 ? 'P' : '?'; };
    ad->events.onFullScreenClosed = [&] { events += 'C'; };
    ad->Show();
    EXPECT_EQ(events, "OP");
    EXPECT_FALSE(ad->CanShowAd());
    // 190 frames are about 3.2 s, enough for this panel's close button to appear.
    for (int i = 0; i < 190; ++i) run.host->Frame();
    eng::Node* close = run.World().FindNode("AdvertisementClose");
    ASSERT_TRUE(close && close->ActiveInHierarchy());
    EXPECT_EQ(close->GetChild(0)->GetComponent<eng::UiText>()->text, "Continue");
    // Invokes the button directly, without going through the router as Press does.
    close->GetComponent<eng::Button>()->onClick.Invoke();
    EXPECT_EQ(events, "OPC");

    auto banner = network.CreateBanner("slidewood-test-banner", 320, 50);
    bool loaded = false;
    banner->onLoaded = [&] { loaded = true; };
    AdNetworkRequest request;
    request.extras["collapsible"] = "bottom";
    banner->LoadAd(request);
    for (int i = 0; i < 8; ++i) run.host->Frame();
    ASSERT_TRUE(loaded);
    // Unlike the mediation's banner, this one needs no separate call to show it.
    EXPECT_TRUE(network.IsBannerOnScreen()) << "on screen as soon as it has loaded";
    eng::Node* strip = run.World().FindNode("BannerCollapsible");
    ASSERT_TRUE(strip);
    // Kept by value, because the same strip is measured again after it collapses.
    const float open = strip->GetComponent<eng::RectTransform>()->ScreenRect().Size().y;
    EXPECT_NEAR(open, desktop::AdBanner::kHeightPoints, 1);
    run.World().FindNode("BannerCollapsibleCollapse")->GetComponent<eng::Button>()->onClick.Invoke();
    // The new height is read only after a frame has run.
    run.host->Frame();
    EXPECT_NEAR(strip->GetComponent<eng::RectTransform>()->ScreenRect().Size().y,
                desktop::AdBanner::kCollapsedHeightPoints, 1);
    banner.reset();
    run.host->Frame();
    EXPECT_FALSE(network.IsBannerOnScreen()) << "destroying the view takes it off the screen";
}

}  // namespace
}  // namespace desktoptest
