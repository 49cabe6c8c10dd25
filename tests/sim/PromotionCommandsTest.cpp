// PromotionCommandsTest.cpp: the cross-promotion in the whole game, headless: set up from a fetch, its video slot
// moved on by a new day, the end-of-level video after a win, the promoted app's page, the settings banner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Node.h"
#include "services/AppTrackingTransparencyController.h"
#include "services/BridgeController.h"
#include "services/CommunityController.h"
#include "services/CrossPromotionCatalog.h"
#include "services/CrossPromotionManager.h"
#include "services/InAppReviewManager.h"
#include "services/VideoPlayer.h"
#include "tests/sim/ScriptSession.h"

namespace {

using Answers = std::vector<std::string>;

// The remote lines come before the fetch that delivers them. The raw literals spare escaping the
// JSON quotes, and the videoUrls command spans two of them, so its newline is added only after the
// second. Two apps with two and one videos give the slot something to step through: a new day goes
// from a1 to a2 within com.a.app.
const char* const kRemote =
    "remote enableCrossPromotion true\nremote endgameShowVideo true\nremote settingShowBanner true\n"
    R"(remote videoUrls {"com.a.app": ["https://m.example/a1.mp4", "https://m.example/a2.mp4"], "com.b.app": )"
    R"(["https://m.example/b1.mp4"]})"
    "\n"
    R"(remote bannerUrls {"com.b.app": ["https://m.example/b.png"]})"
    "\nremote fetch ok\nweb https://m.example/a1.mp4 clip a1\nweb https://m.example/b.png picture 300 60\n"
    "set int vgfhrgs 1\nset int Tutorial 3\n";

// The lines of `print promotion` that begin with `word`.
std::string Line(const Answers& lines, const std::string& word) {
    // The added space makes the whole first word count, so "video" does not match a line that
    // starts with a longer word. The first match wins, which is the earlier print when a script
    // prints the promotion twice.
    for (const std::string& line : lines)
        if (line.rfind(word + " ", 0) == 0) return line;
    // An empty result makes the caller's comparison fail with a readable difference and throws
    // nothing.
    return "";
}

}  // namespace

TEST_F(ScriptSession, TheWinOfALevelShowsThePromotedVideoAndItsPageOpensFromIt) {
    // The loading screen waits for the remote settings: the game scene opens with the cross-promotion set up.
    Answers lines = AnswersOf(std::string(kRemote) +
                              "load game\nprint promotion\nrun 0.5\nclassic 3 3\nrun 0.5\n"
                              "layout 1 2 3 4 5 6 7 9 8\ntap 8\nrun 2\nprint promotion\nbridge install\nprint opened\n"
                              "click VideoEndGameClose\nprint promotion\n");
    EXPECT_EQ(lines.at(0).rfind("promotion setup 1 enable 1", 0), 0u);
    EXPECT_EQ(lines.at(5), "panels start 0 end 0 playing 0 settings-banner 0") << "nothing shows before the win";
    EXPECT_EQ(Line(lines, "video"), "video com.a.app 0 https://m.example/a1.mp4");
    EXPECT_EQ(lines.at(11), "panels start 0 end 1 playing 1 settings-banner 0");
    EXPECT_EQ(lines.at(12), "open https://store.example/store/apps/details?id=com.a.app");
    EXPECT_EQ(lines.back(), "panels start 0 end 0 playing 0 settings-banner 0");
    // One decoder opening for the whole script shows that the video was not loaded a second time.
    EXPECT_EQ(session->videoDecoder.opened.size(), 1u);
}

