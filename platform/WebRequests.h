// WebRequests.h: fetching a web address for its text or bytes, answered on the main thread between frames.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

struct WebResponse {
    bool ok = false;             // the whole body arrived with a status of 200 to 299
    long status = 0;             // the HTTP status, 0 when none came
    std::string body;            // what arrived, even for a failure
    std::string error;           // why it failed
    long retryAfterSeconds = 0;  // how long the server asked the client to wait before asking again, 0 for no word
};

class WebRequests {
public:
    using Done = std::function<void(const WebResponse&)>;

    virtual ~WebRequests() = default;
    // Starts a request; `done` runs on the main thread once it has ended (at once, within this call, for an
    // address refused outright). `allowFiles` lets a file address through, for the game's own bundled files.
    // Answers the request's number, or 0 when refused.
    virtual int Get(const std::string& url, Done done, bool allowFiles = false) = 0;
    // The same, cut off as a failure past `maxBytes` of answer or `totalSeconds` of transfer (each at most the
    // client's own bounds); a client without bounds of its own per request keeps its usual ones.
    virtual int GetBounded(const std::string& url, Done done, bool allowFiles, std::size_t maxBytes,
                           long totalSeconds) {
        (void)maxBytes, (void)totalSeconds;
        return Get(url, std::move(done), allowFiles);
    }
    // Drops a request: its `done` never runs.
    virtual void Cancel(int id) = 0;
};
