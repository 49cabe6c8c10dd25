// AnalyticsFile.cpp: writing analytics lines as they come, each one complete before the next.
#include "desktop/AnalyticsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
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

AnalyticsFile::~AnalyticsFile() {
    if (fd >= 0) close(fd);
}

void AnalyticsFile::LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) {
    if (!isCollecting) return;
    Json line{
        {"time", Now()}, {"event", eventName}, {"parameters", Json::object()}, {"userProperties", Json::object()}};
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { line["parameters"][parameter.name] = value; }, parameter.value);
    for (const auto& [name, value] : properties) line["userProperties"][name] = value;
    Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void AnalyticsFile::SetUserProperty(const std::string& name, const std::string& value) {
    if (!isCollecting) return;
    properties[name] = value;
    Json line{{"time", Now()}, {"userProperty", name}, {"value", value}};
    Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void AnalyticsFile::SetUserId(const std::string& id) {
    if (!isCollecting) return;
    Json line{{"time", Now()}, {"userId", id}};
    Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

namespace {

// A kill can still stop a write between two pages of the file: the line it leaves unfinished (after the last
// line end) is cut off before anything is added, so that every line stays whole.
void DropUnfinishedLine(int fd) {
    const off_t size = lseek(fd, 0, SEEK_END);
    off_t end = size;
    char chunk[4096];
    while (end > 0) {
        const off_t from = end > off_t(sizeof chunk) ? end - off_t(sizeof chunk) : 0;
        const ssize_t got = pread(fd, chunk, std::size_t(end - from), from);
        if (got != end - from) return;  // unreadable: leave the file as it is
        const char* last = static_cast<const char*>(memrchr(chunk, '\n', std::size_t(got)));
        if (last) {
            end = from + (last - chunk) + 1;
            break;
        }
        end = from;
    }
    if (end != size && ftruncate(fd, end) != 0) eng::Log::Warning("Analytics: cannot mend an unfinished line");
}

}  // namespace

void AnalyticsFile::Append(const std::string& text) {
    std::string error;
    if (fd < 0) {
        fd = OpenRegularFile(path, O_RDWR | O_APPEND | O_CREAT, error);
        if (fd >= 0) DropUnfinishedLine(fd);
    }
    // One write per line, of the whole line and its end: the file then holds either all of it or none.
    const std::string line = text + '\n';
    const off_t before = fd >= 0 ? lseek(fd, 0, SEEK_END) : -1;
    std::size_t written = 0;
    while (fd >= 0 && written < line.size()) {
        const ssize_t n = write(fd, line.data() + written, line.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = std::string("cannot write: ") + strerror(n == 0 ? ENOSPC : errno);
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    if (written == line.size()) return;
    if (written > 0 && (before < 0 || ftruncate(fd, before) != 0)) error += "; a part of a line stays";
    if (!warned) {
        warned = true;
        eng::Log::Warning("Analytics: cannot write " + path + " (" + error + ")");
    }
}

}  // namespace desktop