TEST_F(ScriptSession, AnAdvertisementOverTheEndOfLevelVideoHoldsItStillAndSilentUntilItGoes) {
    // Pause and resume bring up the app-open advertisement while the end-of-level video plays.
    // With the hold on it stays up through the following runs, until the script closes it.
    const std::string win = std::string(kRemote) +
                            "remote showadsAOA true\nload game\nrun 0.5\nclassic 3 3\nrun 0.5\n"
                            "layout 1 2 3 4 5 6 7 9 8\ntap 8\nrun 2\nad hold on\npause\nresume\nrun 0.5\nprint ads\n";
    Answers lines = AnswersOf(win);
    ASSERT_EQ(lines.at(0).rfind("ads showing app-open", 0), 0u) << "the return to the game opens its advertisement";
    const VideoPlayer& player = *CrossPromotionManager::instance->videoPlayerEndGame;
    ASSERT_TRUE(player.isPlaying());
    // The position is taken while the advertisement shows, and both later checks measure from it.
    const double under = player.Seconds();
    EXPECT_TRUE(session->videoDecoder.isMuted) << "the video is not heard under the advertisement";
    // Two more simulated seconds must leave the position exactly equal, so this comparison needs
    // no tolerance.
    ASSERT_EQ(Run("run 2\n"), kExitOk) << errors.str();
    EXPECT_EQ(player.Seconds(), under) << "the video stands still under the advertisement";

    lines = AnswersOf("ad close unearned\nrun 1\nprint ads\nprint promotion\n");
    EXPECT_EQ(lines.at(0).rfind("ads showing none", 0), 0u);
    EXPECT_EQ(lines.back(), "panels start 0 end 1 playing 1 settings-banner 0") << "the video panel is still there";
    // One second has run since the advertisement closed; the tolerance of 0.05 allows for time
    // that passes in whole frames.
    EXPECT_NEAR(player.Seconds(), under + 1, 0.05) << "it goes on from where it stood";
    EXPECT_FALSE(session->videoDecoder.isMuted);
    EXPECT_EQ(session->videoDecoder.opened.size(), 1u) << "not started again";
    lines = AnswersOf("key escape\nprint promotion\n");
    EXPECT_EQ(lines.back(), "panels start 0 end 0 playing 0 settings-banner 0")
        << "the back key closes the video first";
}

TEST_F(ScriptSession, TheLoadingScenesCommunityAndPromotionServicesAreTheOnesTheGameSceneUses) {
    ASSERT_EQ(Run(std::string(kRemote) + "load game\nrun 0.5\n"), kExitOk) << errors.str();
    ASSERT_TRUE(BridgeController::instance);
    // The bridge's node serves as the reference: a static instance that pointed to a component of
    // another node would fail the comparisons below.
    eng::Node& services = BridgeController::instance->GetNode();
    // The game scene builds copies of them, which go: every reference stays with the node that lives.
    EXPECT_EQ(CommunityController::instance, services.GetComponent<CommunityController>());
    EXPECT_EQ(InAppReviewManager::Instance, services.GetComponent<InAppReviewManager>());
    EXPECT_EQ(AppTrackingTransparencyController::instance, services.GetComponent<AppTrackingTransparencyController>());
    EXPECT_EQ(CrossPromotionCatalog::instance, services.GetComponent<CrossPromotionCatalog>());
    ASSERT_TRUE(CrossPromotionCatalog::instance);
    EXPECT_TRUE(CrossPromotionCatalog::instance->isSetUp);
}

TEST_F(ScriptSession, ANewDayMovesTheVideoSlotOnAndTheSettingsShowTheBanner) {
    // 86400 seconds are 24 x 60 x 60, exactly one day. The restart after it makes the game start
    // on the new date with the slot stored the day before.
    ASSERT_EQ(Run(std::string(kRemote) + "load game\nrun 0.5\nclock advance 86400\nrestart\nrun 0.5\n"), kExitOk)
        << errors.str();
    Answers lines = AnswersOf("print promotion\nclick ButtonSetting\nrun 0.5\nprint promotion\n");
    EXPECT_EQ(Line(lines, "video"), "video com.a.app 1 https://m.example/a2.mp4");
    EXPECT_EQ(lines.back(), "panels start 0 end 0 playing 0 settings-banner 1");
    EXPECT_EQ(Line(lines, "pictures"), "pictures icon none banner 300x60");
    lines = AnswersOf("print key CrossVideoInfo\n");
    // The slot stays on the first app, indexCross 0, and moves from its video 0 to video 1. The
    // counts mirror the remote settings: two apps with videos, and two videos for com.a.app.
    EXPECT_EQ(lines, Answers{R"({"crossApp":"com.a.app","indexContent":1,"indexCross":0,)"
                             R"("contentUrl":"https://m.example/a2.mp4","countCross":2,"countContent":2})"});
}

TEST_F(ScriptSession, WithoutAFetchTheCrossPromotionStaysOff) {
    // The same win as with a fetch, but without remote settings, so neither the video panel nor
    // the promoted page may appear.
    Answers lines = AnswersOf(
        "set int vgfhrgs 1\nset int Tutorial 3\nload game\nrun 0.5\nclassic 3 3\nrun 0.5\nlayout 1 2 3 4 5 6 7 9 8\n"
        "tap 8\nrun 2\nprint promotion\nbridge install\nprint opened\n");
    EXPECT_EQ(lines.at(0), "promotion setup 0 enable 0 start 0 end 0 banner 0");
    // The print of opened pages comes last in the script. Because the panels line is still the
    // final answer, that print added nothing; a page would have left an "open" line behind it.
    EXPECT_EQ(lines.back(), "panels start 0 end 0 playing 0 settings-banner 0")
        << "no video slot before the set-up: the promoted app's page does not open";
}
