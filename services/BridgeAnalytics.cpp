// BridgeAnalytics.cpp: the bridge's analytics operations: events, user properties and the level-progress events
// that tell a first start or win of a level from later ones across runs.
#include <string>

#include "engine/KeyValueStore.h"
#include "engine/World.h"
#include "services/BridgeController.h"

namespace {

// The level number after zeros that fill it to `width` digits: one zero fewer for each power of ten it reaches
// (with width 3, 7 gives "007", 42 "042", 123 "123").
std::string Padded(int level, int width) {
    // Each round allows one more digit and one zero fewer. With width 4, level 150 passes the
    // limits 9 and 99 and stops at 999 with one zero left: "0150".
    for (int limit = 9, zeros = width - 1; zeros > 0; limit = limit * 10 + 9, --zeros)
        if (level <= limit) return std::string(zeros, '0') + std::to_string(level);
    // Reached when the number fills the width or exceeds it; 1000 with width 3 stays "1000", never
    // cut.
    return std::to_string(level);
}

// Whether this is the first time for the level under the persistent marker (then set), across runs.
bool IsFirstTime(eng::KeyValueStore& store, const std::string& marker) {
    // A marker never written reads as the default 0, which is what makes the first call true.
    if (store.GetInt(marker, 0) != 0) return false;
    store.SetInt(marker, 1);
    return true;
}

}  // namespace

// The LogEvent overloads pass straight to the analytics facade, which writes the debug line and
// finds the sink, so the level events below need no check for a missing service.
void BridgeController::LogEvent(const std::string& eventName) { analytics.LogGameEvent(eventName); }

void BridgeController::LogEvent(const std::string& eventName, const std::string& paramName,
                                const std::string& paramValue) {
    analytics.LogGameEvent(eventName, paramName, paramValue);
}

void BridgeController::LogEvent(const std::string& eventName, const AnalyticsValues& parameters) {
    analytics.LogGameEvent(eventName, parameters);
}

void BridgeController::LogAdsEvent(AdsEvent eventType, const std::optional<std::string>& placement,
                                   const std::string& errorMsg) {
    // The placement stays optional all the way: the facade treats an empty one and none
    // differently.
    analytics.LogAdsEvent(eventType, placement, errorMsg);
}

void BridgeController::SetUserProperty(const std::string& name, const std::string& value) {
    analytics.SetUserProperty(name, value);
}

// These setters fix the property name and leave the value to the caller as ready-made text; the
// version alone comes from the build.
void BridgeController::SetPropertyRetendDay(const std::string& value) { SetUserProperty("retent_type", value); }
void BridgeController::SetPropertyDayPlayed(const std::string& value) { SetUserProperty("days_playing", value); }
void BridgeController::SetPropertyPayPlayed(const std::string& value) { SetUserProperty("paying_type", value); }
void BridgeController::SetPropertyLevel(const std::string& value) { SetUserProperty("level_reach", value); }
void BridgeController::SetPropertyAppVersion() { SetUserProperty("app_version", SLIDEWOOD_VERSION); }
void BridgeController::SetPropertyCoinSpend(const std::string& value) { SetUserProperty("total_spent", value); }
void BridgeController::SetPropertyCoinEarn(const std::string& value) { SetUserProperty("total_earn", value); }

// Sends two events per start: "start_level" with the number as a parameter, and one with the
// number in its name. Level 7 gives "level_start_007" the first time and "level_retry_007" from
// then on, also after a restart of the game.
void BridgeController::LogLevelStartWithParameter(int level) {
    LogEvent("start_level", {{"level", level}});
    // The question also sets the marker, so it must be asked once per start; a second call would
    // turn a first start into a retry.
    const bool isFirst = IsFirstTime(GetWorld().store, "playlevel_" + std::to_string(level));
    LogEvent((isFirst ? "level_start_" : "level_retry_") + Padded(level, 3));
}

// Works as for levels, but with a marker prefix of its own, so map 7 and level 7 do not count as
// each other's first start. The names have four digits: "map_start_0007".
void BridgeController::LogLevelStartWithParameterGame2(int level) {
    LogEvent("start_map", {{"map", level}});
    const bool isFirst = IsFirstTime(GetWorld().store, "playmap_" + std::to_string(level));
    LogEvent((isFirst ? "map_start_" : "map_retry_") + Padded(level, 4));
}

// "win_level" goes out on every win, "level_complete_007" on the first win of level 7 alone. Its
// marker is separate from the start's, so starting a level does not use up its first win.
void BridgeController::LogLevelCompleteWithParameter(int level) {
    LogEvent("win_level", {{"level", level}});
    if (IsFirstTime(GetWorld().store, "winlevel_" + std::to_string(level)))
        LogEvent("level_complete_" + Padded(level, 3));
}

void BridgeController::LogLevelFailWithParameter(int level) { LogEvent("lose_level", {{"level", level}}); }

// The amount stays a 64-bit integer up to the sink, so large sums lose no digits.
void BridgeController::LogSpendCurrency(const std::string& typeCurrency, std::int64_t amountSpend,
                                        const std::string& itemName) {
    LogEvent("spend_virtual_currency",
             {{"virtual_currency_name", typeCurrency}, {"value", amountSpend}, {"item_name", itemName}});
}

void BridgeController::LogEarnCurrency(const std::string& typeCurrency, std::int64_t amountEarn,
                                       const std::string& source) {
    LogEvent("earn_virtual_currency",
             {{"virtual_currency_name", typeCurrency}, {"value", amountEarn}, {"source", source}});
}
