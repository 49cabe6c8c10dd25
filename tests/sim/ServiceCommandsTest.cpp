// ServiceCommandsTest.cpp: the headless host's service commands: remote values and the fetch's outcome, the
// services' check, the network, the device clock, and the prints of properties, analytics, connectivity and clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/Script.h"
#include "tests/sim/ScriptSession.h"

namespace {

using Answers = std::vector<std::string>;

// Every row sends the same remote values and differs only in how the fetch ends. After ok,
// LevelShowAds reads 2, which is 2.9 without its fraction, and TimeShowAds keeps 30.5; the other
// four outcomes leave the stored 7 in place.
TEST_F(ScriptSession, RemoteValuesApplyOnlyWhenTheFetchSucceeds) {
    const struct {
        const char* outcome;
        const char* levelShowAds;
    } cases[] = {{"ok", "2"}, {"cancel", "7"}, {"fault", "7"}, {"throttle", "7"}, {"pending", "7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outcome);
        // The rows share one session, so its store is emptied first; otherwise a value left by the
        // ok row could be read by the cancel row after it.
        session->store.DeleteAll();
        session->store.SetInt("LevelShowAds", 7);
        EXPECT_EQ(AnswersOf(std::string("remote levelAllowADS 2.9\nremote timeIntersitialDefault 30.5\n"
                                        "remote fetch ") +
                            c.outcome +
                            "\nrestart\nrun 0.1\nprint property LevelShowAds\nprint property TimeShowAds\n"
                            "print property TaichiThreshold\nprint property OpenAdsOnAwake\n"),
                  (Answers{c.levelShowAds, std::string(c.outcome) == "ok" ? "30.5" : "20", "0.02",
                           std::string(c.outcome) == "ok" ? "false" : "true"}))
            << "a fetch that brings no firstTime reads it as empty: false";
    }
    // Run clears the answers and errors but not the log, so the throttle row's line is still there
    // after the loop.
    EXPECT_TRUE(log.Contains("Fetch throttled until 14/03/2026 13:00:"));
}

TEST_F(ScriptSession, AFailedServicesCheckLeavesTheGameWithoutAnalytics) {
    // The fetch is told to succeed with showAdsIngame 1, yet CanShowAdsIngame reads false: the
    // failed check holds back the remote values as well as the analytics.
    EXPECT_EQ(AnswersOf("remote check fail\nremote showAdsIngame 1\nremote fetch ok\nclassic 3 3\nrun 1\n"
                        "print analytics\nprint property CanShowAdsIngame\nprint clock\n"),
              (Answers{"event ad_inter_load", "event ads_reward_load", "false",
                       "clock 14/03/2026 12:00:04 started 1 newday 1"}))
        << "only what the game sent before the check answered, on the loading screen: the advertisements loaded "
           "at once";
    EXPECT_TRUE(log.Contains("Could not resolve all Firebase dependencies: UnavailableOther"));
}

TEST_F(ScriptSession, TheAnalyticsOfAWonLevelComeInOrderAndArePrintedOnce) {
    // In this layout 9 is the gap, at cell 7 counted from 0, and tile 8 stands at cell 8, so one
    // tap on cell 8 wins. The second print must add nothing, or the count of eight lines below
    // would not hold.
    const Answers all = AnswersOf(
        "classic 3 3\nrun 0.5\nlayout 1 2 3 4 5 6 7 9 8\ntap 8\nrun 1\nprint analytics\n"
        "print analytics\n");
    // The advertisements' own events come between; the game's are these, in this order.
    Answers lines, adverts;
    // Searching backwards from position 0 tests for a prefix. "event ad" takes in both the ad_ and
    // the ads_ events but leaves app_open among the game's lines.
    for (const std::string& line : all) {
        const bool isAdvert = line.rfind("event ad", 0) == 0 || line.rfind("event inter_", 0) == 0 ||
                              line.rfind("property level_reach", 0) == 0 || line.rfind("property app_version", 0) == 0;
        (isAdvert ? adverts : lines).push_back(line);
    }
    // On the loading screen the mediation loads, the services start and the ad network loads; the first start's
    // level opens without an advertisement.
    EXPECT_EQ(adverts,
              (Answers{"event ad_inter_load", "event ads_reward_load", "event ad_admob_inter_load",
                       "property level_reach 1", "property app_version " SLIDEWOOD_VERSION, "event ad_aoa_load"}));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "event app_open");
    EXPECT_EQ(lines[1], "collection on");
    EXPECT_EQ(lines[2].rfind("user-id ", 0), 0u);
    EXPECT_EQ(lines[3], "property retent_type 0");
    EXPECT_EQ(lines[4], "property level_classic 1") << "the first start's level";
    EXPECT_EQ(lines[5], "property level_classic 1") << "the first classic level of 3 x 3";
    EXPECT_EQ(lines[6], "property move_count 1");
    EXPECT_EQ(lines[7], "event win");
    // "user-id " is 8 characters long, so the rest of the line is the id, which must equal the
    // stored one.
    EXPECT_EQ(AnswersOf("print key InstallationId\n"), Answers{lines[2].substr(8)});
}

TEST_F(ScriptSession, EventParametersPrintByTheirTypes) {
    // Text is printed in quotes with its inner quotes escaped. The double 2.0 keeps its decimal
    // and the integer 3 has none, so the two types can be told apart in the answer.
    session->analytics.LogEvent(
        "ad_impression", {{"ad_source", "net \"one\""}, {"value", 0.0015}, {"whole", 2.0}, {"count", std::int64_t{3}}});
    session->analytics.SetCollectionEnabled(false);
    EXPECT_EQ(AnswersOf("print analytics\n"),
              (Answers{"event ad_impression ad_source=\"net \\\"one\\\"\" value=0.0015 whole=2.0 count=3",
                       "collection off"}));
}

TEST_F(ScriptSession, TheConnectivityCheckFollowsTheNetworkAndTheWifi) {
    // Going offline before the game loads makes the first check fail. The last 0 is due to the
    // wifi alone, as the network is still online by then.
    EXPECT_EQ(AnswersOf("net offline\nload game\nrun 1\nprint online\nnet online\nrun 15\nprint online\n"
                        "wifi disabling\nrestart\nrun 1\nprint online\n"),
              (Answers{"online 0 checking 0", "online 1 checking 0", "online 0 checking 0"}));
}

TEST_F(ScriptSession, TheDeviceClockDecidesTheNewDayAndTheDayCountOfTheNextStart) {
    // From 23:00 to 08:00 is only nine hours but a later date, so the count goes from 0 to 1.
    // Moving back 86400 seconds, one day, brings no new day and keeps 1. Moving on 259200 seconds,
    // three days, lands on 16/03 and gives 3.
    EXPECT_EQ(AnswersOf("clock set 13/03/2026 23:00:00\nload game\nrun 1\nprint key retention\n"
                        "clock set 14/03/2026 08:00:00\nrestart\nrun 1\nprint key retention\nprint clock\n"
                        "clock advance -86400\nrestart\nrun 1\nprint key retention\nprint clock\n"
                        "clock advance 259200\nrestart\nrun 1\nprint key retention\n"),
              (Answers{"0", "1", "clock 14/03/2026 08:00:04 started 1 newday 1", "1",
                       "clock 13/03/2026 08:00:09 started 1 newday 0", "3"}))
        << "each start's loading screen takes its seconds of the device's clock";
}

TEST_F(ScriptSession, BadServiceArgumentsStopTheScript) {
    // The rows share one session, so the row that needs the game scene absent has to come before
    // the row that loads it.
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"remote fetch maybe\n", "expected ok|cancel|fault|throttle|pending, got \"maybe\""},
        {"remote check\n", "expected 1 argument"},
        {"remote\n", "expected a key and its text"},
        {"net down\n", "expected online|offline"},
        {"wifi off\n", "expected disabling|disabled|enabling|enabled|unknown|fails"},
        {"clock set 31/02/2026 10:00:00\n", "DD/MM/YYYY HH:MM:SS"},
        {"clock set tomorrow\n", "DD/MM/YYYY HH:MM:SS"},
        {"clock advance 1.5\n", "expected a whole number"},
        {"print property CanShowAds\n", "the game scene is not loaded"},
        {"load game\nprint property Nothing\n", "no stored property \"Nothing\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.script), kExitBadScript) << c.script;
        EXPECT_NE(errors.str().find(c.error), std::string::npos) << c.script << " gave: " << errors.str();
    }
}

}  // namespace
