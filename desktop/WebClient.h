// WebClient.h: web requests for text and bytes through curl, in the background of the frame loop, their
// answers delivered on the main thread between frames.
#pragma once

#include <functional>
#include <map>
#include <string>

typedef void CURLM;
typedef void CURL;

namespace desktop {

struct WebResponse {
    bool ok = false;   // the whole body arrived with a status of 200 to 299
    long status = 0;   // the HTTP status, 0 when none came
    std::string body;  // what arrived, even for a failure
    std::string error; // why it failed
};

// Only http and https addresses are fetched, and file ones where a caller asks for them (the
// game's bundled settings); redirects are followed a few times and only to http or https; a body
// longer than maxBytes is cut off as a failure; every request has a connect and a total time-out.
// Nothing blocks the frame: transfers advance in Poll.
class WebClient {
public:
    using Done = std::function<void(const WebResponse&)>;

    WebClient();
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Starts a request; `done` runs from a later Poll (at once, within this call, for an address
    // refused outright). Answers the request's number, or 0 when refused.
    int Get(const std::string& url, Done done, bool allowFiles = false);
    // Drops a request: its `done` never runs.
    void Cancel(int id);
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
