// AnalyticsTest.cpp: the names and parameters of the analytics: advertisement events, typed parameters, the
// level-progress events with their padded names, the currency events and the user properties.
#include <limits>

#include "tests/services/ServicesWorld.h"

namespace {

using Parameters = std::vector<AnalyticsParameter>;

// Each test starts one frame into a run, with the entries recorded during start-up thrown away, so
// the tests can count events from zero.
struct Analytics : ServicesWorld {
    void SetUp() override {
        NewRun();
        Frames(1);
        analytics.entries.clear();
    }
    // The events since the last call, by name and parameters.
    std::vector<std::pair<std::string, Parameters>> TakeEvents() {
        // The events are copied out before the record is emptied. User properties are passed over
        // but cleared as well, so a test that checks them must read the entries before calling
        // this.
        std::vector<std::pair<std::string, Parameters>> events;
        for (const auto& entry : analytics.entries)
            if (entry.kind == RecordingAnalytics::Kind::Event) events.emplace_back(entry.name, entry.parameters);
        analytics.entries.clear();
        return events;
    }
};

// An empty error or placement adds no parameter. An empty placement and none at all are different,
// though: the AoaFail row passes "" and still expects its error, while the InterAdmobFail row
// passes no placement and expects no parameters, despite the error given.
TEST_F(Analytics, AnAdvertisementEventCarriesThePlacementAndErrorOnlyWhereTheyAreGiven) {
    const struct {
        AdsEvent event;
        std::optional<std::string> placement;
        std::string errorMsg;
        std::string name;
        Parameters parameters;
    } cases[] = {
        {AdsEvent::AoaFail, "", "no fill", "ad_aoa_fail", {{"errormsg", "no fill"}}},
        {AdsEvent::InterAdmobFail, std::nullopt, "no fill", "ad_admob_inter_fail", {}},
        {AdsEvent::InterShow, "ingame_ads", "", "ad_inter_show", {{"placement", "ingame_ads"}}},
        {AdsEvent::InterFail,
         "ingame_ads",
         "error_code_NoFill",
         "ad_inter_fail",
         {{"placement", "ingame_ads"}, {"errormsg", "error_code_NoFill"}}},
        {AdsEvent::RewardLoad, std::nullopt, "", "ads_reward_load", {}},
        {AdsEvent::RewardComplete, "skip", "", "ads_reward_complete", {{"placement", "skip"}}},
        {AdsEvent::InterAdmobClick, "x", "", "ad_admob_inter_click", {{"placement", "x"}}},
        {AdsEvent::AoaShow, "opengame_aoa", "", "ad_aoa_show", {{"placement", "opengame_aoa"}}},
    };
    for (const auto& c : cases) {
        bridge->LogAdsEvent(c.event, c.placement, c.errorMsg);
        auto events = TakeEvents();
        // Stops the test on a wrong count, because the lines below read the first event.
        ASSERT_EQ(events.size(), 1u) << c.name;
        EXPECT_EQ(events[0].first, c.name);
        EXPECT_EQ(events[0].second, c.parameters) << c.name;
    }
    // A new kind of event needs its name in this table, and this number has to follow.
    EXPECT_EQ(bridge->analytics.AdsKey.size(), 17u) << "every advertisement event has its name";
    // A value without a name in the table must send nothing and leave a log line, rather than send
    // an event with an empty name.
    bridge->LogAdsEvent(static_cast<AdsEvent>(99), "x");
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(log.Contains("gg No such event type 99"));
}

// Integers of either width must arrive as 64-bit integers and floats as doubles. 1 << 40 does not
// fit in 32 bits, so narrowing on the way would show, and 1.5 is exact in a float, so it can be
// compared after widening.
TEST_F(Analytics, ParametersAreTypedByTheirValuesAndKeepTheirOrder) {
    bridge->LogEvent("mixed", AnalyticsValues{{"count", 5},
                                              {"big", std::int64_t{1} << 40},
                                              {"share", 1.5f},
                                              {"value", 0.0015},
                                              {"name", std::string("abc")}});
    auto events = TakeEvents();
    ASSERT_EQ(events.size(), 1u);
    const Parameters expected = {{"count", std::int64_t{5}},
                                 {"big", std::int64_t{1} << 40},
                                 {"share", 1.5},
                                 {"value", 0.0015},
                                 {"name", std::string("abc")}};
    EXPECT_EQ(events[0].second, expected);
    // Two shorter forms of the call: a single parameter given directly, and an event given by its
    // enumerator, whose identifier becomes the name and which has no parameters.
    bridge->LogEvent("one", "source", "shop");
    bridge->LogEvent(BigQuery_Event::hint_row);
    events = TakeEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].second, (Parameters{{"source", "shop"}}));
    EXPECT_EQ(events[1].first, "hint_row");
    EXPECT_TRUE(events[1].second.empty());
}

