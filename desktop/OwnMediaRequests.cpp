// OwnMediaRequests.cpp: making the game's own media on the worker, and holding their fetches until then.
#include "desktop/OwnMediaRequests.h"

#include <filesystem>

#define SDL_DISABLE_IMMINTRIN_H
#include <SDL.h>

#include "engine/Log.h"

namespace desktop {

// Holds fetches of the game's own media until the file has been made, and hands the others
// straight to the web client. A file is made either by the caller, between Expect and Made, or by
// a worker job that the first fetch starts. Both ways end in Release, which lets the held fetches
// go whatever the outcome. A name in `making` promises such an end, so later fetches queue without
// starting a second job. The state has no lock and belongs to the main thread.
OwnMediaRequests::OwnMediaRequests(WebRequests& web, std::string folder, std::string address, Make make,
                                   std::function<bool(const std::string& name)> isMadeWhenFetched,
                                   eng::MainThreadQueue& mainThread)
    : web(web),
      folder(std::move(folder)),
      address(std::move(address)),
      make(std::move(make)),
      isMadeWhenFetched(std::move(isMadeWhenFetched)),
      mainThread(mainThread),
      state(std::make_shared<State>(web)),
      worker(SDL_TLSCleanup) {}  // SDL keeps a thread's error text in memory of its own

// A `make` call under way finishes before `make` itself is destroyed, as the worker is joined
// first.
OwnMediaRequests::~OwnMediaRequests() = default;

int OwnMediaRequests::Get(const std::string& url, Done done, bool allowFiles) {
    return GetBounded(url, std::move(done), allowFiles, 0, 0);
}

bool OwnMediaRequests::IsThere(const std::string& name) const {
    std::error_code code;
    return std::filesystem::exists(std::filesystem::path(folder) / name, code);
}

// Call it before the first fetch of the name, which would otherwise not wait for the caller.
// Fetches are held with no time limit, so each name expected needs its Made.
void OwnMediaRequests::Expect(const std::string& name) { state->making.insert(name); }

// Needed after a failed attempt too, since nothing else releases what Expect holds back.
void OwnMediaRequests::Made(const std::string& name) { Release(state, name); }

void OwnMediaRequests::Release(const std::shared_ptr<State>& state, const std::string& name) {
    // Passed on whether made or not: a file that is not there fails as any missing file does.
    state->making.erase(name);
    // The name has left `making` by now, and the list leaves `waiting` before the loop. A callback
    // that fetches the file again is thus judged afresh, not queued for a release already past.
    auto requests = std::move(state->waiting[name]);
    state->waiting.erase(name);
    for (Waiting& request : requests) PassOn(state, std::move(request));
}

void OwnMediaRequests::StartMaking(const std::string& name) {
    // Marked before the job is posted, so that a fetch arriving while it runs joins the queue.
    state->making.insert(name);
    worker.Post([this, name, weak = std::weak_ptr<State>(state)] {
        std::string error;
        // Runs on the worker's thread, so `make` must be fit to be called away from the main one.
        const bool isMade = make(name, error);
        mainThread.Post([weak, name, isMade, error] {
            const std::shared_ptr<State> alive = weak.lock();
            if (!alive) return;
            if (!isMade) eng::Log::Warning("Promotion media: " + name + ": " + error);
            Release(alive, name);
        });
    });
}

int OwnMediaRequests::GetBounded(const std::string& url, Done done, bool allowFiles, std::size_t maxBytes,
                                 long totalSeconds) {
    const std::string name = allowFiles && url.size() > address.size() && url.compare(0, address.size(), address) == 0
                                 ? url.substr(address.size())
                                 : std::string();
    const bool isMaking = !name.empty() && state->making.count(name);
    // A name being made waits even if its file exists, as that may be half written. For the rest
    // the disk is asked last, and only about names made when fetched.
    if (!isMaking && (name.empty() || !isMadeWhenFetched || !isMadeWhenFetched(name) || IsThere(name))) {
        if (maxBytes == 0 && totalSeconds == 0) return web.Get(url, std::move(done), allowFiles);
        return web.GetBounded(url, std::move(done), allowFiles, maxBytes, totalSeconds);
    }
    const int id = state->nextId--;
    state->waiting[name].push_back({id, url, std::move(done), allowFiles, maxBytes, totalSeconds});
    if (!isMaking) StartMaking(name);
    return id;
}

void OwnMediaRequests::PassOn(const std::shared_ptr<State>& state, Waiting request) {
    const int id = request.id;
    state->passedOn[id] = 0;  // answered at once, it is gone again before the web client's number comes back
    Done done = [weak = std::weak_ptr<State>(state), id, done = std::move(request.done)](const WebResponse& response) {
        // The entry goes before the caller's `done` runs, so a Cancel from inside it finds nothing
        // to cancel.
        if (const std::shared_ptr<State> alive = weak.lock()) alive->passedOn.erase(id);
        if (done) done(response);
    };
    WebRequests& web = state->web;
    const int webId =
        request.maxBytes == 0 && request.totalSeconds == 0
            ? web.Get(request.url, std::move(done), request.allowFiles)
            : web.GetBounded(request.url, std::move(done), request.allowFiles, request.maxBytes, request.totalSeconds);
    if (auto it = state->passedOn.find(id); it != state->passedOn.end()) {
        if (webId == 0)
            state->passedOn.erase(it);
        else
            it->second = webId;
    }
}

void OwnMediaRequests::Cancel(int id) {
    if (id >= 0) {
        web.Cancel(id);
        return;
    }
    if (auto it = state->passedOn.find(id); it != state->passedOn.end()) {
        web.Cancel(it->second);
        state->passedOn.erase(it);
        return;
    }
    // The name stays in `making`, so a later fetch still joins the work under way. An unknown
    // number removes nothing.
    for (auto& [name, requests] : state->waiting)
        std::erase_if(requests, [id](const Waiting& request) { return request.id == id; });
}

}  // namespace desktop
