// RemoteSettingsTest.cpp: the conversions of the remote texts, GetData's properties, the fetch's outcomes and
// log lines, the services' check, and settings kept from one run to the next.
#include <cmath>
#include <limits>
#include <optional>

#include "engine/Log.h"
#include "services/InstallationId.h"
#include "services/RemoteValues.h"
#include "tests/services/ServicesWorld.h"

namespace {

// A row holds one text and the expected result of all three conversions, {} meaning refused, so a
// text that one accepts and another refuses is seen in one place. "2" is no flag but reads as 2
// and 2.0; "2.9" and "-1.5" give the ints 2 and -1, cut toward zero and not rounded. Blanks around
// a number are accepted, while " yes" is not a flag.
TEST(RemoteValues, FlagsNumbersAndDecimalsConvertLikeTheSettingsExpect) {
    const struct {
        const char* text;
        std::optional<bool> flag;
        std::optional<int> number;
        std::optional<double> decimal;
    } cases[] = {
        {"1", true, 1, 1.0},    {"0", false, 0, 0.0},        {"TRUE", true, {}, {}},
        {"Yes", true, {}, {}},  {"ON", true, {}, {}},        {"t", true, {}, {}},
        {"y", true, {}, {}},    {"off", false, {}, {}},      {"False", false, {}, {}},
        {"N", false, {}, {}},   {"", false, {}, {}},  // a missing key reads as empty text: false, but no number
        {"2", {}, 2, 2.0},      {" yes", {}, {}, {}},        {"2.9", {}, 2, 2.9},
        {"-1.5", {}, -1, -1.5}, {"-0.5", {}, 0, -0.5},       {"30", {}, 30, 30.0},
        {"30.5", {}, 30, 30.5}, {"0.02", {}, 0, 0.02},       {" 7 ", {}, 7, 7.0},
        {"+3", {}, 3, 3.0},     {".5", {}, 0, 0.5},          {"1e2", {}, 100, 100.0},
        {"1,5", {}, {}, {}},    {"abc", {}, {}, {}},         {"0x10", {}, {}, {}},
        {"nan", {}, {}, {}},    {"inf", {}, {}, {}},         {"-infinity", {}, {}, {}},
        {"1e400", {}, {}, {}},  {"3000000000", {}, {}, 3e9},  // a decimal, but no int
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(ParseRemoteFlag(c.text), c.flag);
        EXPECT_EQ(ParseRemoteNumber(c.text), c.number);
        // The comparison is exact: "0.02" has to give the very double of the literal, so a
        // conversion that went through float would fail here.
        EXPECT_EQ(ParseRemoteDecimal(c.text), c.decimal);
    }
}

// Every stored property: its store key, type and the value it reads while its key is absent.
TEST_F(ServicesWorld, AFirstRunOfflineReadsEveryDefaultUnderItsOwnKey) {
    NewRun();  // the fetch fails, as with no network
    Frames(3);
    const struct {
        const char* name;
        const char* key;
        const char* text;
    } defaults[] = {
        {"CanShowAds", "CanShowAds", "true"},
        {"CanShowAOA", "CanShowAOA", "true"},
        {"CountShowAOA", "aoa_show", "2"},
        {"OpenAdsOnAwake", "OpenAdsOnAwake", "true"},
        {"TimeShowAds", "TimeShowAds", "20"},
        {"LevelShowAds", "LevelShowAds", "2"},
        {"LevelCountShowAds", "LevelCountShowAds", "2"},
        {"CanShowAdsIngame", "CanShowAdsIngame", "false"},
        {"TimeShowAdsIngame", "TimeShowAdsIngame", "40"},
        {"TaichiThreshold", "taichi_threshold", "0.02"},
        {"InternetRequire", "InternetRequire", "true"},
        {"LevelCheckInternet", "LevelCheckInternet", "2"},
        {"TimeRefreshBanner", "TimeRefreshBanner", "15"},
        {"IsFreeContinue", "IsFreeContinue", "false"},
        {"RewardedLevelPlayToday", "RewardedLevelPlayToday", "0"},
        {"DataGamePlay", "DataGamePlay", ""},
        {"simulateCountAll", "SimulateCountAll", "0"},
        {"IsShowInstallGame", "ShowInstallGame", "false"},
        {"IsCheckShowInstallGame", "CheckShowInstallGame", "false"},
        {"IsRewardRateGame", "IsRewardRateGame", "false"},
    };
    const auto properties = bridge->StoredProperties();
    // Fatal on purpose: the loop below uses a property's position as the index into the table, and
    // a property without a row would make it read past the table's end.
    ASSERT_EQ(properties.size(), std::size(defaults));
    // Rows are matched by position, so a new property needs its row at the place where
    // StoredProperties lists it.
    for (std::size_t i = 0; i < properties.size(); ++i) {
        EXPECT_STREQ(properties[i]->Name(), defaults[i].name);
        // The key is checked apart from the name because the two can differ: CountShowAOA is
        // stored under aoa_show, simulateCountAll under SimulateCountAll. With a changed key,
        // values stored by earlier runs would no longer be found.
        EXPECT_STREQ(properties[i]->Key(), defaults[i].key) << defaults[i].name;
        EXPECT_EQ(properties[i]->Text(), defaults[i].text) << defaults[i].name;
        // Checked after Text() has been read, so it also shows that reading a default does not
        // store it.
        EXPECT_FALSE(store.HasKey(defaults[i].key)) << "a failed fetch wrote " << defaults[i].key;
    }
}

TEST_F(ServicesWorld, AFlagIsStoredAsOneOrZeroAndReadsTrueOnlyForOne) {
    NewRun();
    bridge->CanShowAds.Set(false);
    // The fallback of -1 is neither stored form, so a Set that wrote nothing cannot pass for a
    // stored 0.
    EXPECT_EQ(store.GetInt("CanShowAds", -1), 0);
    bridge->CanShowAds.Set(true);
    EXPECT_EQ(store.GetInt("CanShowAds", -1), 1);
    // Written straight to the store, past Set. This property's default is true, so the false read
    // next comes from the 2 itself and not from the default.
    store.SetInt("CanShowAds", 2);
    EXPECT_FALSE(bridge->CanShowAds.Get());
    store.SetString("CanShowAds", "1");
    EXPECT_TRUE(bridge->CanShowAds.Get()) << "a text where a flag belongs reads as absent: the default";
}

// Remote names and property names do not always correspond: firstTime sets OpenAdsOnAwake,
// levelAllowADS sets LevelShowAds and timeIntersitialDefault sets TimeShowAds. The spelling is
// part of the key, and NewRunFetching puts android_ in front of it.
TEST_F(ServicesWorld, GetDataConvertsEachRemoteKeyIntoItsProperty) {
    NewRunFetching({{"internetRequire", "no"},
                    {"levelCheckInternet", "5"},
                    {"firstTime", "OFF"},
                    {"levelAllowADS", "2.9"},
                    {"timeIntersitialDefault", "30"},
                    {"levelCountShowAds", "-1.5"},
                    {"showAdsIngame", "Yes"},
                    {"timeShowAdsIngame", "45.5"},
                    {"showadsAOA", "0"},
                    {"countShowAOA", "3"},
                    {"taichithreshold", "0.05"},
                    {"timeRefreshBanner", "12"}});
    // The first frame answers the services' check and starts the fetch; the fetch's answer comes
    // in a later frame, and three frames cover both.
    Frames(3);
    EXPECT_FALSE(bridge->InternetRequire.Get());
    EXPECT_EQ(bridge->LevelCheckInternet.Get(), 5);
    EXPECT_FALSE(bridge->OpenAdsOnAwake.Get());
    EXPECT_EQ(bridge->LevelShowAds.Get(), 2);
    EXPECT_EQ(bridge->TimeShowAds.Get(), 30.0f);
    // Cut toward zero like other whole numbers, and accepted although negative: this count has no
    // lower bound, unlike the times and the threshold.
    EXPECT_EQ(bridge->LevelCountShowAds.Get(), -1);
    EXPECT_TRUE(bridge->CanShowAdsIngame.Get());
    EXPECT_EQ(bridge->TimeShowAdsIngame.Get(), 45.5f);
    EXPECT_FALSE(bridge->CanShowAOA.Get());
    EXPECT_EQ(bridge->CountShowAOA.Get(), 3);
    EXPECT_EQ(bridge->TaichiThreshold.Get(), 0.05f) << "a threshold below one is a decimal, not refused";
    EXPECT_EQ(bridge->TimeRefreshBanner.Get(), 12.0f);
    EXPECT_EQ(crossPromotionSetUps, 1);
}

TEST_F(ServicesWorld, ABadValueKeepsItsStoredValueAndTheKeysAfterItAreStillApplied) {
    // 7 is not the default of 2, so the check below can tell a kept stored value from a fall back
    // to the default.
    store.SetInt("LevelShowAds", 7);
    NewRunFetching({{"internetRequire", "1"},
                    {"levelCheckInternet", "3"},
                    {"firstTime", "1"},
                    {"levelAllowADS", "lots"},
                    {"timeIntersitialDefault", "25"},
                    {"levelCountShowAds", "4"},
                    {"showAdsIngame", "maybe"},
                    {"timeShowAdsIngame", "50"},
                    {"showadsAOA", "1"},
                    {"countShowAOA", "1"},
                    {"taichithreshold", "0.03"},
                    {"timeRefreshBanner", "20"}});
    Frames(3);
    EXPECT_EQ(bridge->LevelShowAds.Get(), 7);
    EXPECT_FALSE(bridge->CanShowAdsIngame.Get());
    // Nothing was stored for this key before the run, and "maybe" must not be written as false:
    // the false read above is the default.
    EXPECT_FALSE(store.HasKey("CanShowAdsIngame"));
    EXPECT_EQ(bridge->LevelCheckInternet.Get(), 3) << "a key before the bad one";
    EXPECT_EQ(bridge->TimeShowAds.Get(), 25.0f) << "a key after the bad one";
    EXPECT_EQ(bridge->TimeRefreshBanner.Get(), 20.0f) << "the last key";
    EXPECT_EQ(crossPromotionSetUps, 1) << "the cross-promotion is set up all the same";
    // The warning quotes the full remote key, prefix included, with the refused text, so the bad
    // entry can be found from the log.
    EXPECT_TRUE(log.Contains("android_levelAllowADS = \"lots\"", eng::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("android_showAdsIngame = \"maybe\"", eng::LogLevel::Warning));
}

// A spacing, idle time, refresh or threshold of zero or less would ask for an advertisement every frame.
TEST_F(ServicesWorld, ATimeOrThresholdOutOfRangeKeepsTheStoredValue) {
    // The texts fail for different reasons: "0" and "-5" are numbers but not above zero, "nan",
    // "inf" and "" are no decimals, and "1e39" is a finite double beyond the largest float, about
    // 3.4e38.
    for (const char* text : {"0", "-5", "nan", "inf", "1e39", ""}) {
        SCOPED_TRACE(std::string("\"") + text + "\"");
        // The store is not cleared between rounds, so a value wrongly stored in one round would
        // fail the later ones as well.
        NewRunFetching({{"timeIntersitialDefault", text},
                        {"timeShowAdsIngame", text},
                        {"taichithreshold", text},
                        {"timeRefreshBanner", text}});
        Frames(3);
        // Nothing is stored for these four keys, so the value kept is each property's default.
        EXPECT_EQ(bridge->TimeShowAds.Get(), 20.0f);
        EXPECT_EQ(bridge->TimeShowAdsIngame.Get(), 40.0f);
        EXPECT_EQ(bridge->TaichiThreshold.Get(), 0.02f);
        EXPECT_EQ(bridge->TimeRefreshBanner.Get(), 15.0f);
    }
}

TEST_F(ServicesWorld, EachFetchOutcomeLogsItsLinesAndOnlySuccessAppliesTheValues) {
    const struct {
        // The task's end decides the first line of a case and the status the lines after it. The
        // two vary separately: a Completed task whose status is still Pending applies nothing, so
        // completion alone is not enough.
        FetchTaskEnd end;
        LastFetchStatus status;
        std::vector<std::string> lines;  // after "Fetching data..." and "Init Listener Remote Config"
        bool isApplied;
    } cases[] = {
        {FetchTaskEnd::Completed,
         LastFetchStatus::Success,
         {"Fetch completed successfully!", "Last fetch status: Success"},
         true},
        {FetchTaskEnd::Cancelled,
         LastFetchStatus::FailureError,
         {"Fetch canceled.", "Last fetch status: Failure (error)", "Fetch failed for unknown reason"},
         false},
        {FetchTaskEnd::Faulted,
         LastFetchStatus::FailureError,
         {"Fetch encountered an error.", "Last fetch status: Failure (error)", "Fetch failed for unknown reason"},
         false},
        {FetchTaskEnd::Faulted,
         LastFetchStatus::FailureThrottled,
         {"Fetch encountered an error.", "Last fetch status: Failure (throttled)",
          "Fetch throttled until 2026-03-14T13:00:00Z"},
         false},
        {FetchTaskEnd::Completed,
         LastFetchStatus::Pending,
         {"Fetch completed successfully!", "Last fetch status: Pending", "Latest Fetch call still pending."},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.back());
        // The first case stores 9 for LevelShowAds; without this the later cases would read that 9
        // where they expect the default of 2.
        store.DeleteAll();
        NewRunFetching({{"levelAllowADS", "9"}});
        // NewRunFetching presets Completed and Success, so a case's own outcome has to be set
        // after it and before the first frame.
        remote->taskEnd = c.end;
        remote->status = c.status;
        remote->throttledUntil = "2026-03-14T13:00:00Z";
        // Drops what was logged up to here, so "Init Remote Config" has to come from the frames
        // and not from building the run.
        TakeLog();
        Frames(4);
        std::vector<std::string> expected = {"Init Remote Config", "Fetching data...", "Init Listener Remote Config"};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        // The cut that follows takes the smaller size and never pads, so a log with a line missing
        // stays short and fails the comparison.
        std::vector<std::string> lines = TakeLog();
        // GetData's warnings for the keys a fetch did not bring come after these.
        lines.resize(std::min(lines.size(), expected.size()));
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(bridge->LevelShowAds.Get(), c.isApplied ? 9 : 2);
        EXPECT_EQ(crossPromotionSetUps, c.isApplied ? 1 : 0);
        // NewRun leaves this counter alone, as it belongs to the fixture; the next case needs it
        // back at zero.
        crossPromotionSetUps = 0;
        // `remote` is a new fake in each run, so the count is this run's alone.
        EXPECT_EQ(remote->fetches, 1) << "one fetch a run";
    }
}

TEST_F(ServicesWorld, TheServicesStartWithTheAppOpenEventCollectionAndTheInstallationsIdentifier) {
    NewRun();
    // Before the first frame the check has not been answered, so whatever waits for this flag is
    // still waiting.
    EXPECT_FALSE(bridge->isCheckFirebase);
    Frames(1);
    EXPECT_TRUE(bridge->isCheckFirebase);
    EXPECT_EQ(config->dependencyStatus, 0);
    using Kind = RecordingAnalytics::Kind;
    // Fatal, since the lines below index three entries. Their order is checked too: the event,
    // then collection switched on, then the identifier.
    ASSERT_EQ(analytics.entries.size(), 3u);
    EXPECT_EQ(analytics.entries[0].kind, Kind::Event);
    EXPECT_EQ(analytics.entries[0].name, "app_open");
    EXPECT_TRUE(analytics.entries[0].parameters.empty());
    EXPECT_EQ(analytics.entries[1].kind, Kind::Collection);
    EXPECT_EQ(analytics.entries[1].value, "1");
    EXPECT_EQ(analytics.entries[2].kind, Kind::UserId);
    // The identifier is random, so it is compared with the stored one and not with a fixed text.
    EXPECT_EQ(analytics.entries[2].value, store.GetString("InstallationId"));
    // A copy, because NewRun clears the recorded entries; the store is what carries the identifier
    // over.
    const std::string first = analytics.entries[2].value;
    NewRun();
    Frames(1);
    EXPECT_EQ(analytics.entries.at(2).value, first) << "the same installation on its next run";
}

TEST(InstallationId, IsRandomMadeOnceAndReplacesAStoredValueOfAnotherShape) {
    // Two stores stand for two installations.
    eng::MemoryStore one, other;
    const std::string id = InstallationId(one);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    EXPECT_EQ(InstallationId(one), id);
    EXPECT_NE(InstallationId(other), id);
    // Seventeen characters with colons and capitals, so neither the length nor the digits fit the
    // shape checked above.
    one.SetString("InstallationId", "00:1A:2B:3C:4D:5E");
    EXPECT_NE(InstallationId(one), "00:1A:2B:3C:4D:5E");
    // Read from the store and not from the call's result: the replacement has to be written back,
    // or each run would get another identifier.
    EXPECT_EQ(one.GetString("InstallationId").size(), 32u);
}

// The game plays on without the services: stored values and defaults stay in force, and the parts that wait for
// the services' check go on.
TEST_F(ServicesWorld, UnavailableServicesLeaveTheGameRunningWithoutAnalyticsOrRemoteSettings) {
    for (bool isGiven : {true, false}) {
        SCOPED_TRACE(isGiven ? "the check fails" : "no service at all");
        // 33 is neither the default of 20 nor the remote 50, so the value read at the end tells
        // which of the three sources is in force.
        store.SetFloat("TimeShowAds", 33);
        NewRunFetching({{"timeIntersitialDefault", "50"}});
        remote->dependencies = DependencyStatus::UnavailableOther;
        // Has to follow NewRunFetching, which sets the service. The fake itself lives on in
        // `remote`, so its fetches can still be counted.
        if (!isGiven) config->service = nullptr;
        Frames(5);
        EXPECT_TRUE(
            log.Contains("Could not resolve all Firebase dependencies: UnavailableOther", eng::LogLevel::Error));
        EXPECT_TRUE(bridge->isCheckFirebase);
        // 7 is what the status holds for UnavailableOther, and a run without a service ends with
        // the same number as a failed check.
        EXPECT_EQ(config->dependencyStatus, 7);
        EXPECT_EQ(remote->fetches, 0);
        EXPECT_EQ(bridge->TimeShowAds.Get(), 33.0f);
        bridge->LogEvent(BigQuery_Event::win);
        bridge->SetUserProperty(BigQuery_Property::move_count, "4");
        EXPECT_TRUE(analytics.entries.empty()) << "analytics is absent for the run";
        EXPECT_FALSE(store.HasKey("InstallationId"));
        // Otherwise the error logged in the first round would satisfy the second round's check.
        log.Clear();
    }
}

TEST_F(ServicesWorld, ASettingAppliedInOneRunIsInForceFromTheStartOfTheNext) {
    NewRunFetching({{"timeIntersitialDefault", "30"}, {"showAdsIngame", "1"}});
    Frames(3);
    // Fatal, because the second run proves nothing unless the first one stored the 30.
    ASSERT_EQ(bridge->TimeShowAds.Get(), 30.0f);
    NewRun();  // this run's fetch has not answered, and then fails
    EXPECT_EQ(bridge->TimeShowAds.Get(), 30.0f);
    EXPECT_TRUE(bridge->CanShowAdsIngame.Get());
    // These frames let the second run's fetch fail, which must not put the default of 20 back.
    Frames(3);
    EXPECT_EQ(bridge->TimeShowAds.Get(), 30.0f);
}

TEST_F(ServicesWorld, AnAnswerThatComesAfterTheRemoteSettingsAreGoneIsDropped) {
    NewRunFetching({{"levelAllowADS", "9"}});
    Frames(1);  // the check has answered; the fetch's answer is on its way
    // The bridge sits on the same node, so from here on neither `bridge` nor `config` may be used;
    // the checks read the static pointer and the store.
    world->Destroy(config->GetNode());
    // Long enough for the answer to arrive with its receiver gone. Had it been applied,
    // LevelShowAds would now be stored as 9.
    Frames(3);
    EXPECT_EQ(RemoteConfig::instance, nullptr);
    EXPECT_FALSE(store.HasKey("LevelShowAds"));
}

}  // namespace
