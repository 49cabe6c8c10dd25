// LoadingTest.cpp: the loading screen of every start: the bar that never goes back and its pacing, the opening
// app-open advertisement from the second start, and waits that end however the services answer.
#include <gtest/gtest.h>

#include <memory>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"
#include "scenes/GameApp.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "screens/LoadingManager.h"
#include "screens/TutorialCtrll.h"
#include "services/AdmobController.h"
#include "tests/support/FakeGameServices.h"

namespace {

struct Loading : ::testing::Test {
    static constexpr int kFps = 60;

    eng::LogCapture log;
    eng::MemoryStore store;
    std::unique_ptr<eng::World> world;
    std::unique_ptr<FakeGameServices> fakes;
    std::unique_ptr<GameApp> app;
    LoadingManager* loader = nullptr;
    std::vector<float> shown;  // what the loader showed, kept when it is gone

    void TearDown() override {
        app.reset();
        world.reset();
    }
    // A start of the application on the store as it is, with the fakes steered by `steer` before the first frame.
    void NewStart(const std::function<void(FakeGameServices&)>& steer = {}) {
        app.reset();
        world = std::make_unique<eng::World>(store);
        fakes = std::make_unique<FakeGameServices>(world->mainThread);
        if (steer) steer(*fakes);
        GameServices services;
        fakes->HandTo(services);
        app = std::make_unique<GameApp>(*world, services);
        app->Start();
        loader = LoadingManager::instance;
        ASSERT_TRUE(loader);
        ASSERT_EQ(world->Scenes().ActiveIndex(), kSceneLoading);
    }
    // Frames until the game scene has taken over (at most `seconds`); answers the seconds it took.
    double UntilGame(double seconds = 60) {
        const double start = world->time.realtimeSinceStartup;
        for (int frame = 0; frame < seconds * kFps && world->Scenes().ActiveIndex() != kSceneGame; ++frame) {
            if (LoadingManager::instance) shown = LoadingManager::instance->Shown();
            world->Tick(1.0 / kFps);
        }
        return world->time.realtimeSinceStartup - start;
    }
    int AppOpenShows() const {
        int count = 0;
        for (const auto& shown : fakes->adNetwork.shows) count += shown.kind == FakeAdNetworkSdk::Kind::AppOpen;
        return count;
    }
};

TEST_F(Loading, TheBarRisesInItsPhasesAndNeverGoesBack) {
    NewStart();
    const double seconds = UntilGame();
    ASSERT_EQ(world->Scenes().ActiveIndex(), kSceneGame);
    ASSERT_GE(shown.size(), 2u + 101 + 101);
    EXPECT_EQ(shown.front(), 0);
    EXPECT_FLOAT_EQ(shown.back(), 1);
    for (std::size_t i = 1; i < shown.size(); ++i) ASSERT_GE(shown[i], shown[i - 1]) << "step " << i;
    // Even a load that is done at once shows both paced phases: 101 steps of at least a frame each.
    EXPECT_GT(seconds, 0.5 + 2 * 101.0 / kFps);
    EXPECT_LT(seconds, 5) << "the fakes answer at once: nothing else holds the loader";
    EXPECT_TRUE(TutorialCtrll::instance) << "the game scene took over";
}

TEST_F(Loading, TheBarShowsItsPercentage) {
    NewStart();
    loader->ShowProgress(0.456f);
    EXPECT_EQ(loader->textProcess->text, "46%");
    EXPECT_FLOAT_EQ(loader->loadingImg->fillAmount, 0.456f);
}

// "Amount_Open" counts the starts; the opening advertisement needs CountShowAOA of them (2 by default).
TEST_F(Loading, TheOpeningAdvertisementShowsFromTheSecondStart) {
    NewStart();
    UntilGame();
    EXPECT_EQ(store.GetInt("Amount_Open", 0), 1);
    EXPECT_EQ(AppOpenShows(), 0) << "the first start shows none";
    EXPECT_TRUE(TutorialCtrll::instance && !TutorialCtrll::instance->isDoneTut) << "straight to the tutorial";
    NewStart();
    UntilGame();
    EXPECT_EQ(store.GetInt("Amount_Open", 0), 2);
    EXPECT_EQ(AppOpenShows(), 1);
    EXPECT_TRUE(log.Contains("Show AOA"));
    store.SetInt("aoa_show", 4);
    NewStart();
    UntilGame();
    EXPECT_EQ(AppOpenShows(), 0) << "three starts, and four asked for";
}

struct WaitCase {
    const char* name;
    std::function<void(FakeGameServices&)> steer;
    double atLeast, atMost;  // seconds on the loading screen
    bool isOnline;
};

// However the services answer, or fail to, the game scene takes over within the loader's bounds; without an
// answer the game goes on as offline, with no opening advertisement.
TEST_F(Loading, NoServiceHoldsTheLoadingScreenForEver) {
    const WaitCase cases[] = {
        {"the mediation never reports ready", [](FakeGameServices& f) { f.mediation.initialiseFrames = -1; }, 10, 15,
         false},
        {"the services' check never answers", [](FakeGameServices& f) { f.remoteConfig.isCheckHeld = true; }, 10, 15,
         false},
        {"the look-ups never answer", [](FakeGameServices& f) { f.lookup.isHeld = true; }, 4, 9, false},
        {"the ad network never initialises", [](FakeGameServices& f) { f.adNetwork.initialiseFrames = -1; }, 10, 15,
         false},
        {"every advertisement fails to fill",
         [](FakeGameServices& f) {
             for (auto* format : {&f.adNetwork.appOpen, &f.adNetwork.interstitial, &f.adNetwork.banner})
                 format->standard.outcome = FakeAdNetworkSdk::LoadEnd::Outcome::Failed;
             for (auto* format : {&f.mediation.interstitial, &f.mediation.rewarded, &f.mediation.banner})
                 format->standard.isFilled = false;
         },
         3.5, 5, true},
        {"the app-open request never ends", [](FakeGameServices& f) { f.adNetwork.appOpen.standard.frames = 100000; },
         10, 15, true},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        store.DeleteAll();
        store.SetInt("Amount_Open", 5);  // an opening advertisement is due
        NewStart(c.steer);
        const double seconds = UntilGame();
        ASSERT_EQ(world->Scenes().ActiveIndex(), kSceneGame);
        EXPECT_GE(seconds, c.atLeast);
        EXPECT_LE(seconds, c.atMost);
        EXPECT_TRUE(log.Contains(std::string("isOnline: ") + (c.isOnline ? "True" : "False")));
        EXPECT_EQ(AppOpenShows(), 0);
        EXPECT_EQ(log.Contains("TIME OUT!"), std::string(c.name) == "the app-open request never ends");
        log.Clear();
    }
}

// The mediation that reports late finds the sequence started by the loader itself: it runs once.
TEST_F(Loading, TheSequenceStartsOnceWhoeverAsksFirst) {
    NewStart([](FakeGameServices& f) { f.mediation.initialiseFrames = 11 * kFps; });
    for (int frame = 0; frame < 10.5 * kFps; ++frame) world->Tick(1.0 / kFps);
    ASSERT_TRUE(loader->IsLoadingStarted()) << "started by the loader after its bound";
    loader->LoadScene();
    UntilGame();
    EXPECT_EQ(world->Scenes().ActiveIndex(), kSceneGame);
    const auto zeros = std::count(shown.begin(), shown.end(), 0.0f);
    EXPECT_LE(zeros, 4) << "a second sequence started the bar again";
}

// The loader draws its own numbers: the game's seeded board is the same with or without it.
TEST_F(Loading, TheLoadersDrawsLeaveTheGamesRandomNumbersAlone) {
    eng::Random::Seed(5);
    const float first = eng::Random::Value();
    eng::Random::Seed(5);
    NewStart();
    for (int frame = 0; frame < 80; ++frame) world->Tick(1.0 / kFps);
    ASSERT_TRUE(loader->IsLoadingStarted());
    ASSERT_FALSE(loader->Shown().empty());
    EXPECT_EQ(eng::Random::Value(), first);
}

}  // namespace
