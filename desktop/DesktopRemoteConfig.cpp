// DesktopRemoteConfig.cpp: fetching, checking and activating the remote values on a computer.
#include "desktop/DesktopRemoteConfig.h"

#include <chrono>
#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/TextResource.h"

namespace desktop {

namespace {

// Reads a table of text values from a web address or the bundled resource and gives it out only
// once activated. Fetch brings both sources to Answer, which sorts out throttling and failures and
// stores good values in `fetched`; Activate copies them to `active`, the only table GetValue
// reads. Results go through the main thread's queue, so a caller must not expect them before its
// call returns.
constexpr long kDefaultThrottleSeconds = 60;

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

std::string UtcText(std::chrono::system_clock::time_point at) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace

DesktopRemoteConfig::DesktopRemoteConfig(WebRequests& w, eng::MainThreadQueue& q, std::string u)
    : web(w), mainThread(q), url(std::move(u)) {}

void DesktopRemoteConfig::CheckDependencies(std::function<void(DependencyStatus)> done) {
    // For an address only its beginning is checked, and no request is sent: an unreachable server
    // still counts as available here.
    const bool canRun = url.empty()
                            ? eng::LoadTextResource(kBundled).has_value()
                            : StartsWith(url, "http://") || StartsWith(url, "https://") || StartsWith(url, "file://");
    const DependencyStatus status = canRun ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
    // The posted call holds copies and not `this`, so it needs no guard.
    mainThread.Post([done = std::move(done), status] { done(status); });
}

void DesktopRemoteConfig::Fetch(std::function<void(FetchTaskEnd)> done) {
    // Each fetch starts afresh: an earlier throttle time is forgotten and does not hold the new
    // request back.
    lastStatus = LastFetchStatus::Pending;
    throttledUntil.clear();
    if (url.empty()) {
        WebResponse bundled;
        if (auto text = eng::LoadTextResource(kBundled)) {
            bundled.ok = true;
            bundled.body = std::string(*text);
        } else {
            bundled.error = "no bundled remote settings";
        }
        // An empty placeholder would match at every position, hence the test. The search goes on
        // behind the inserted address, so a placeholder inside the address is not replaced again:
        // 10 characters put in at 5 continue at 15.
        if (!ownMediaPlaceholder.empty())
            for (std::size_t at = 0; (at = bundled.body.find(ownMediaPlaceholder, at)) != std::string::npos;
                 at += ownMediaAddress.size())
                bundled.body.replace(at, ownMediaPlaceholder.size(), ownMediaAddress);
        mainThread.Post(life.Guard([this, bundled, done = std::move(done)] { Answer(bundled, done); }));
        return;
    }
    // The web client answers from its poll between frames, or at once for an address it refuses: the answer
    // waits for the next frame either way.
    web.Get(url, life.Guard([this, done = std::move(done)](const WebResponse& response) {
        // This inner call also uses `this`, at a later moment than the outer one, so it has a
        // guard of its own.
        mainThread.Post(life.Guard([this, response, done] { Answer(response, done); }));
    }),
            true);
}

void DesktopRemoteConfig::Answer(const WebResponse& response, const std::function<void(FetchTaskEnd)>& done) {
    // Tested before `ok`, so that throttling gets its own status and no warning. A wait of zero or
    // less becomes 60 seconds.
    if (response.status == 429) {
        const long wait = response.retryAfterSeconds > 0 ? response.retryAfterSeconds : kDefaultThrottleSeconds;
        throttledUntil = UtcText(std::chrono::system_clock::now() + std::chrono::seconds(wait));
        Finish(FetchTaskEnd::Faulted, LastFetchStatus::FailureThrottled, done);
        return;
    }
    std::map<std::string, std::string> values;
    std::string error = response.error;
    // The body is parsed only for a good response; otherwise `error` keeps the web client's
    // reason.
    if (!response.ok || !ParseValues(response.body, values, error)) {
        eng::Log::Warning("Remote settings from " + (url.empty() ? std::string("the bundled file") : url) +
                          " are not used: " + error);
        Finish(FetchTaskEnd::Faulted, LastFetchStatus::FailureError, done);
        return;
    }
    // The whole table is replaced, so keys absent from this answer disappear at the next Activate.
    // After a failed fetch the earlier table stays.
    fetched = std::move(values);
    Finish(FetchTaskEnd::Completed, LastFetchStatus::Success, done);
}

void DesktopRemoteConfig::Finish(FetchTaskEnd end, LastFetchStatus status,
                                 const std::function<void(FetchTaskEnd)>& done) {
    // Set before the callback, which may ask for LastStatus at once.
    lastStatus = status;
    if (done) done(end);
}

void DesktopRemoteConfig::Activate(std::function<void()> done) {
    mainThread.Post(life.Guard([this, done = std::move(done)] {
        // A copy, not a move: activating again without a new fetch gives the same values.
        active = fetched;
        if (done) done();
    }));
}

std::string DesktopRemoteConfig::GetValue(const std::string& key) const {
    auto it = active.find(key);
    // A missing key and an empty value look the same to the caller.
    return it == active.end() ? "" : it->second;
}

bool DesktopRemoteConfig::ParseValues(const std::string& text, std::map<std::string, std::string>& values,
                                      std::string& error) {
    // With exceptions turned off, bad JSON comes back as a discarded value, tested next.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "the answer is not a JSON object";
        return false;
    }
    std::map<std::string, std::string> read;  // scratch: nothing is taken unless all of it is
    for (const auto& [key, value] : root.items()) {
        if (value.is_null()) continue;
        // A text is stored without its quotes, while 5 becomes "5" and a list [1, 2] becomes
        // "[1,2]". Invalid UTF-8 inside such a list or object is replaced, where the default
        // handler would throw.
        read[key] = value.is_string() ? value.get<std::string>()
                                      : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    values = std::move(read);
    return true;
}

}  // namespace desktop
