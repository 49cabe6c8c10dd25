// WebClient.h: web requests for text and bytes through curl, in the background of the frame loop, their
// answers delivered on the main thread between frames.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/WebRequests.h"

typedef void CURLM;
typedef void CURL;

namespace desktop {

// Only http and https addresses are fetched, and file ones where a caller asks for them (the
// game's bundled settings); redirects are followed a few times and only to http or https; a body
// longer than maxBytes is cut off as a failure; every request has a connect and a total time-out.
// Nothing blocks the frame: transfers advance in Poll.
class WebClient : public WebRequests {
public:
    WebClient();
    ~WebClient() override;
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // `done` runs from a later Poll (at once, within this call, for an address refused outright).
    int Get(const std::string& url, Done done, bool allowFiles = false) override;
    // Each bound is at most the client's own (0: the client's).
    int GetBounded(const std::string& url, Done done, bool allowFiles, std::size_t maxBytes,
                   long totalSeconds) override;
    void Cancel(int id) override;
    // Moves the transfers on without waiting and runs the answers of those that have ended.
    void Poll();
    int Pending() const { return static_cast<int>(requests.size()); }

    long connectTimeoutSeconds = 5;
    long totalTimeoutSeconds = 20;
    std::size_t maxBytes = 32u << 20;
    long maxRedirects = 5;

private:
    struct Request {
        CURL* handle = nullptr;
        Done done;
        WebResponse response;
        bool tooLong = false;
        std::size_t maxBytes = 0;
        char errorText[256] = {};
    };
    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* request);
    void Finish(int id, int code);

    CURLM* multi = nullptr;
    std::map<int, Request> requests;
    int nextId = 1;
};

}  // namespace desktop
