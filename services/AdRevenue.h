// AdRevenue.h: the running sum of advertisement revenue that both back ends add their paid impressions to, and
// the threshold events it fires.
#pragma once

#include <string>

class BridgeController;

inline constexpr const char* kKeyRevenueSum = "TaichiTroasCache";

// Adds one impression's revenue (currency units) to the stored sum. Once the sum reaches the threshold, logs
// "Total_Ads_Revenue" and "ads_revenue_<threshold>" with the sum, and the sum starts again from 0. A revenue that
// is not a number, infinite or negative is left out, with a warning: one such value would stop the events for
// good. The mediation controller's lines name the sum before its events.
void AddAdRevenue(BridgeController& bridge, double revenue, bool isMediation);

// A revenue that can be counted: finite and not negative. The back ends report nothing of an impression whose
// revenue is not (with a warning).
bool IsPaidAmount(double revenue);

// "ads_revenue_0_02" for 0.02: the threshold in its shortest decimal form, its point written as "_".
std::string ThresholdEventName(float threshold);
