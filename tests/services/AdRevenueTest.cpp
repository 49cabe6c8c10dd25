// AdRevenueTest.cpp: paid impressions of both back ends: their analytics, the running revenue sum, its threshold
// events, and values that are no paid amount.
#include <limits>

#include "services/AdRevenue.h"
#include "tests/services/AdsWorld.h"

namespace {

using Revenue = AdsWorld;

// Builds the expected parameters of an impression in the order they are sent, since the vectors
// are compared element by element. The type of `value` counts too: the ad network sends text, the
// mediation a double.
std::vector<AnalyticsParameter> Six(const std::string& platform, const std::string& source, const std::string& unit,
                                    const std::string& format, AnalyticsParameter::Value value) {
    return {{"ad_platform", platform}, {"ad_source", source},       {"ad_unit_name", unit},
            {"ad_format", format},     {"value", std::move(value)}, {"currency", std::string("USD")}};
}

// 1500 micros are 1500 / 1,000,000 = 0.0015 currency units. The mediation is left without an
// interstitial so that the ad network serves the request, and the second frame gives the ad
// network time to load.
TEST_F(Revenue, APaidAdNetworkInterstitialReportsItsValueInCurrencyUnitsWithFourDecimals) {
    NewRun();
    network->paidMicros = 1500;
    mediation->interstitial.standard = {false, MediationErrorCode::NoFill, 0};
    Build();
    Frames(2);
    ASSERT_TRUE(AskInterstitial());
    const auto expected = Six("Admob", "admob", "inter", "custom", std::string("0.0015"));
    // LastEvent answers null when the event was never sent, so this must stop the test before the
    // pointer is used.
    ASSERT_TRUE(LastEvent("ad_impression"));
    EXPECT_EQ(LastEvent("ad_impression")->parameters, expected);
    ASSERT_TRUE(LastEvent("ad_admob_impression_abi"));
    EXPECT_EQ(LastEvent("ad_admob_impression_abi")->parameters, expected);
    // The default of -1 cannot be mistaken for a sum, so a key that was never written fails the
    // check.
    EXPECT_FLOAT_EQ(store.GetFloat(kKeyRevenueSum, -1), 0.0015f);
}

// Here the value stays a double, 0.004, and the source is the network name given by the mediation.
// Both impression events carry the same parameters.
TEST_F(Revenue, APaidMediationImpressionReportsItsNetworkUnitAndFormat) {
    NewRun();
    mediation->revenuePerImpression = 0.004;
    mediation->networkName = "Slidewood House Ads";
    Build();
    Frames(1);
    int rewards = 0;
    bridge->ShowRewarded(
        std::nullopt, [&] { ++rewards; }, nullptr);
    ASSERT_TRUE(LastEvent("ad_kes_impression"));
    EXPECT_EQ(LastEvent("ad_kes_impression")->parameters,
              Six("AppLovin", "Slidewood House Ads", ids.mediationRewardedAdUnit, "REWARDED", 0.004));
    EXPECT_EQ(LastEvent("ad_impression")->parameters, LastEvent("ad_kes_impression")->parameters);
    EXPECT_FLOAT_EQ(store.GetFloat(kKeyRevenueSum, -1), 0.004f);
    EXPECT_TRUE(log.Contains("Value previousTaichiTroasCache: 0.000000"));
}

// The threshold 0.02 is met by the 14th impression of 0.0015 (0.021): the two events fire once with the sum, and
// the sum starts again.
TEST_F(Revenue, TheSumReachingTheThresholdFiresItsEventsOnceAndStartsAgain) {
    Started();
    // 13 × 0.0015 = 0.0195, just under the threshold, so neither event may have fired yet.
    for (int i = 1; i <= 13; ++i) AddAdRevenue(*bridge, 0.0015, false);
    EXPECT_EQ(Count("Total_Ads_Revenue"), 0);
    EXPECT_NEAR(store.GetFloat(kKeyRevenueSum, -1), 0.0195f, 1e-6);
    AddAdRevenue(*bridge, 0.0015, false);
    EXPECT_EQ(Count("Total_Ads_Revenue"), 1);
    EXPECT_EQ(Count("ads_revenue_0_02"), 1);
    const RecordingAnalytics::Entry* total = LastEvent("ads_revenue_0_02");
    ASSERT_TRUE(total);
    ASSERT_EQ(total->parameters.size(), 2u);
    // The event carries the sum actually reached, not the threshold. The tolerance allows for
    // rounding in a sum that is stored as a float after each step.
    EXPECT_NEAR(std::get<double>(total->parameters[0].value), 0.021, 1e-6);
    EXPECT_EQ(total->parameters[1], (AnalyticsParameter{"currency", std::string("USD")}));
    // The sum goes back to exactly 0; the 0.001 by which 0.021 passes the threshold is not carried
    // over.
    EXPECT_EQ(store.GetFloat(kKeyRevenueSum, -1), 0);
    AddAdRevenue(*bridge, 0.0015, false);
    EXPECT_EQ(Count("Total_Ads_Revenue"), 1);
    EXPECT_FLOAT_EQ(store.GetFloat(kKeyRevenueSum, -1), 0.0015f);
}

// One such value would leave the sum not a number, and the threshold events would never fire again.
TEST_F(Revenue, ARevenueThatIsNoPaidAmountIsLeftOut) {
    Started();
    // A sum other than 0 shows that a refused value leaves it as it was, rather than resetting it.
    AddAdRevenue(*bridge, 0.01, false);
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -0.5}) {
        SCOPED_TRACE(bad);
        // Cleared for each value, so that each has to log its own warning.
        log.Clear();
        AddAdRevenue(*bridge, bad, true);
        EXPECT_TRUE(log.Contains("is not a paid amount: it is left out", eng::LogLevel::Warning));
        EXPECT_FLOAT_EQ(store.GetFloat(kKeyRevenueSum, -1), 0.01f);
    }
    // The same rule seen from the mediation's side: the advertisement may show, but no impression
    // event goes out.
    mediation->revenuePerImpression = std::numeric_limits<double>::quiet_NaN();
    bridge->ShowRewarded(
        std::nullopt, [] {}, nullptr);
    EXPECT_EQ(Count("ad_impression"), 0) << "an impression of no paid amount is not reported";
    // Adding to a stored NaN gives NaN again, so the sum has to restart from 0 for 0.0015 to come
    // out.
    store.SetFloat(kKeyRevenueSum, std::numeric_limits<float>::quiet_NaN());
    AddAdRevenue(*bridge, 0.0015, false);
    EXPECT_FLOAT_EQ(store.GetFloat(kKeyRevenueSum, -1), 0.0015f) << "a stored sum that is no sum starts again";
    // 0.0015 + 0.019 = 0.0205 passes 0.02, which shows that the threshold works again after the
    // broken sum.
    AddAdRevenue(*bridge, 0.019, false);
    EXPECT_EQ(Count("Total_Ads_Revenue"), 1);
}

// A float cannot hold 0.02 exactly, and writing it out in full would put a long tail of digits
// into the event name. The shortest form that reads back as the same float gives 0.02; the point
// becomes an underscore, and a whole number such as 1.0 has no fraction part.
TEST(RevenueThreshold, TheEventNameWritesTheThresholdInItsShortestDecimalForm) {
    const std::pair<float, const char*> cases[] = {
        {0.02f, "ads_revenue_0_02"}, {0.05f, "ads_revenue_0_05"},   {0.1f, "ads_revenue_0_1"},
        {1.0f, "ads_revenue_1"},     {0.015f, "ads_revenue_0_015"}, {2.5f, "ads_revenue_2_5"},
    };
    for (const auto& [threshold, name] : cases) EXPECT_EQ(ThresholdEventName(threshold), name) << threshold;
}

}  // namespace
