// CommunityTest.cpp: the bridge's community links: their log lines and reward events, the pages they open, the
// in-app review and its fall-back to the store page, the promoted app's page, and the installation query.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "platform/AddressOpener.h"
#include "platform/AppInstallations.h"
#include "platform/InAppReview.h"
#include "services/AppTrackingTransparencyController.h"
#include "services/BridgeController.h"
#include "services/CommunityController.h"
#include "services/InAppReviewManager.h"

namespace {

using Lines = std::vector<std::string>;

// Drives the community links through the bridge and reads the effects from recording fakes. Each
// test gets a new world whose one "Services" node carries the bridge, the community controller,
// the review manager and the tracking controller, wired to fakes that the fixture owns. A test
// calls the bridge, runs some frames and then compares the opener's requests, the review counts
// and the log. These records pile up within a test, so one with several steps either clears them
// or counts on from the earlier total.
struct Community : ::testing::Test {
    eng::LogCapture log;
    eng::MemoryStore store;
    eng::World world{store};
    RecordingAddressOpener opener;
    // Takes the world's main thread, so it must stay declared after `world`: members are
    // initialised in the order of their declaration.
    FakeInAppReview review{world.mainThread};
    FakeAppInstallations installations;
    BridgeController* bridge = nullptr;
    CommunityController* community = nullptr;
    std::optional<std::string> videoApp;  // the cross-promotion's video slot; none before its set-up

    Community() {
        eng::Node& node = world.CreateNode("Services");
        node.KeepOnSceneChange();
        bridge = &node.AddComponent<BridgeController>();
        bridge->installations = &installations;
        community = &node.AddComponent<CommunityController>();
        community->addressOpener = &opener;
        community->RatingURLAndroid = "https://store.example/store/apps/details?id={0}";
        community->appId = "com.example.slidewood";
        community->urlMoregames = "https://store.example/store/apps/developer?id=Example";
        community->urlYoutube = "https://video.example/channel?sub_confirmation=1";
        community->urlFacebook = "https://social.example/slidewood";
        // Reads `videoApp` at the moment of the call, so a test can change the slot after the
        // controller has been built.
        community->currentCrossAppByVideo = [this] { return videoApp; };
        node.AddComponent<InAppReviewManager>().review = &review;
        node.AddComponent<AppTrackingTransparencyController>();
        // Runs only after each component is added and wired, so whatever they do in their first
        // frame already meets the fakes.
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Tick(1.0 / 60);
    }
    bool Logged(const std::string& text) const { return log.Contains(text); }
};

}  // namespace

