// AdBackEndsTest.cpp: the two advertising controllers on their steered SDKs: start-up order and identifiers, the
// retries' back-off, the app-open advertisement's rules, the banners around each other, and an interstitial's close
// that runs exactly once on every path.
#include <functional>

#include "tests/services/AdsWorld.h"

namespace {

using BackEnds = AdsWorld;

// The mediation is given five frames to initialise, so the check after three frames falls before
// its report and the one after six falls behind it. Whatever already holds at the first check did
// not wait for the mediation.
TEST_F(BackEnds, TheAdNetworkStartsBeforeTheMediationReportsAndTheLoadingSequenceWhenItDoes) {
    NewRun();
    mediation->initialiseFrames = 5;
    mediation->configuration = {true, "DE"};
    Build();
    int loadingStarts = 0;
    // The callback is attached after Build but before any frame runs, so the mediation's report
    // cannot slip past the counter.
    max->onStartLoading = [&] { ++loadingStarts; };
    Frames(3);
    EXPECT_TRUE(network->isInitialised) << "the ad network is started without waiting for the mediation";
    EXPECT_TRUE(network->isPausedInBackground && network->isMainThreadEvents);
    EXPECT_FALSE(max->isInitialized);
    EXPECT_EQ(loadingStarts, 0);
    EXPECT_EQ(mediation->sdkKey, ids.mediationSdkKey);
    Frames(3);
    EXPECT_TRUE(max->isInitialized);
    EXPECT_EQ(loadingStarts, 1);
    EXPECT_TRUE(log.Contains("Consent Flow : consent region: yes, country: DE", eng::LogLevel::Error));
    EXPECT_EQ(attribution.starts, 1);
    EXPECT_EQ(attribution.appToken, ids.attributionToken);
    EXPECT_EQ(attribution.environment, AttributionSdk::Environment::Production);
    EXPECT_EQ(attribution.logLevel, AttributionSdk::LogLevel::Info);
    EXPECT_EQ(mediation->bannerOptions.width, 320);
    EXPECT_EQ(mediation->bannerOptions.extras,
              (std::vector<std::pair<std::string, std::string>>{{"adaptive_banner", "false"}}));
    EXPECT_TRUE(ConnectInternetManager::instance) << "the ad network controller makes the connectivity checker";
    EXPECT_EQ(store.GetInt("Amount_Open", 0), 1);
    // The store is not cleared between the two runs, so the opening count carries over and goes
    // from 1 to 2.
    NewRun();
    Build();
    Frames(1);
    EXPECT_EQ(store.GetInt("Amount_Open", 0), 2) << "every start counts";
}

struct EmptyIdCase {
    const char* name;
    // A pointer to member lets one loop empty a different identifier in each case and later
    // recognise the rewarded case by comparing pointers.
    std::string AdIdentifiers::*id;
    std::function<int(const AdsWorld&)> loads;
};

// An emptied identifier leaves its format off: nothing of it is asked of the SDK.
TEST_F(BackEnds, AFormatWhoseIdentifierIsEmptyLoadsNothing) {
    // The collapsible banner is judged by the banners created rather than by its loads, so with an
    // empty identifier not even the banner object may come into being.
    const EmptyIdCase cases[] = {
        {"app-open", &AdIdentifiers::appOpenAdUnit, [](const AdsWorld& w) { return w.network->appOpen.loads; }},
        {"ad network interstitial", &AdIdentifiers::interstitialAdUnit,
         [](const AdsWorld& w) { return w.network->interstitial.loads; }},
        {"collapsible banner", &AdIdentifiers::bannerAdUnit,
         [](const AdsWorld& w) { return w.network->BannersCreated(); }},
        {"mediation interstitial", &AdIdentifiers::mediationInterstitialAdUnit,
         [](const AdsWorld& w) { return w.mediation->interstitial.loads; }},
        {"rewarded", &AdIdentifiers::mediationRewardedAdUnit,
         [](const AdsWorld& w) { return w.mediation->rewarded.loads; }},
        {"mediation banner", &AdIdentifiers::mediationBannerAdUnit,
         [](const AdsWorld& w) { return w.mediation->banner.loads; }},
    };
    for (const EmptyIdCase& c : cases) {
        SCOPED_TRACE(c.name);
        store.DeleteAll();
        NewRun();
        // The full test identifiers are restored first, since the previous case left one of them
        // empty. Both this and the emptying come before Build, so the controllers start with the
        // changed set.
        ids = AdIdentifiers::Test();
        ids.*c.id = "";
        Build();
        Frames(2);
        // The collapsible banner and the app-open advertisement are asked for explicitly, so a
        // count of zero means that the request was turned down and not that nobody made one.
        bridge->ShowBannerCollapsible();
        admob->ShowAppOpenAd("opengame_aoa");
        Frames(2);
        EXPECT_EQ(c.loads(*this), 0);
        // The rest still works: a rewarded advertisement, unless that is what is off.
        int rewards = 0;
        bridge->ShowRewarded(
            std::nullopt, [&] { ++rewards; }, nullptr);
        // No frame runs between the request and this check, so the reward has to arrive within the
        // ShowRewarded call.
        EXPECT_EQ(rewards, c.id == &AdIdentifiers::mediationRewardedAdUnit ? 0 : 1);
    }
}

// The waits between the loads of a format that keeps failing.
std::vector<double> Waits(AdsWorld& w, const std::function<int()>& loads, double seconds) {
    // Watches the load counter frame by frame and notes the real time between changes. The first
    // wait counts from the call itself, so call this right after a load. Rounding to whole seconds
    // absorbs the frame or so by which a retry is seen late: 2.02 s is recorded as 2.
    std::vector<double> waits;
    int seen = loads();
    double last = w.world->time.realtimeSinceStartup;
    for (int frame = 0; frame < seconds * AdsWorld::kFps; ++frame) {
        w.Frames(1);
        if (loads() != seen) {
            seen = loads();
            waits.push_back(std::round(w.world->time.realtimeSinceStartup - last));
            last = w.world->time.realtimeSinceStartup;
        }
    }
    return waits;
}

// failAll changes the fake's standard result, which applies to every load that has no queued
// result, so the format goes on failing for the whole case.
struct BackoffCase {
    const char* name;
    std::function<void(AdsWorld&)> failAll;
    std::function<int(const AdsWorld&)> loads;
};

// Failed loads retry after 2, 4, 8, 16, 32 and then 64 s, in real time (a game clock that stands still under
// the game-over panel does not hold them).
TEST_F(BackEnds, FailedLoadsRetryAfter2To64SecondsOfRealTime) {
    const BackoffCase cases[] = {
        {"mediation interstitial",
         [](AdsWorld& w) {
             w.mediation->interstitial.standard = {false, MediationErrorCode::NoFill, 0};
         },
         [](const AdsWorld& w) { return w.mediation->interstitial.loads; }},
        {"rewarded",
         [](AdsWorld& w) {
             w.mediation->rewarded.standard = {false, MediationErrorCode::NetworkError, 0};
         },
         [](const AdsWorld& w) { return w.mediation->rewarded.loads; }},
        {"ad network interstitial",
         [](AdsWorld& w) {
             w.network->interstitial.standard = {Load::Outcome::Failed, 3, "No fill.", 0};
         },
         [](const AdsWorld& w) { return w.network->interstitial.loads; }},
        {"app-open",
         [](AdsWorld& w) {
             w.network->appOpen.standard = {Load::Outcome::Failed, 2, "Network error.", 0};
         },
         [](const AdsWorld& w) { return w.network->appOpen.loads; }},
    };
    for (const BackoffCase& c : cases) {
        SCOPED_TRACE(c.name);
        store.DeleteAll();
        NewRun();
        // The failures are set up before Build because the first loads start during start-up, and
        // one that filled would leave no retry to measure.
        c.failAll(*this);
        Build();
        // Formats make their first load at different moments, the app-open one after the
        // connectivity check, so the loop allows up to a second and stops on the frame of the
        // first load. Waits then measures from there.
        for (int frame = 0; frame < kFps && c.loads(*this) == 0; ++frame) Frames(1);
        ASSERT_EQ(c.loads(*this), 1);
        // With the game clock stopped, a retry timed on scaled time would not come at all, and the
        // list of waits would be empty.
        world->time.timeScale = 0;
        // The seven waits add up to 190 s and an eighth would end at 254 s, so a window of 250 s
        // takes in the cap of 64 twice and nothing after it.
        EXPECT_EQ(Waits(
                      *this, [&] { return c.loads(*this); }, 250),
                  (std::vector<double>{2, 4, 8, 16, 32, 64, 64}));
    }
}

TEST_F(BackEnds, ASuccessfulLoadResetsTheBackOffButAppOpenFailuresKeepTheirsForTheRun) {
    NewRun();
    // Queued results are used up before the standard one, so the first three interstitial loads
    // fail and the fourth fills. The app-open format fails twice and fills on its third load.
    for (int i = 0; i < 3; ++i)
        mediation->QueueLoad(MediationFormat::Interstitial, {false, MediationErrorCode::NoFill, 0});
    for (int i = 0; i < 2; ++i) network->QueueLoad(Kind::AppOpen, {Load::Outcome::Failed, 3, "No fill.", 0});
    Build();
    Frames(1);
    // The three retries come 2, 6 and 14 s after the first load. The rest of the 20 s shows that
    // no further load follows once one has filled.
    EXPECT_EQ(Waits(
                  *this, [this] { return mediation->interstitial.loads; }, 20),
              (std::vector<double>{2, 4, 8}));
    EXPECT_EQ(max->retryAttemptInter, 0) << "the fourth load filled";
    mediation->interstitial.standard = {false, MediationErrorCode::NoFill, 0};
    ASSERT_TRUE(AskInterstitial());
    // A window of 5 s holds the retry at 2 s but not the following one, due 4 s later at 6 s.
    // Without the reset to 0, the first wait would be 16 s.
    EXPECT_EQ(Waits(
                  *this, [this] { return mediation->interstitial.loads; }, 5),
              (std::vector<double>{2}))
        << "the reload a frame after the close fails, and the next try comes 2 s later";

    // The app-open counter keeps its 2 after the successful third load, unlike the interstitial's,
    // which went back to 0.
    EXPECT_EQ(admob->currentRetryAppOpenAds, 2);
    ASSERT_TRUE(admob->IsAppOpenAdAvailable()) << "loaded at the third try";
    // The failure has to be set before the show, because the advertisement closes by itself within
    // the call and its successor is loaded on closing.
    network->appOpen.standard = {Load::Outcome::Failed, 3, "No fill.", 0};
    admob->ShowAppOpenAd("backtogame_aoa");
    EXPECT_EQ(NetworkShows(Kind::AppOpen), 1);
    EXPECT_EQ(Waits(
                  *this, [this] { return network->appOpen.loads; }, 10),
              (std::vector<double>{8}))
        << "the failure after a success waits on from where the run's failures left it";
}

TEST_F(BackEnds, TheAppOpenAdvertisementShowsOnlyWhileFreshAndOnline) {
    Started();
    Seconds(0.5);  // the connectivity check has found the device online
    ASSERT_TRUE(ConnectInternetManager::instance && ConnectInternetManager::instance->isOnline);
    ASSERT_TRUE(admob->IsAppOpenAdAvailable()) << "loaded as soon as the device was found online";
    EXPECT_TRUE(admob->isDoneRequest);
    // Moving the real-time clock forward directly ages the loaded advertisement by five hours
    // without running a frame, so no retry or connectivity check acts in between.
    world->time.realtimeSinceStartup += 5 * 3600;
    admob->ShowAppOpenAd("opengame_aoa");
    EXPECT_EQ(NetworkShows(Kind::AppOpen), 0) << "loaded 5 hours ago";
    EXPECT_EQ(network->appOpen.loads, 2) << "a new load instead";
    // The refused show has started a fresh load, which needs these frames to finish before the
    // next attempt can succeed.
    Frames(2);
    admob->ShowAppOpenAd("opengame_aoa");
    EXPECT_EQ(NetworkShows(Kind::AppOpen), 1);
    const RecordingAnalytics::Entry* shown = LastEvent("ad_aoa_show");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->parameters, (std::vector<AnalyticsParameter>{{"placement", std::string("opengame_aoa")}}));
    // The fake closes the advertisement inside the show call, so both flags are already down again
    // without a frame having passed.
    EXPECT_FALSE(bridge->resumeFromAds);
    EXPECT_FALSE(admob->isShowingAppOpenAd);

