// AnalyticsSink.h: the analytics service: named events with typed parameters and text user properties, sent
// and forgotten; and the fake that records them in order.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct AnalyticsParameter {
    using Value = std::variant<std::string, std::int64_t, double>;
    std::string name;
    Value value;

    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

class AnalyticsSink {
public:
    // The service's own event for an opening of the application.
    static constexpr const char* kAppOpenEvent = "app_open";

    virtual ~AnalyticsSink() = default;
    virtual void LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    // Who the events come from: this installation's identifier.
    virtual void SetUserId(const std::string& id) = 0;
    // Switched off, the service keeps nothing that is sent to it.
    virtual void SetCollectionEnabled(bool enabled) = 0;
};

class RecordingAnalytics : public AnalyticsSink {
public:
    enum class Kind { Event, UserProperty, UserId, Collection };
    // One call, in the order they came: an event with its parameters, a property with its value, the user's
    // identifier, or collection switched on ("1") or off ("0").
    struct Entry {
        Kind kind;
        std::string name;
        std::vector<AnalyticsParameter> parameters;
        std::string value;
    };
    std::vector<Entry> entries;

    void LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) override {
        entries.push_back({Kind::Event, eventName, parameters, ""});
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        entries.push_back({Kind::UserProperty, name, {}, value});
    }
    void SetUserId(const std::string& id) override { entries.push_back({Kind::UserId, "", {}, id}); }
    void SetCollectionEnabled(bool enabled) override {
        entries.push_back({Kind::Collection, "", {}, enabled ? "1" : "0"});
    }

    // The names of the events, in order.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const Entry& entry : entries)
            if (entry.kind == Kind::Event) names.push_back(entry.name);
        return names;
    }
    // The value last set for a property, or "" when it was never set.
    std::string Property(const std::string& name) const {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (it->kind == Kind::UserProperty && it->name == name) return it->value;
        return "";
    }
};
