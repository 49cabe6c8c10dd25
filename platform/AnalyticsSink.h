// AnalyticsSink.h: where analytics events and user properties go, and the fake that records them.
#pragma once

#include <string>
#include <utility>
#include <vector>

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

class RecordingAnalytics : public AnalyticsSink {
public:
    std::vector<std::string> events;
    std::vector<std::pair<std::string, std::string>> properties;

    void LogEvent(const std::string& eventName) override { events.push_back(eventName); }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        properties.emplace_back(name, value);
    }
    // The value last set for a property, or "" when it was never set.
    std::string Property(const std::string& name) const {
        for (auto it = properties.rbegin(); it != properties.rend(); ++it)
            if (it->first == name) return it->second;
        return "";
    }
};