    // The close has started another load. Letting it finish means that the refusals below come
    // from the setting and the connection, not from a lack of an advertisement.
    Frames(2);
    store.SetInt("CanShowAOA", 0);
    admob->ShowAppOpenAd("opengame_aoa");
    EXPECT_EQ(NetworkShows(Kind::AppOpen), 1) << "switched off by the remote settings";
    // The setting is restored so that being offline is the one thing left to refuse the show. No
    // frame runs after isOnline is changed, so the connectivity check cannot set it back first.
    store.SetInt("CanShowAOA", 1);
    ConnectInternetManager::instance->isOnline = false;
    admob->ShowAppOpenAd("opengame_aoa");
    EXPECT_EQ(NetworkShows(Kind::AppOpen), 1) << "offline";
}

// A new app-open load starts only when none is in flight or on screen: the connectivity check, the show rule and
// the retries all ask for one.
TEST_F(BackEnds, AppOpenLoadsNeitherOverlapNorDestroyOneOnScreen) {
    NewRun();
    // A load of 60 frames is still in flight after the first half second and has finished a second
    // later, which gives the test both states to ask in.
    network->appOpen.standard.frames = 60;
    Build();
    Seconds(0.5);
    ASSERT_EQ(network->appOpen.loads, 1);
    admob->RequestAndLoadAppOpenAd();
    ConnectInternetManager::instance->onConnectInternet.Invoke();
    admob->ShowAppOpenAd("opengame_aoa");
    EXPECT_EQ(network->appOpen.loads, 1) << "loads over the one in flight";
    Seconds(1);
    ASSERT_TRUE(admob->IsAppOpenAdAvailable());
    // Without automatic closing the advertisement stays up until Close is called, so the requests
    // below arrive while it is on screen.
    network->isAutoClose = false;
    admob->ShowAppOpenAd("opengame_aoa");
    ASSERT_TRUE(network->IsShowing());
    admob->RequestAndLoadAppOpenAd();
    ConnectInternetManager::instance->onConnectInternet.Invoke();
    EXPECT_TRUE(network->IsShowing()) << "the advertisement on screen was destroyed";
    EXPECT_EQ(network->appOpen.loads, 1);
    EXPECT_TRUE(bridge->resumeFromAds);
    network->Close();
    EXPECT_FALSE(admob->isShowingAppOpenAd);
    EXPECT_FALSE(bridge->resumeFromAds);
    // The count rises with no frame in between, so the replacement is requested from within the
    // close itself.
    EXPECT_EQ(network->appOpen.loads, 2) << "the next one loads when it has closed";
}

