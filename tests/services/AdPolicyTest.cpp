// AdPolicyTest.cpp: the ad policy's rules with their numbers: interstitial spacing and the first show of a run,
// the idle interstitial, which back end serves each format, one full-screen advertisement at a time, and test mode
// at the first touch.
#include <optional>

#include "engine/Input.h"
#include "tests/services/AdsWorld.h"

namespace {

using Policy = AdsWorld;

// One request in a sequence: how long to wait before it and whether an advertisement must show.
// AskInterstitial runs a frame of its own after asking, so the real gap to the next request is
// `after` plus 1/60 s.
struct Ask {
    double after;  // seconds since the last request (or since the start for the first)
    bool isShown;
};
struct SpacingCase {
    const char* name;
    bool openAdsOnAwake;
    bool isAnyLoadedAtFirst;
    std::vector<Ask> asks;
};

// Traced for the case "to the frame": 19.9 s is 1194 frames, and the frame inside AskInterstitial
// makes it 1195, about 19.92 s after the first show, so the second request is declined. Another 13
// frames make 1208, about 20.13 s, and the third one shows.
TEST_F(Policy, InterstitialsAreSpacedByTimeShowAdsAfterAFirstShowOfTheRun) {
    const SpacingCase cases[] = {
        // The third request comes 20 s after the first one closed but only 10 s after the declined one: a declined
        // request does not move the timer.
        {"defaults: at once, then 20 s after the last one closed", true, true, {{0, true}, {10, false}, {10, true}}},
        {"to the frame", true, true, {{0, true}, {19.9, false}, {0.2, true}}},
        {"OpenAdsOnAwake off: none in the first 20 s", false, true, {{0, false}, {19, false}, {1.1, true}}},
        // The first request passes the rule although nothing is loaded, and uses the allowance up.
        {"the allowance goes to a request with nothing loaded", true, false, {{0, false}, {5, false}, {15.5, true}}},
    };
    for (const SpacingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The store outlives a run, so it is emptied between cases; the setting goes in before the
        // services are built, so that they start with it.
        store.DeleteAll();
        store.SetInt("OpenAdsOnAwake", c.openAdsOnAwake ? 1 : 0);
        NewRun();
        // The failing loads must be queued after NewRun, which replaces the fakes, and before the
        // first frame, on which the SDKs load. They are queued rather than made the standard
        // answer, so later loads succeed and the third request has something to show.
        if (!c.isAnyLoadedAtFirst) {
            mediation->QueueLoad(MediationFormat::Interstitial, {false, MediationErrorCode::NoFill, 0});
            network->QueueLoad(Kind::Interstitial, {Load::Outcome::Failed, 3, "No fill.", 0});
        }
        Build();
        Frames(1);
        for (std::size_t i = 0; i < c.asks.size(); ++i) {
            Seconds(c.asks[i].after);
            EXPECT_EQ(AskInterstitial(), c.asks[i].isShown) << "request " << i + 1;
        }
    }
}

struct IdleCase {
    const char* name;
    bool canShowAdsIngame;
    double touchEvery;  // seconds; 0: never
    double timeScale;
    double seconds;
    int idleInterstitials;
};

// The cases stay clear of the 40 s limit: 39.5 s is 2370 frames against the 2400 needed, and 81 s
// leaves a second to spare after two full periods. With the game clock at rate 0, even 120 s of
// frames add no idle time.
TEST_F(Policy, TheIdleInterstitialComesAfter40SecondsOfGameTimeWithoutATouch) {
    const IdleCase cases[] = {
        {"39 s without a touch", true, 0, 1, 39.5, 0},
        {"40 s without a touch", true, 0, 1, 40.5, 1},
        {"each one starts the next idle period", true, 0, 1, 81, 2},
        {"touching every 30 s restarts it", true, 30, 1, 120, 0},
        {"frozen while the game clock stands still", true, 0, 0, 120, 0},
        {"switched off", false, 0, 1, 100, 0},
    };
    for (const IdleCase& c : cases) {
        SCOPED_TRACE(c.name);
        store.DeleteAll();
        store.SetInt("CanShowAdsIngame", c.canShowAdsIngame ? 1 : 0);
        Started();
        // NewRun makes a new world, so the rate can only be set once Started has returned.
        world->time.timeScale = c.timeScale;
        const int frames = static_cast<int>(c.seconds * kFps);
        const int touchFrames = static_cast<int>(c.touchEvery * kFps);
        for (int frame = 1; frame <= frames; ++frame) {
            // The press is set before the tick that reads it, and its release one frame later. At
            // 30 s that means presses on frames 1800, 3600, 5400 and 7200, so no gap reaches 2400
            // frames. A `touchFrames` of 0 has to skip the remainder, which would divide by zero.
            if (touchFrames && frame % touchFrames == 0) world->input.PressPointer({540, 960});
            if (touchFrames && frame % touchFrames == 1) world->input.ReleasePointer({540, 960});
            Frames(1);
        }
        int idle = 0;
        // The placement tells idle interstitials from the ones the game asks for; each match adds
        // 1.
        for (const auto& shown : mediation->shows) idle += shown.placement == "ingame_ads";
        EXPECT_EQ(idle, c.idleInterstitials);
    }
}

// Two rules are kept apart here: the idle interstitial may follow a normal one after a single
// frame, far inside the 20 s spacing, but it must not open over an advertisement that is still up.
TEST_F(Policy, TheIdleInterstitialIgnoresTheSpacingButNotAFullScreenAdvertisementThatIsUp) {
    store.SetInt("CanShowAdsIngame", 1);
    Started();
    ASSERT_TRUE(AskInterstitial());
    bridge->ShowInterIdle();
    EXPECT_EQ(mediation->shows.back().placement, "ingame_ads") << "right after a normal interstitial";
    // Switched off only now, since the two interstitials before had to close by themselves, while
    // the rewarded advertisement must stay up for the next request.
    mediation->isAutoClose = false;
    Frames(1);
    bridge->ShowRewarded(
        std::nullopt, [] {}, nullptr);
    ASSERT_TRUE(mediation->showing);
    const std::size_t shows = mediation->shows.size();
    bridge->ShowInterIdle();
    EXPECT_EQ(mediation->shows.size(), shows) << "an idle interstitial over the rewarded advertisement";
    // A refusal by the mediation must not turn into a show by the ad network.
    EXPECT_EQ(NetworkShows(Kind::Interstitial), 0);
}

// Which back ends have an interstitial loaded, and how many shows each must record for a single
// request.
struct ChoiceCase {
    const char* name;
    bool isMediationReady;
    bool isNetworkReady;
    int mediationShows;
    int networkShows;
};

TEST_F(Policy, AnInterstitialComesFromTheMediationWhenItHasOneElseFromTheAdNetwork) {
    const ChoiceCase cases[] = {
        {"both ready", true, true, 1, 0},
        {"only the mediation", true, false, 1, 0},
        {"only the ad network", false, true, 0, 1},
        {"neither: the ad network is asked and closes at once", false, false, 0, 0},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        store.DeleteAll();
        NewRun();
        // Changing the standard answer makes each later load fail too, so a retry cannot make the
        // back end ready before the request.
        if (!c.isMediationReady) mediation->interstitial.standard = {false, MediationErrorCode::NoFill, 0};
        if (!c.isNetworkReady) network->interstitial.standard = {Load::Outcome::Failed, 3, "No fill.", 0};
        Build();
        Frames(2);  // the ad network loads once its start has been handled, a frame after it reported
        // Start-up messages are dropped, so the error looked for below can only come from the
        // request itself.
        log.Clear();
        // The answer is not needed, but the call still checks that the close runs exactly once,
        // which must hold even when neither back end has anything to show.
        AskInterstitial();
        EXPECT_EQ(MediationShows(MediationFormat::Interstitial), c.mediationShows);
        EXPECT_EQ(NetworkShows(Kind::Interstitial), c.networkShows);
        EXPECT_EQ(log.Contains("Interstitial ad is not ready yet.", eng::LogLevel::Error),
                  !c.isMediationReady && !c.isNetworkReady);
    }
}

// Four requests are followed through: the first pays, the second is closed unearned, the third
// pays, and the fourth finds nothing loaded. That makes two rewards from three shows. The ad
// network stays unused throughout, although its fake answers at once as well.
TEST_F(Policy, RewardedAdvertisementsComeFromTheMediationOnlyAndPayOnlyWhenEarned) {
    Started();
    int rewards = 0;
    bridge->ShowRewarded(
        std::nullopt, [&] { ++rewards; }, nullptr);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(MediationShows(MediationFormat::Rewarded), 1);
    EXPECT_TRUE(network->shows.empty());
    mediation->isGrant = false;
    Frames(1);
    bridge->ShowRewarded(
        std::nullopt, [&] { ++rewards; }, nullptr);
    EXPECT_EQ(rewards, 1) << "closed without the reward";
    mediation->isGrant = true;
    // This affects later loads only. The advertisement reloaded after the second show is still
    // there, so the third request pays, and the reload after that one is the first to fail.
    mediation->rewarded.standard = {false, MediationErrorCode::NoFill, 0};
    Frames(1);
    bridge->ShowRewarded(
        std::nullopt, [&] { ++rewards; }, nullptr);
    EXPECT_EQ(rewards, 2) << "the one loaded before";
    Frames(1);
    log.Clear();
    bridge->ShowRewarded(
        std::nullopt, [&] { ++rewards; }, nullptr);
    EXPECT_TRUE(log.Contains("Ad Reward not ready")) << "its reload found nothing";
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(MediationShows(MediationFormat::Rewarded), 3);
}

// A refused rewarded request must not replace the callback of the advertisement on screen, or the
// player's reward would go to the wrong request. The refused interstitial differs in that its
// close still runs, because the game waits for it to go on.
TEST_F(Policy, AFullScreenRequestWhileOneIsUpIsRefusedAndTheFirstKeepsItsCallbacks) {
    Started();
    mediation->isAutoClose = false;
    int firstRewards = 0, secondRewards = 0, closes = 0;
    bridge->ShowRewarded(
        std::nullopt, [&] { ++firstRewards; }, nullptr);
    ASSERT_TRUE(mediation->showing);
    log.Clear();
    bridge->ShowRewarded(
        std::nullopt, [&] { ++secondRewards; }, nullptr);
    bridge->ShowInterstitial([&] { ++closes; });
    EXPECT_TRUE(
        log.Contains("Rewarded advertisement refused: a full-screen advertisement is up", eng::LogLevel::Warning));
    EXPECT_EQ(closes, 1) << "the refused interstitial's step goes on at once";
    EXPECT_EQ(mediation->shows.size(), 1u);
    mediation->Close(true);
    EXPECT_EQ(firstRewards, 1);
    EXPECT_EQ(secondRewards, 0);
}

// The rate found when the advertisement opens is the one to restore: 1 in the first part, 0 in the
// second. In the third part the reward callback sets a new rate, which must win.
TEST_F(Policy, TheGameClockStandsStillUnderAFullScreenAdvertisementAndGetsItsRateBack) {
    Started();
    mediation->isAutoClose = false;
    const double before = world->time.time;
    bridge->ShowRewarded(
        std::nullopt, [] {}, nullptr);
    Seconds(10);
    EXPECT_NEAR(world->time.time, before, 1e-9) << "the game clock ran under the advertisement";
    mediation->Close(false);
    EXPECT_EQ(world->time.timeScale, 1);
    // Under the game-over panel the clock stays stopped after an advertisement without the reward, and runs after
    // a reward that continues the level.
    Frames(1);
    world->time.timeScale = 0;
    bridge->ShowRewarded(
        std::nullopt, [] {}, nullptr);
    mediation->Close(false);
    EXPECT_EQ(world->time.timeScale, 0);
    Frames(1);
    // The rate is still 0 from the step before, so putting the saved rate back after the reward
    // callback would leave the game frozen here.
    bridge->ShowRewarded(
        std::nullopt, [this] { world->time.timeScale = 1; }, nullptr);
    mediation->Close(true);
    EXPECT_EQ(world->time.timeScale, 1);
}

struct TouchCase {
    const char* name;
    std::vector<float> heights;  // of the touches, from the bottom of the 1920-pixel screen
    bool isMousePress;
    bool isTestMode;
};

// The middle line is at 960, and a touch must be above it to count: 1500, 1600 and 1700 pass,
// while 960 itself does not. The number must be exactly three, so a fourth high touch ends test
// mode too.
TEST_F(Policy, TestModeStaysOnForThreeTouchesOnTheUpperHalfAtTheFirstTouch) {
    const TouchCase cases[] = {
        {"three on the upper half", {1500, 1600, 1700}, false, true},
        {"two", {1500, 1600}, false, false},
        {"four", {1500, 1600, 1700, 1800}, false, false},
        {"three, one of them low", {1500, 1600, 900}, false, false},
        {"on the middle line is low", {1500, 1600, 960}, false, false},
        {"a mouse press", {}, true, false},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.name);
        store.DeleteAll();
        Started();
        // Left empty unless the callback runs, which tells "not called" from "called with false";
        // when test mode ends, the callback must not run at all.
        std::optional<bool> shown;
        bridge->onTestMode = [&shown](bool isOn) { shown = isOn; };
        Frames(3);
        ASSERT_TRUE(bridge->isDeviceTest()) << "on until the first touch";
        std::vector<eng::Touch> touches;
        // The touches all begin in the same frame, each with its own id, because the first touch
        // decides for the whole run.
        for (std::size_t i = 0; i < c.heights.size(); ++i)
            touches.push_back({static_cast<int>(i), {300, c.heights[i]}, eng::Touch::Phase::Began});
        world->input.SetTouches(touches);
        // The press is on the upper half as well, so it is the missing touches, not the height,
        // that end test mode.
        if (c.isMousePress) world->input.PressPointer({300, 1500});
        Frames(1);
        world->input.SetTouches({});
        EXPECT_EQ(bridge->isDeviceTest(), c.isTestMode);
        EXPECT_EQ(shown, c.isTestMode ? std::optional<bool>(true) : std::nullopt) << "the frame-rate display";
    }
}

TEST_F(Policy, WithEveryAdvertisementSwitchedOffRequestsEndAtOnceAndBannersHide) {
    store.SetInt("CanShowAds", 0);
    // The idle interstitial is left on by its own setting, so its absence below is owed to
    // CanShowAds alone.
    store.SetInt("CanShowAdsIngame", 1);
    Started();
    // Nothing shows, yet AskInterstitial still checks that the close ran, so the game goes on with
    // advertisements off.
    EXPECT_FALSE(AskInterstitial());
    bridge->ShowBannerCollapsible();
    bridge->ShowBanner();
    EXPECT_FALSE(bridge->canShowBanner);
    EXPECT_FALSE(mediation->isBannerShown);
    EXPECT_FALSE(network->IsBannerOnScreen());
    // Ten seconds more than the 40 s idle period.
    Seconds(50);
    EXPECT_TRUE(mediation->shows.empty()) << "no idle interstitial";
}

}  // namespace
