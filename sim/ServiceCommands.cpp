// ServiceCommands.cpp: steering the fakes of the remote settings, the network and the clock, and reading what the
// services did.
#include "sim/ServiceCommands.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "platform/DeviceNetwork.h"
#include "services/BridgeController.h"
#include "services/ConnectInternetManager.h"
#include "services/RemoteConfig.h"
#include "sim/Session.h"
#include "sound_clock/DateTime.h"
#include "sound_clock/MyTime.h"

namespace {

constexpr const char* kNotLoaded = "the game scene is not loaded (use load game first)";
constexpr const char* kDateFormat = "dd/MM/yyyy HH:mm:ss";
// Ten years of 366 days, 316224000 seconds, bounds a clock step in either direction.
constexpr std::int64_t kTenYears = std::int64_t{10} * 366 * 86400;

// The word among `words` that the argument is, as its index; nothing, with `error` set, for another word.
std::optional<std::size_t> Pick(const std::string& arg, const std::vector<const char*>& words, std::string& error) {
    for (std::size_t i = 0; i < words.size(); ++i)
        if (arg == words[i]) return i;
    // Lists the allowed words as the usage does, for example: expected ok|fail, got "maybe".
    error = "expected ";
    for (std::size_t i = 0; i < words.size(); ++i) error += (i ? "|" : "") + std::string(words[i]);
    error += ", got \"" + arg + "\"";
    return std::nullopt;
}

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c == '\n' ? 'n' : c;
    }
    return quoted + "\"";
}

// Texts quoted, whole numbers as they are, doubles always with a point or an exponent.
std::string ParameterText(const AnalyticsParameter::Value& value) {
    // The variant is tried as text, then as a whole number, so what is left for std::get has to be
    // a double.
    if (auto* text = std::get_if<std::string>(&value)) return Quoted(*text);
    if (auto* whole = std::get_if<std::int64_t>(&value)) return std::to_string(*whole);
    char digits[32];
    const double number = std::get<double>(value);
    // to_chars writes the shortest digits that read back as the same double and adds no
    // terminator, so the string is built from the range it filled. The longest such form has 24
    // characters and fits the buffer.
    std::string shown(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
    // Keeps a double apart from a whole number: 3.0 is written as "3" and becomes "3.0", while 0.5
    // and 1e+22 stay as they are. Infinity and NaN are left alone, as ".0" would make no sense
    // after them.
    if (std::isfinite(number) && shown.find_first_of(".e") == std::string::npos) shown += ".0";
    return shown;
}

std::string EntryLine(const RecordingAnalytics::Entry& entry) {
    using Kind = RecordingAnalytics::Kind;
    switch (entry.kind) {
        case Kind::Event: {
            std::string line = "event " + entry.name;
            // Parameters follow the name as name=value in their recorded order, so an event with
            // level 3 ends in "level=3".
            for (const AnalyticsParameter& p : entry.parameters) line += " " + p.name + "=" + ParameterText(p.value);
            return line;
        }
        case Kind::UserProperty:
            return "property " + entry.name + " " + entry.value;
        case Kind::UserId:
            return "user-id " + entry.value;
        case Kind::Collection:
            return std::string("collection ") + (entry.value == "1" ? "on" : "off");
    }
    return "";
}

bool Remote(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (args.empty()) {
        error = "expected a key and its text";
        return false;
    }
    // The script splits on blanks, so the words are joined again with single ones; a run of blanks
    // in the script therefore becomes one.
    std::string text;
    for (std::size_t i = 1; i < args.size(); ++i) text += (i > 1 ? " " : "") + args[i];
    // The prefix is added here, so a script names the key without it: "remote foo 1" sets
    // android_foo.
    session.remoteConfig.values["android_" + args[0]] = text;
    return true;
}

// Sets how a fetch ends; it does not start one.
bool RemoteFetch(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 1, error)) return false;
    auto word = Pick(args[0], {"ok", "cancel", "fault", "throttle", "pending"}, error);
    if (!word) return false;
    struct Outcome {
        FetchTaskEnd end;
        LastFetchStatus status;
    };
    // Indexed by the word's place in the Pick list above, so the two must keep the same order:
    // "throttle" is index 3, a faulted task with the status FailureThrottled.
    static constexpr Outcome outcomes[] = {
        {FetchTaskEnd::Completed, LastFetchStatus::Success},
        {FetchTaskEnd::Cancelled, LastFetchStatus::FailureError},
        {FetchTaskEnd::Faulted, LastFetchStatus::FailureError},
        {FetchTaskEnd::Faulted, LastFetchStatus::FailureThrottled},
        {FetchTaskEnd::Completed, LastFetchStatus::Pending},
    };
    session.remoteConfig.taskEnd = outcomes[*word].end;
    session.remoteConfig.status = outcomes[*word].status;
    // An hour after the device's time, as a service would name the end of its throttling.
    const DateTime until = DateTime::FromCivil(session.clock.LocalNow()).AddSeconds(3600);
    // Set for every outcome, not just for throttle, and fixed as text now: moving the clock
    // afterwards does not move this time.
    session.remoteConfig.throttledUntil = FormatDateTime(until, kDateFormat);
    return true;
}