struct ReturnCase {
    const char* name;
    std::function<void(AdsWorld&)> before;
    bool isShown;
};

// The return to the game shows "backtogame_aoa", but not when the game comes back from an advertisement of its
// own or from a screen it opened.
TEST_F(BackEnds, AReturnToTheGameShowsAnAppOpenAdvertisementUnlessItFollowsOneOfTheGamesOwn) {
    // The availability check before each case's own step rules out a missing advertisement as the
    // reason for a refusal. The case at 3 s after an interstitial shows that the block wears off,
    // while a single frame after a rewarded one is still too soon.
    const ReturnCase cases[] = {
        {"a plain return", [](AdsWorld&) {}, true},
        {"the progress store has not loaded", [](AdsWorld& w) { w.bridge->isLoadGameSuccess = false; }, false},
        {"under a rewarded advertisement",
         [](AdsWorld& w) {
             w.mediation->isAutoClose = false;
             w.bridge->ShowRewarded(
                 std::nullopt, [] {}, nullptr);
         },
         false},
        {"a frame after a rewarded advertisement closed",
         [](AdsWorld& w) {
             w.mediation->isAutoClose = false;
             w.bridge->ShowRewarded(
                 std::nullopt, [] {}, nullptr);
             w.mediation->Close(true);
             w.Frames(1);
         },
         false},
        {"3 s after an interstitial", [](AdsWorld& w) { w.AskInterstitial(), w.Seconds(3); }, true},
        {"from a page the game opened", [](AdsWorld& w) { w.bridge->OnLeavingForOwnScreen(); }, false},
    };
    for (const ReturnCase& c : cases) {
        SCOPED_TRACE(c.name);
        store.DeleteAll();
        Started();
        Seconds(0.5);
        ASSERT_TRUE(admob->IsAppOpenAdAvailable());
        c.before(*this);
        // The pause and resume stand for leaving the game and coming back. The frames afterwards
        // give the show time to happen before it is counted.
        world->SetPaused(true);
        world->Tick(0.5);
        world->SetPaused(false);
        Frames(2);
        EXPECT_EQ(NetworkShows(Kind::AppOpen), c.isShown ? 1 : 0);
        if (c.isShown) {
            EXPECT_EQ(LastEvent("ad_aoa_show")->parameters,
                      (std::vector<AnalyticsParameter>{{"placement", std::string("backtogame_aoa")}}));
        }
    }
    // A return from the game's own page is forgotten once it has been met.
    world->SetPaused(true);
    // This carries on from the last case, the page opened by the game, whose run has shown no
    // advertisement so far. It has to stay last in the table for the count of 1 to hold.
    world->SetPaused(false);
    Frames(2);
    EXPECT_EQ(NetworkShows(Kind::AppOpen), 1) << "the next plain return shows one";
}

