// PageWeb.h: web requests from a browser page, through the browser's fetch: http and https, and the game's own
// files of the page's file system where a file address is let through; the answer handed to the game between
// frames.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "engine/LifeToken.h"
#include "engine/MainThreadQueue.h"
#include "platform/WebRequests.h"

namespace web {

// As the desktop's client: a body longer than maxBytes is cut off as a failure, a status outside 200 to 299 is
// no answer, and every request has a total time-out. The browser follows redirects itself, only to http and
// https, and asks another site only as far as that site allows pages of ours to read it.
class PageWeb : public WebRequests {
public:
    explicit PageWeb(eng::MainThreadQueue& mainThread);
    ~PageWeb() override;
    PageWeb(const PageWeb&) = delete;
    PageWeb& operator=(const PageWeb&) = delete;

    int Get(const std::string& url, Done done, bool allowFiles = false) override;
    void Cancel(int id) override;

    // The page's word on request `id`; takes the body (from the page's malloc) and frees it.
    void OnAnswer(int id, long status, unsigned char* body, std::size_t size, bool tooLong, std::string error,
                  long retryAfterSeconds);

    long totalTimeoutSeconds = 20;
    std::size_t maxBytes = 32u << 20;

private:
    // A file address read from the page's own file system (never the player's computer).
    int ReadFile(const std::string& url, Done done);
    // Hands `response` to request `id` between frames, unless it was cancelled before then.
    void Answer(int id, WebResponse response);

    eng::MainThreadQueue& mainThread;
    std::map<int, Done> pending;
    int nextId = 1;
    eng::LifeToken life;
};

}  // namespace web