TEST_F(Community, EachOperationLogsItsLineRunsItsEventAtOnceAndOpensItsPage) {
    EXPECT_EQ(AppTrackingTransparencyController::instance,
              world.FindNode("Services")->GetComponent<AppTrackingTransparencyController>());
    const struct {
        const char* name;
        // Each row receives the counting event. The rows that leave the parameter unnamed call an
        // operation without a reward, so their count must stay 0.
        std::function<void(const std::function<void()>&)> call;
        const char* line;
        // An empty list is a claim too: the Facebook row expects no request although the fixture
        // sets `urlFacebook`.
        Lines opened;  // once the frames after the call have run
        bool hasEvent;
    } cases[] = {
        {"share",
         [this](auto& e) { bridge->ShareGame(e); },
         "=====Share Success=====",
         {"share https://store.example/store/apps/details?id=com.example.slidewood"},
         true},
        {"more games",
         [this](auto&) { bridge->Moregames(); },
         "=====Show Moregames success!=====",
         {"open https://store.example/store/apps/developer?id=Example"},
         false},
        {"video channel",
         [this](auto&) { bridge->ShowYoutube(); },
         "=====Show Youtube success!=====",
         {"open https://video.example/channel?sub_confirmation=1"},
         false},
        {"facebook", [this](auto& e) { bridge->ShowFacebook(e); }, "=====Show Facebook Success=====", {}, true},
        {"instagram", [this](auto& e) { bridge->ShowInstagram(e); }, "=====Show Instagram Success=====", {}, true},
        {"twitter", [this](auto& e) { bridge->ShowTwitter(e); }, "=====Show Twitter Success=====", {}, true},
        {"website", [this](auto&) { bridge->ShowWebsite(); }, "=====Show Website success!=====", {}, false},
        {"score", [this](auto&) { bridge->PublishHighScore(1234); }, "=====Publish Score:1234Success=====", {}, false},
        {"leaderboard", [this](auto&) { bridge->ShowLeaderBoard(); }, "=====Show Leaderboard success!=====", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one fixture; without the two clears, the share request would still be in
        // the list when "more games" is compared.
        opener.requests.clear();
        log.Clear();
        int events = 0;
        c.call([&events] { ++events; });
        // Compared before any frame runs, so an event put off to a later frame would count 0 here
        // and fail.
        EXPECT_EQ(events, c.hasEvent ? 1 : 0) << "the reward event runs at once, before anything opens";
        Frames(2);
        EXPECT_TRUE(Logged(c.line));
        EXPECT_EQ(opener.requests, c.opened);
    }
    // Covers all nine rows together: none of them may start the review flow.
    EXPECT_EQ(review.requests, 0);
}

TEST_F(Community, RatingShowsTheReviewSheetOrTheStorePageWhenTheFlowCannotBeHad) {
    int events = 0;
    bridge->RateGame([&events] { ++events; });
    // The reward is due at the call itself, before it is known whether a sheet or the store page
    // will appear.
    EXPECT_EQ(events, 1);
    Frames(3);
    EXPECT_TRUE(Logged("=====Rate Success====="));
    EXPECT_EQ(review.launches, 1);
    EXPECT_TRUE(opener.requests.empty()) << "the review sheet, not the store";

    // From here on the review cannot be requested. `launches` stays at the 1 of the first rating,
    // and the store page takes its place.
    review.isRequestFailing = true;
    bridge->RateGame();
    Frames(3);
    EXPECT_EQ(review.launches, 1);
    EXPECT_EQ(opener.requests, Lines{"open https://store.example/store/apps/details?id=com.example.slidewood"});

    // The request still fails, so this rating reaches the store page step again and finds no
    // address to open.
    community->url.clear();  // no store page for this game
    bridge->RateGame();
    Frames(3);
    EXPECT_TRUE(Logged("Unable to open URL, invalid OS"));
    // The list was not cleared: the one entry is the page opened by the rating before.
    EXPECT_EQ(opener.requests.size(), 1u);
}

TEST_F(Community, ThePromotedAppsPageOpensOnlyOnceThereIsAVideoSlotWithAPlainIdentifier) {
    // `videoApp` has no value yet, which is a different case from the empty identifier in the
    // table's last row: this one is logged as a missing set-up.
    bridge->InstallGame();
    EXPECT_TRUE(Logged("the cross-promotion is not set up"));
    const struct {
        const char* app;
        const char* opened;  // nothing for an identifier that may not go into an address
    } cases[] = {
        {"com.other.game_2", "open https://store.example/store/apps/details?id=com.other.game_2"},
        {"com.other&x=1", nullptr},
        {"../../x", nullptr},
        {"a b", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.app);
        opener.requests.clear();
        videoApp = c.app;
        bridge->InstallGame();
        // No frame runs between the call and this check: the promoted app's page is opened within
        // `InstallGame` itself.
        EXPECT_EQ(opener.requests, c.opened ? Lines{c.opened} : Lines{});
    }
    // Still holds the first row's address, so the four refused identifiers after it did not
    // overwrite it.
    EXPECT_EQ(community->urls, "https://store.example/store/apps/details?id=com.other.game_2");
}

TEST_F(Community, StorePagesFillEveryPlaceholderAndNeedBothPatternAndIdentifier) {
    // Both {0} are replaced, not just the first.
    EXPECT_EQ(CommunityController::StorePage("https://s.example/{0}?id={0}", "a.b"), "https://s.example/a.b?id=a.b");
    EXPECT_EQ(CommunityController::StorePage("", "a.b"), "");
    EXPECT_EQ(CommunityController::StorePage("https://s.example/?id={0}", ""), "");
    // The pattern is sound here; the slash in the identifier alone makes the result empty.
    EXPECT_EQ(CommunityController::StorePage("https://s.example/?id={0}", "a/b"), "");
}

TEST_F(Community, TheInstallationQueryAnswersAsThePlatformDoesAndAFailureCountsAsNotInstalled) {
    installations.installed = {"com.other.game"};
    EXPECT_TRUE(bridge->CheckAppInstallation("com.other.game"));
    EXPECT_FALSE(bridge->CheckAppInstallation("com.third.game"));
    // The app stays in the installed set, so the false below comes from the failing query and not
    // from an absent app.
    installations.isFailing = true;
    EXPECT_FALSE(bridge->CheckAppInstallation("com.other.game"));
    EXPECT_TRUE(log.Contains("the package manager cannot be reached", eng::LogLevel::Error));
}