TEST_F(BackEnds, TheMediationBannerShowsOnlyWhenWantedAndNotOverTheCollapsibleOne) {
    NewRun();
    // The collapsible banner takes 30 frames to load, which leaves a gap in which the mediation
    // banner can be seen standing in for it.
    network->banner.standard.frames = 30;
    Build();
    Frames(2);
    // The mediation banner loads at start-up without being asked for, so being loaded and being
    // wanted are separate conditions and both are needed for it to show.
    EXPECT_FALSE(mediation->isBannerShown) << "a banner loaded while the game wants none stays hidden";
    bridge->ShowBanner();
    EXPECT_TRUE(mediation->isBannerShown);
    EXPECT_TRUE(bridge->IsBannerShowing);
    bridge->HideBanner();
    EXPECT_FALSE(mediation->isBannerShown);
    EXPECT_FALSE(bridge->IsBannerShowing);

    bridge->ShowBannerCollapsible();
    EXPECT_TRUE(mediation->isBannerShown) << "the mediation banner covers the collapsible one's load";
    Frames(30);
    EXPECT_TRUE(network->IsBannerOnScreen());
    EXPECT_FALSE(mediation->isBannerShown) << "hidden once the collapsible one has loaded";
    EXPECT_EQ(network->banner.requests.back().extras.at("collapsible"), "bottom");
    bridge->ShowBanner();
    EXPECT_FALSE(mediation->isBannerShown) << "not over the collapsible banner";
}

