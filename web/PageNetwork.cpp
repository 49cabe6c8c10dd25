// PageNetwork.cpp: navigator.onLine, and reaching a host with an opaque request.
#include "web/PageNetwork.h"

#include <emscripten.h>

namespace {

// Answers the game's network questions from the browser. Resolve files its callback under a number
// and starts a request in JavaScript; the answer comes back with that number through the exported
// function and `lookups` to OnAnswer, which takes the callback out and posts it to the main-thread
// queue.
web::PageNameLookup* lookups = nullptr;  // the page's one look-up service, for the page's answers

// clang-format off
EM_JS(int, slidewood_online, (), { return navigator.onLine ? 1 : 0; });

// An opaque request ("no-cors") needs nothing of the host but an answer; its content stays unread.
EM_JS(void, slidewood_reach, (int id, const char* host), {
    const name = UTF8ToString(host);
    const answer = (resolved, error) => {
        const text = allocateUTF8(error);
        _slidewood_lookup_answer(id, resolved, text);
        _free(text);
    };
    let url = null;
    try {
        // A name with a port or path still parses, but its hostname then differs from the text
        // ("host:81" gives "host"), so it is refused below.
        url = new URL("https://" + name + "/");
    } catch (e) {
    }
    if (!url || url.hostname !== name.toLowerCase())
        return setTimeout(() => answer(0, "not a host name: " + name), 0);
    fetch(url.href, {method: "HEAD", mode: "no-cors", cache: "no-store", credentials: "omit",
                     signal: AbortSignal.timeout(5000)})
        .then(() => answer(1, ""), why => answer(0, name + " cannot be reached: " + why));
});
// clang-format on

}  // namespace

// The text is copied into OnAnswer's string argument, since the script frees it on return.
extern "C" EMSCRIPTEN_KEEPALIVE void slidewood_lookup_answer(int id, int resolved, const char* error) {
    if (lookups) lookups->OnAnswer(id, resolved != 0, error);
}

namespace web {

std::optional<int> PageNetwork::ApiLevel(std::string& failure) {
    failure = "not a phone";
    return std::nullopt;
}

std::optional<WifiStatus> PageNetwork::WifiState(std::string&) { return WifiStatus::WIFI_STATE_ENABLED; }

std::optional<bool> PageNetwork::IsActiveNetworkConnected(std::string&) { return slidewood_online() != 0; }

PageNameLookup::PageNameLookup(eng::MainThreadQueue& queue) : mainThread(queue) { lookups = this; }

// Clears the pointer only if it is still this object's, so a newer service keeps its answers.
PageNameLookup::~PageNameLookup() {
    if (lookups == this) lookups = nullptr;
}

void PageNameLookup::Resolve(const std::string& host, Done done) {
    const int id = nextId++;
    pending[id] = std::move(done);
    slidewood_reach(id, host.c_str());
}

// An unknown or repeated number is ignored, and erasing the entry first means a callback is posted
// once at most.
void PageNameLookup::OnAnswer(int id, bool isResolved, std::string error) {
    auto it = pending.find(id);
    if (it == pending.end()) return;
    Done done = std::move(it->second);
    pending.erase(it);
    mainThread.Post(life.Guard([done = std::move(done), answer = LookupAnswer{isResolved, std::move(error)}] {
        if (done) done(answer);
    }));
}

}  // namespace web
