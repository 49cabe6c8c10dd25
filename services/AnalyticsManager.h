// AnalyticsManager.h: the thin facade over the analytics service: it names the advertisement events, types the
// parameters and writes a debug line per call.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/AnalyticsSink.h"
#include "services/AnalyticsVocabulary.h"

// A parameter value as the game hands it over; the facade turns it into one of the service's types.
using AnalyticsValue = std::variant<std::string, std::int32_t, std::int64_t, float, double>;
using AnalyticsValues = std::vector<std::pair<std::string, AnalyticsValue>>;

class AnalyticsManager {
public:
    AnalyticsManager();

    // The service, given by the host; without one (or once it is found absent) events go nowhere.
    AnalyticsSink* service = nullptr;
    // Set when the services cannot run: analytics is then absent for the rest of the run.
    bool isServiceAbsent = false;
    AnalyticsSink* Service() const { return isServiceAbsent ? nullptr : service; }

    // The event name of each advertisement event.
    const std::map<AdsEvent, std::string> AdsKey;

    // With a placement, a non-empty one becomes the parameter "placement" and a non-empty errorMsg "errormsg";
    // with none, the event carries no parameter at all.
    void LogAdsEvent(AdsEvent eventType, const std::optional<std::string>& placement, const std::string& errorMsg = "");
    void SetUserProperty(const std::string& name, const std::string& value);
    void LogGameEvent(const std::string& eventName);
    void LogGameEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue);
    // The parameters in the order given.
    void LogGameEvent(const std::string& eventName, const AnalyticsValues& parameters);

    // Text stays text, whole numbers become integers and floating-point numbers doubles.
    static AnalyticsParameter ParseParameter(const std::string& key, const AnalyticsValue& value);

private:
    void Send(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) const;
};
