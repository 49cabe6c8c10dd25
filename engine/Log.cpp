// Log.cpp: the log's sink and the capture used by tests.
#include "engine/Log.h"

#include <cstdio>

namespace eng {

namespace {
// Passes each written line to a single sink shared by the whole program. The sink is a
// function-local static, so it exists from its first use, even while other static objects are
// being built. A capture swaps itself in and keeps the sink it displaced for its destructor.
Log::Sink& CurrentSink() {
    static Log::Sink sink = Log::StandardErrorSink;
    return sink;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (auto& sink = CurrentSink()) sink(LogLine{level, std::string(text)});
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::StandardErrorSink(const LogLine& line) {
    if (line.level == LogLevel::Info) return;
    std::fprintf(stderr, "%s: %s\n", line.level == LogLevel::Error ? "error" : "warning", line.text.c_str());
}

LogCapture::LogCapture() {
    previous = Log::SetSink([this](const LogLine& line) { lines.push_back(line); });
}

// Puts the earlier sink back, so nested captures must end in reverse order of their creation.
LogCapture::~LogCapture() { Log::SetSink(std::move(previous)); }

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    for (const auto& line : lines)
        if (line.level == level && line.text.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& line : lines)
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace eng