// Levels are padded to three digits and maps to four, so 7 gives 007 and 0007. The width is a
// minimum: level 1000 keeps its four digits and is not cut.
TEST_F(Analytics, LevelStartsAndWinsAreNamedWithPaddedNumbersTheFirstTimeOnly) {
    const struct {
        int level;
        const char* start;
        const char* map;
    } cases[] = {
        {7, "level_start_007", "map_start_0007"},   {9, "level_start_009", "map_start_0009"},
        {10, "level_start_010", "map_start_0010"},  {99, "level_start_099", "map_start_0099"},
        {100, "level_start_100", "map_start_0100"}, {123, "level_start_123", "map_start_0123"},
        {999, "level_start_999", "map_start_0999"}, {1000, "level_start_1000", "map_start_1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        bridge->LogLevelStartWithParameter(c.level);
        bridge->LogLevelStartWithParameterGame2(c.level);
        auto events = TakeEvents();
        // Two events for the level and two for the map, in the order of the calls. The plain event
        // carries the number as a parameter, while the numbered one has it in its name and no
        // parameters.
        ASSERT_EQ(events.size(), 4u);
        EXPECT_EQ(events[0], (std::pair<std::string, Parameters>{"start_level", {{"level", std::int64_t{c.level}}}}));
        EXPECT_EQ(events[1].first, c.start);
        EXPECT_TRUE(events[1].second.empty());
        EXPECT_EQ(events[2], (std::pair<std::string, Parameters>{"start_map", {{"map", std::int64_t{c.level}}}}));
        EXPECT_EQ(events[3].first, c.map);
    }
    // Level 9 and map 9 were both started in the loop, so the numbered events now say retry. The
    // plain events are still sent, which keeps the numbered ones at positions 1 and 3.
    bridge->LogLevelStartWithParameter(9);
    bridge->LogLevelStartWithParameterGame2(9);
    auto events = TakeEvents();
    EXPECT_EQ(events.at(1).first, "level_retry_009");
    EXPECT_EQ(events.at(3).first, "map_retry_0009");

    // The first win sends two events, the second win one and the loss one, four in total.
    bridge->LogLevelCompleteWithParameter(42);
    bridge->LogLevelCompleteWithParameter(42);
    bridge->LogLevelFailWithParameter(42);
    events = TakeEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0], (std::pair<std::string, Parameters>{"win_level", {{"level", std::int64_t{42}}}}));
    EXPECT_EQ(events[1].first, "level_complete_042");
    EXPECT_EQ(events[2].first, "win_level") << "a later win of the same level is only win_level";
    EXPECT_EQ(events[3], (std::pair<std::string, Parameters>{"lose_level", {{"level", std::int64_t{42}}}}));
    // The marker keys hold the number without padding, unlike the event names. They are what tells
    // a first start or win from a later one, so changing a key would make levels already played
    // count as new.
    EXPECT_EQ(store.GetInt("winlevel_42"), 1);
    EXPECT_EQ(store.GetInt("playlevel_9"), 1);
    EXPECT_EQ(store.GetInt("playmap_1000"), 1);

    NewRun();  // the markers last across runs
    Frames(1);
    analytics.entries.clear();
    // Level 7 was started in the loop before this run, so its first start here is already a retry.
    bridge->LogLevelStartWithParameter(7);
    EXPECT_EQ(TakeEvents().at(1).first, "level_retry_007");
}

// Spending names the item bought and earning names the source; the other two parameters are the
// same, and the amount goes out as a 64-bit integer.
TEST_F(Analytics, CurrencyEventsAndTheNamedUserProperties) {
    bridge->LogSpendCurrency("coin", 30, "hint");
    bridge->LogEarnCurrency("coin", 5, "daily");
    auto events = TakeEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], (std::pair<std::string, Parameters>{
                             "spend_virtual_currency",
                             {{"virtual_currency_name", "coin"}, {"value", std::int64_t{30}}, {"item_name", "hint"}}}));
    EXPECT_EQ(events[1], (std::pair<std::string, Parameters>{
                             "earn_virtual_currency",
                             {{"virtual_currency_name", "coin"}, {"value", std::int64_t{5}}, {"source", "daily"}}}));

    // TakeEvents has emptied the record, so from here on it holds only the properties, in the
    // order of these calls.
    bridge->SetPropertyRetendDay("3");
    bridge->SetPropertyDayPlayed("4");
    bridge->SetPropertyPayPlayed("free");
    bridge->SetPropertyLevel("1");
    bridge->SetPropertyAppVersion();
    bridge->SetPropertyCoinSpend("30");
    bridge->SetPropertyCoinEarn("5");
    bridge->SetUserProperty(BigQuery_Property::make_level, "12");
    // The expected names and values, in the order of the calls above. The version comes from the
    // build's own macro, so a new version needs no change here.
    const std::pair<const char*, const char*> properties[] = {
        {"retent_type", "3"},
        {"days_playing", "4"},
        {"paying_type", "free"},
        {"level_reach", "1"},
        {"app_version", SLIDEWOOD_VERSION},
        {"total_spent", "30"},
        {"total_earn", "5"},
        {"make_level", "12"},
    };
    // The counts must agree before the loop indexes both lists; a property sent twice or not at
    // all stops the test here.
    ASSERT_EQ(analytics.entries.size(), std::size(properties));
    for (std::size_t i = 0; i < std::size(properties); ++i) {
        EXPECT_EQ(analytics.entries[i].kind, RecordingAnalytics::Kind::UserProperty);
        EXPECT_EQ(analytics.entries[i].name, properties[i].first);
        EXPECT_EQ(analytics.entries[i].value, properties[i].second);
    }
}

}  // namespace
