// AnalyticsFile.h: analytics on the desktop: each event and user property as one JSON line appended to a file in
// the data folder, for a player or a check to read.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/AnalyticsSink.h"

namespace desktop {

// An event line: {"time":"2026-01-02T03:04:05.678Z","event":NAME,"userProperties":{...}} with the user
// properties as they stand; a property line: {"time":...,"userProperty":NAME,"value":VALUE}. A file that cannot
// be written (or is not a regular file: a named pipe would hold the game up) loses the lines, with one warning,
// never the game; a line is written whole or not at all.
class AnalyticsFile : public AnalyticsSink {
public:
    explicit AnalyticsFile(std::string path) : path(std::move(path)) {}

    // The wall-clock time written on each line; the system clock unless a test fixes it.
    std::function<std::string()> clock;

    void LogEvent(const std::string& eventName) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    static std::string FileName() { return "analytics.jsonl"; }

private:
    void Append(const std::string& line);
    std::string Now() const;

    std::string path;
    std::map<std::string, std::string> properties;
    bool warned = false;
};

}  // namespace desktop