bool RemoteCheck(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 1, error)) return false;
    auto word = Pick(args[0], {"ok", "fail"}, error);
    // On a wrong word the setting stays as it was, and Pick has already filled in the error.
    if (word)
        session.remoteConfig.dependencies =
            *word == 0 ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
    return word.has_value();
}

bool Net(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 1, error)) return false;
    auto word = Pick(args[0], {"online", "offline"}, error);
    if (word) session.lookup.isOnline = *word == 0;
    return word.has_value();
}

bool Wifi(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 1, error)) return false;
    auto word = Pick(args[0], {"disabling", "disabled", "enabling", "enabled", "unknown", "fails"}, error);
    if (!word) return false;
    std::optional<WifiStatus>& wifi = session.network.wifi;
    // The first five words are cast to WifiStatus by their place, so their order has to follow its
    // values. "fails", index 5, leaves the optional empty, which stands for no status at all.
    wifi = *word == 5 ? std::nullopt : std::optional<WifiStatus>(static_cast<WifiStatus>(*word));
    return true;
}

bool ClockSet(Session& session, const std::vector<std::string>& args, std::string& error) {
    std::optional<DateTime> time;
    // The date and the time arrive as two words, because the script splits on blanks; they are
    // joined with one blank to fit the format. Any other count of words leaves the time empty and
    // ends in the same error.
    if (args.size() == 2) time = ParseDateTime(args[0] + " " + args[1], kDateFormat);
    if (!time) {
        error = "expected a date and time as DD/MM/YYYY HH:MM:SS";
        return false;
    }
    session.clock.Set(time->Civil());
    return true;
}

bool ClockAdvance(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 1, error)) return false;
    // Negative seconds are accepted and turn the clock back.
    auto seconds = Session::ParseInt(args[0], -kTenYears, kTenYears, error);
    if (seconds) session.clock.Advance(double(*seconds));
    return seconds.has_value();
}

bool PrintProperty(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 1, error)) return false;
    BridgeController* bridge = BridgeController::instance;
    if (!bridge) {
        error = kNotLoaded;
        return false;
    }
    // Names are compared exactly, and the first property that matches gives the answer.
    for (const StoredPropertyBase* property : bridge->StoredProperties()) {
        if (args[0] != property->Name()) continue;
        session.Answer(property->Text());
        return true;
    }
    error = "no stored property \"" + args[0] + "\"";
    return false;
}

bool PrintAnalytics(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 0, error)) return false;
    const auto& entries = session.analytics.entries;
    // The session remembers how many entries were printed, so a print shows only the new ones:
    // after 5 of 8, it shows indexes 5 to 7. The min keeps the start within the list if it has
    // become shorter than that count.
    for (std::size_t i = std::min(session.analyticsPrinted, entries.size()); i < entries.size(); ++i)
        session.Answer(EntryLine(entries[i]));
    session.analyticsPrinted = entries.size();
    return true;
}

bool PrintOnline(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 0, error)) return false;
    ConnectInternetManager* checker = ConnectInternetManager::instance;
    if (!checker) {
        error = kNotLoaded;
        return false;
    }
    // Tells what the game's checker believes, which can differ from what the net command has set
    // until the checker looks again.
    session.Answer(std::string("online ") + (checker->isOnline ? "1" : "0") + " checking " +
                   (checker->IsChecking() ? "1" : "0"));
    return true;
}

bool PrintClock(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 0, error)) return false;
    MyTime* clock = MyTime::instance;
    if (!clock) {
        error = kNotLoaded;
        return false;
    }
    // Reads the time from the game's MyTime, not from the session's clock that the clock commands
    // set, so a script can compare the two.
    session.Answer("clock " + clock->GetCurrentTimeStr(false) + " started " + (clock->isDoneStart ? "1" : "0") +
                   " newday " + (clock->isFirstLoginNewDay ? "1" : "0"));
    return true;
}

}  // namespace

void AddServiceCommands(CommandRegistry& registry) {
    // The second text is the usage that RunScript adds in brackets after a handler's error, so it
    // has to keep up with the words the handler accepts.
    registry.Add({"remote", "remote KEY TEXT", Remote});
    registry.Add({"remote fetch", "remote fetch ok|cancel|fault|throttle|pending", RemoteFetch});
    registry.Add({"remote check", "remote check ok|fail", RemoteCheck});
    registry.Add({"net", "net online|offline", Net});
    registry.Add({"wifi", "wifi disabling|disabled|enabling|enabled|unknown|fails", Wifi});
    registry.Add({"clock set", "clock set DD/MM/YYYY HH:MM:SS", ClockSet});
    registry.Add({"clock advance", "clock advance SECONDS", ClockAdvance});
    registry.Add({"print property", "print property NAME", PrintProperty});
    registry.Add({"print analytics", "print analytics", PrintAnalytics});
    registry.Add({"print online", "print online", PrintOnline});
    registry.Add({"print clock", "print clock", PrintClock});
}
