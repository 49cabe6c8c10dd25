// SimulatedAdsTest.cpp: the desktop's rewarded advertisement, pressed as a player would while the game's clock
// stands still: the reward only for an advertisement watched to its end, never for one closed early or unfilled.
#include <gtest/gtest.h>

#include <optional>

#include "desktop/SimulatedAds.h"
#include "engine/Button.h"
#include "engine/RectTransform.h"
#include "engine/UiGraphics.h"
#include "engine/UiTree.h"
#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

// The controls, in canvas units of the 1080-unit-wide canvas on a 540 x 960 window.
constexpr eng::Vec2 kClose{540, 280}, kSkip{860, 1820};

// Drives one SimulatedAds component in a headless host, with `answer` empty until the request's
// callback runs, so a test can tell "no answer yet" from a refusal. The callback holds `this`, so
// an AdRun must stay where it was built. `run` is declared before `ads` because the reference is
// taken from its world.
struct AdRun {
    RunningHost run{Headless()};
    desktop::SimulatedAds& ads;
    std::optional<bool> answer;

    AdRun(double fillRate, double latency) : ads(run.World().CreateNode("Ads").AddComponent<desktop::SimulatedAds>()) {
        ads.fillRate = fillRate;
        ads.latencySeconds = latency;
        run.World().time.timeScale = 0;  // as under the game-over panel
        run.host->Frame();
    }
    void Request() {
        ads.Show("continue", [this](bool isEarned) { answer = isEarned; });
    }
    void Seconds(double seconds) {
        // Sixty frames make a second, and the added 0.5 rounds to the nearest frame: 0.4 s is 24
        // frames.
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) run.host->Frame();
    }
    void Press(eng::Vec2 canvas) {
        eng::Vec2 at = run.host->CanvasToScreen(canvas);
        // Press and release each get their own frame, so a press also moves the advertisement on
        // by two frames.
        run.host->Router().PressAt(at);
        run.host->Frame();
        run.host->Router().ReleaseAt(at);
        run.host->Frame();
    }
    bool Shown(const char* name) {
        eng::Node* node = run.World().FindNode(name);
        // A missing node and an inactive one both count as not shown.
        return node && node->ActiveInHierarchy();
    }
    std::string Countdown() {
        eng::Node* node = run.World().FindNode("AdvertisementCountdown");
        return node ? node->GetComponent<eng::UiText>()->text : "(none)";
    }
};

TEST(SimulatedAds, AnAdvertisementWatchedToItsEndEarnsTheRewardWhenClosed) {
    AdRun ad(1, 0.5);
    ad.Request();
    ad.Seconds(0.4);
    EXPECT_TRUE(ad.Shown("Advertisement")) << "nothing covers the game while it loads";
    EXPECT_FALSE(ad.Shown("AdvertisementSkip") || ad.Shown("AdvertisementClose"));
    ad.Seconds(0.2);
    // The advertisement came up at 0.5 s and 0.6 s have passed, so about 4.9 s remain: the
    // countdown rounds up.
    EXPECT_EQ(ad.Countdown(), "Reward in 5 s");
    ad.Press(kClose);  // not there yet: the press meets only the backdrop
    EXPECT_FALSE(ad.answer.has_value());
    ad.Seconds(3);
    EXPECT_EQ(ad.Countdown(), "Reward in 2 s");
    EXPECT_FALSE(ad.Shown("AdvertisementClose"));
    // With the two frames of the early press, about 5.2 s of the countdown have now run, just past
    // its end.
    ad.Seconds(2.1);
    EXPECT_TRUE(ad.Shown("AdvertisementClose"));
    EXPECT_FALSE(ad.Shown("AdvertisementSkip"));
    EXPECT_FALSE(ad.answer.has_value()) << "the reward waits for the close";
    ad.Press(kClose);
    EXPECT_EQ(ad.answer, std::optional<bool>(true));
    EXPECT_FALSE(ad.Shown("Advertisement"));
    EXPECT_FALSE(ad.ads.IsBusy());
}

TEST(SimulatedAds, ClosedEarlyUnfilledOrAskedTwiceIsRefused) {
    {
        AdRun ad(1, 0.5);
        ad.Request();
        ad.Seconds(2);
        ad.Press(kSkip);
        EXPECT_EQ(ad.answer, std::optional<bool>(false)) << "closed during the countdown";
        EXPECT_FALSE(ad.Shown("Advertisement"));
    }
    {
        AdRun ad(0, 1);
        ad.Request();
        ad.Seconds(0.9);
        EXPECT_FALSE(ad.answer.has_value()) << "an unfilled request answers after its latency";
        // 0.9 s and 0.2 s make 1.1 s, just past the latency of 1 s.
        ad.Seconds(0.2);
        EXPECT_EQ(ad.answer, std::optional<bool>(false)) << "no fill";
        EXPECT_FALSE(ad.Shown("Advertisement"));
        // The player is told, for a moment, over the game, which the word does not hold up.
        ASSERT_TRUE(ad.Shown("AdvertisementNoFill"));
        eng::Node& notice = *ad.run.World().FindNode("AdvertisementNoFill");
        EXPECT_EQ(notice.GetComponentInChildren<eng::UiText>()->text, desktop::SimulatedAds::kNoFillText);
        const eng::Rect rect = notice.GetComponent<eng::RectTransform>()->ScreenRect();
        // The ray goes through the middle of the notice, where its text would be the first thing
        // to catch a press.
        const eng::Node* hit = eng::RaycastUi(ad.run.World(), {rect.x + rect.width / 2, rect.y + rect.height / 2});
        EXPECT_TRUE(!hit || !(hit == &notice || hit->IsDescendantOf(&notice))) << "the word takes a press";
        // The notice has been up for about 0.1 s already, so this checks it at about 1.8 s and the
        // next wait at about 2.3 s.
        ad.Seconds(1.7);
        EXPECT_TRUE(ad.Shown("AdvertisementNoFill"));
        ad.Seconds(0.5);
        EXPECT_FALSE(ad.Shown("AdvertisementNoFill")) << "the word stays for two seconds";
    }
    {
        AdRun ad(1, 0.5);
        ad.Request();
        std::optional<bool> second;
        ad.ads.Show("skip", [&](bool isEarned) { second = isEarned; });
        // No frame runs between the call and this check, so the refusal must come from within Show
        // itself.
        EXPECT_EQ(second, std::optional<bool>(false)) << "a second request while one is on its way";
        ad.Seconds(6);
        ad.Press(kClose);
        EXPECT_EQ(ad.answer, std::optional<bool>(true)) << "the first one goes on";
    }
}

// The share of requests that fill follows the setting.
TEST(SimulatedAds, TheFillRateOfTheSettingsIsTheShareOfFilledRequests) {
    // With no latency, a single frame is enough to settle each request.
    AdRun ad(0.5, 0);
    int filled = 0;
    for (int i = 0; i < 200; ++i) {
        ad.answer.reset();
        ad.Request();
        ad.run.host->Frame();
        if (ad.Shown("AdvertisementSkip")) {
            ++filled;
            // A filled advertisement has to be closed before the next pass, or the next request
            // would be refused as busy.
            ad.Press(kSkip);
        }
        ASSERT_FALSE(ad.ads.IsBusy());
    }
    // Of 200 requests 100 should fill, with a standard deviation of about 7, so the bounds lie
    // some four deviations away and chance rarely crosses them.
    EXPECT_GT(filled, 70);
    EXPECT_LT(filled, 130);
}

}  // namespace
}  // namespace desktoptest