TEST_F(BackEnds, TheCollapsibleBannerRefreshesEveryTimeRefreshBannerWithTheMediationOneFillingTheGaps) {
    // The interval is stored before the run is built and NewRun leaves the store alone, so the
    // controllers find 12 s there.
    store.SetFloat("TimeRefreshBanner", 12);
    NewRun();
    network->banner.standard.frames = 60;
    Build();
    Frames(2);
    bridge->ShowBannerCollapsible();
    Seconds(1);
    EXPECT_EQ(network->banner.loads, 1);
    // The interval runs from the moment the banner loaded, not from the request. The load took the
    // first second, so 11.9 s falls just short of the 12 s and another 0.2 s passes it.
    Seconds(11.9);
    EXPECT_EQ(network->banner.loads, 1);
    Seconds(0.2);
    EXPECT_EQ(network->banner.loads, 2) << "12 s after it loaded";
    EXPECT_FALSE(network->IsBannerOnScreen()) << "the loaded one is replaced";
    EXPECT_TRUE(mediation->isBannerShown) << "the mediation banner fills in while the next one loads";
    Seconds(1);
    EXPECT_FALSE(mediation->isBannerShown);

    // A failed load: the mediation banner shows, and the next try comes 15 s later.
    network->banner.standard = {Load::Outcome::Failed, 3, "No fill.", 60};
    // The second banner landed about 0.1 s before this wait, so 12 s more takes it to about 12.1 s
    // and the third load has just begun. It fails 60 frames later, within the next second.
    Seconds(12);
    EXPECT_EQ(network->banner.loads, 3);
    Seconds(1);
    EXPECT_FALSE(admob->isShowing);
    EXPECT_TRUE(mediation->isBannerShown) << "the collapsible banner's failure lets the mediation banner fill in";
    // The failure is about 0.1 s old here, so 14.5 s brings it to 14.6 s with no new load, and one
    // more second passes the 15 s mark.
    Seconds(14.5);
    EXPECT_EQ(network->banner.loads, 3);
    Seconds(1);
    EXPECT_EQ(network->banner.loads, 4);
}

