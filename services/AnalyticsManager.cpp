// AnalyticsManager.cpp: advertisement events by their names, typed parameters, and a debug line per call.
#include "services/AnalyticsManager.h"

#include <sstream>

#include "engine/Log.h"

namespace {

// Turns the game's analytics calls into events for the sink. The constructor fills AdsKey from
// this table, and LogAdsEvent looks its event name up there, while the LogGameEvent overloads take
// the name from the caller. Events leave through Send, which drops them when Service() gives no
// sink; the debug lines are written either way. A new advertisement event needs an entry here, or
// LogAdsEvent logs it as unknown and sends nothing.
std::map<AdsEvent, std::string> AdsEventNames() {
    return {{AdsEvent::RewardLoad, "ads_reward_load"},
            {AdsEvent::RewardClick, "ads_reward_click"},
            {AdsEvent::RewardShow, "ads_reward_show"},
            {AdsEvent::RewardFail, "ads_reward_fail"},
            {AdsEvent::RewardComplete, "ads_reward_complete"},
            {AdsEvent::InterFail, "ad_inter_fail"},
            {AdsEvent::InterImpression, "ad_inter_impression"},
            {AdsEvent::InterLoad, "ad_inter_load"},
            {AdsEvent::InterShow, "ad_inter_show"},
            {AdsEvent::InterClick, "ad_inter_click"},
            {AdsEvent::InterAdmobFail, "ad_admob_inter_fail"},
            {AdsEvent::InterAdmobLoad, "ad_admob_inter_load"},
            {AdsEvent::InterAdmobShow, "ad_admob_inter_show"},
            {AdsEvent::InterAdmobClick, "ad_admob_inter_click"},
            {AdsEvent::AoaLoad, "ad_aoa_load"},
            {AdsEvent::AoaFail, "ad_aoa_fail"},
            {AdsEvent::AoaShow, "ad_aoa_show"}};
}

std::string ValueText(const AnalyticsParameter::Value& value) {
    std::ostringstream text;
    std::visit([&](const auto& v) { text << v; }, value);
    return text.str();
}

}  // namespace

AnalyticsManager::AnalyticsManager() : AdsKey(AdsEventNames()) {}

void AnalyticsManager::Send(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) const {
    // Service() is asked anew for each event, so setting isServiceAbsent takes effect from the
    // next one.
    if (AnalyticsSink* sink = Service()) sink->LogEvent(eventName, parameters);
}

void AnalyticsManager::LogAdsEvent(AdsEvent eventType, const std::optional<std::string>& placement,
                                   const std::string& errorMsg) {
    auto name = AdsKey.find(eventType);
    if (name == AdsKey.end()) {
        eng::Log::Info("gg No such event type " + Name(eventType));
        return;
    }
    std::vector<AnalyticsParameter> parameters;
    // An empty placement differs from none: with "" and the message "error_code_3" the event
    // carries just "errormsg", with nullopt it carries nothing.
    if (placement) {
        if (!placement->empty()) parameters.push_back({"placement", *placement});
        if (!errorMsg.empty()) parameters.push_back({"errormsg", errorMsg});
    }
    eng::Log::Info("Analytics ads event " + name->second);
    Send(name->second, parameters);
}

void AnalyticsManager::SetUserProperty(const std::string& name, const std::string& value) {
    eng::Log::Info(name + ": " + value);
    if (AnalyticsSink* sink = Service()) sink->SetUserProperty(name, value);
}

void AnalyticsManager::LogGameEvent(const std::string& eventName) {
    Send(eventName, {});
    eng::Log::Info(eventName);
}

void AnalyticsManager::LogGameEvent(const std::string& eventName, const std::string& paramName,
                                    const std::string& paramValue) {
    eng::Log::Info(eventName + " " + paramName + ": " + paramValue);
    Send(eventName, {{paramName, paramValue}});
}

void AnalyticsManager::LogGameEvent(const std::string& eventName, const AnalyticsValues& parameters) {
    std::vector<AnalyticsParameter> typed;
    for (const auto& [key, value] : parameters) {
        // Converted before it is logged, so the line shows the value as the sink receives it.
        typed.push_back(ParseParameter(key, value));
        eng::Log::Info(eventName + " " + key + ": " + ValueText(typed.back().value));
    }
    Send(eventName, typed);
}

// Picks the result by the type the variant holds: an int32 7 becomes the int64 7, a float 0.5 the
// double 0.5. The branches are `if constexpr` because the numeric casts would not compile for a
// string.
AnalyticsParameter AnalyticsManager::ParseParameter(const std::string& key, const AnalyticsValue& value) {
    return std::visit(
        [&](const auto& v) -> AnalyticsParameter {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>)
                return {key, v};
            else if constexpr (std::is_integral_v<T>)
                return {key, static_cast<std::int64_t>(v)};
            else
                return {key, static_cast<double>(v)};
        },
        value);
}
