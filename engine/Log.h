// Log.h: the diagnostic log; normal, warning and error lines go to one replaceable sink.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Replaces the sink and returns the previous one; an empty sink drops every line.
    static Sink SetSink(Sink sink);
    // The default sink: errors and warnings to standard error, normal lines dropped.
    static void StandardErrorSink(const LogLine& line);
};

// Records every line written while it lives (tests read them), and passes nothing on.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines; }
    bool Contains(std::string_view text, LogLevel level) const;
    bool Contains(std::string_view text) const;
    void Clear() { lines.clear(); }

private:
    std::vector<LogLine> lines;
    Log::Sink previous;
};

}  // namespace eng