// Each path of an interstitial's request: the close runs once, and resumeFromAds is cleared a frame later.
TEST_F(BackEnds, AnInterstitialsCloseRunsExactlyOnceOnEveryPath) {
    const std::pair<const char*, std::function<void(AdsWorld&)>> paths[] = {
        {"closed", [](AdsWorld& w) { w.network->Close(); }},
        {"failed to open", [](AdsWorld& w) { w.network->FailToOpen(1); }},
        {"closed, then failed",
         [](AdsWorld& w) {
             // The events are copied before the first one is raised, because closing may replace
             // or drop the advertisement that holds them. The late failure then still reaches its
             // handler and must not run the close a second time.
             AdNetworkAdEvents events = w.admob->interstitialAd->events;
             events.onFullScreenClosed();
             events.onFullScreenFailed({1, "late", ""});
         }},
    };
    for (const auto& [name, end] : paths) {
        SCOPED_TRACE(name);
        store.DeleteAll();
        NewRun();
        // With no fill from the mediation, the bridge's request falls through to the ad network's
        // interstitial, which is the one that the paths above close or fail.
        mediation->interstitial.standard = {false, MediationErrorCode::NoFill, 0};
        Build();
        Frames(2);
        network->isAutoClose = false;
        int closes = 0;
        bridge->ShowInterstitial([&] { ++closes; });
        ASSERT_TRUE(network->IsShowing());
        EXPECT_TRUE(bridge->resumeFromAds);
        int refused = 0;
        // The refused request ends through its own callback and leaves the first one's alone, so
        // closes is still 0 until the path runs.
        admob->ShowInterAds(std::nullopt, [&] { ++refused; });
        EXPECT_EQ(refused, 1) << "a second request while one is up ends at once";
        end(*this);
        EXPECT_EQ(closes, 1);
        EXPECT_TRUE(bridge->resumeFromAds) << "cleared a frame after the close";
        Frames(1);
        EXPECT_FALSE(bridge->resumeFromAds);
        // Counting again after the frame catches a second close that was put off to the next frame
        // rather than run at once.
        EXPECT_EQ(closes, 1);
    }
}

}  // namespace
