// AnalyticsFile.cpp: writing analytics lines as they come, each one complete before the next.
#include "desktop/AnalyticsFile.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include <nlohmann/json.hpp>

#include "desktop/RegularFile.h"
#include "engine/Log.h"

namespace desktop {

using Json = nlohmann::ordered_json;

std::string AnalyticsFile::Now() const {
    if (clock) return clock();
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    long millis = long(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03ldZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
    return text;
}

void AnalyticsFile::LogEvent(const std::string& eventName) {
    Json line{{"time", Now()}, {"event", eventName}, {"userProperties", Json::object()}};
    for (const auto& [name, value] : properties) line["userProperties"][name] = value;
    Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void AnalyticsFile::SetUserProperty(const std::string& name, const std::string& value) {
    properties[name] = value;
    Json line{{"time", Now()}, {"userProperty", name}, {"value", value}};
    Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void AnalyticsFile::Append(const std::string& line) {
    std::string error;
    if (!AppendToRegularFile(path, line + '\n', error) && !warned) {
        warned = true;
        eng::Log::Warning("Analytics: cannot write " + path + " (" + error + ")");
    }
}

}  // namespace desktop
