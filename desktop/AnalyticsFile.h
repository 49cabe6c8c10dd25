// AnalyticsFile.h: analytics on the desktop: each event, user property and user identifier as one JSON line
// appended to a file in the data folder, for a player or a check to read.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/AnalyticsSink.h"

namespace desktop {

// An event line: {"time":"2026-01-02T03:04:05.678Z","event":NAME,"parameters":{...},"userProperties":{...}} with
// its parameters in order (texts as strings, numbers as numbers) and the user properties as they stand; a
// property line: {"time":...,"userProperty":NAME,"value":VALUE}; the user's identifier: {"time":...,"userId":ID}.
// Each line reaches the file in one write as it happens; should a kill stop that write part-way, the unfinished
// line is dropped when the file is next opened, before anything is added, and a line that does not fit (a full
// disk) is taken back at once, so that every line stays whole. With collection off nothing is written. A file that
// cannot be written, or is not a regular file (a named pipe in its place would hold the game up), loses the lines
// (with one warning), never the game.
class AnalyticsFile : public AnalyticsSink {
public:
    explicit AnalyticsFile(std::string path) : path(std::move(path)) {}
    ~AnalyticsFile() override;
    AnalyticsFile(const AnalyticsFile&) = delete;
    AnalyticsFile& operator=(const AnalyticsFile&) = delete;

    // The wall-clock time written on each line; the system clock unless a test fixes it.
    std::function<std::string()> clock;

    void LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& id) override;
    void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }

    static std::string FileName() { return "analytics.jsonl"; }

private:
    void Append(const std::string& line);
    std::string Now() const;

    std::string path;
    int fd = -1;
    std::map<std::string, std::string> properties;
    bool isCollecting = true;
    bool warned = false;
};

}  // namespace desktop
