// AdRevenue.cpp: the revenue sum kept in the store and its threshold events.
#include "services/AdRevenue.h"

#include <cmath>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/World.h"
#include "services/BridgeController.h"

// Collects paid amounts in a stored sum until it reaches the bridge's threshold, then reports the
// sum in two events and stores 0. IsPaidAmount screens an amount before it is added, and
// ThresholdEventName builds the second event's name.
std::string ThresholdEventName(float threshold) {
    std::string text = eng::ShortestText(threshold);
    for (char& c : text)
        if (c == '.') c = '_';
    return "ads_revenue_" + text;
}

bool IsPaidAmount(double revenue) {
    // Zero passes as paid, while NaN fails the finite test before it is compared.
    if (std::isfinite(revenue) && revenue >= 0) return true;
    eng::Log::Warning("Ad revenue " + std::to_string(revenue) + " is not a paid amount: it is left out");
    return false;
}

void AddAdRevenue(BridgeController& bridge, double revenue, bool isMediation) {
    if (!IsPaidAmount(revenue)) return;
    eng::KeyValueStore& store = bridge.GetWorld().store;
    float previous = store.GetFloat(kKeyRevenueSum, 0);
    if (!std::isfinite(previous) || previous < 0) {
        eng::Log::Warning("The stored ad revenue sum " + std::to_string(previous) +
                          " is no sum: it starts again from 0");
        previous = 0;
    }
    // The addition runs in double and is narrowed once, to the float that the store keeps.
    const float sum = static_cast<float>(previous + revenue);
    if (isMediation) {
        eng::Log::Info("Value: " + std::to_string(revenue));
        eng::Log::Info("Value previousTaichiTroasCache: " + std::to_string(previous));
        eng::Log::Info("Value currentTaichiTroasCache: " + std::to_string(sum));
    }
    const float threshold = bridge.TaichiThreshold.Get();
    // A sum equal to the threshold already fires. With a threshold of 0.02, a stored 0.015 plus
    // 0.01 reports about 0.025, and the 0.005 above the threshold is not carried over.
    if (sum < threshold) {
        store.SetFloat(kKeyRevenueSum, sum);
        return;
    }
    if (isMediation) eng::Log::Info("Value Log Taichi: " + std::to_string(sum));
    const AnalyticsValues parameters = {{"value", static_cast<double>(sum)}, {"currency", std::string("USD")}};
    bridge.LogEvent("Total_Ads_Revenue", parameters);
    bridge.LogEvent(ThresholdEventName(threshold), parameters);
    store.SetFloat(kKeyRevenueSum, 0);
}
