// OwnClipRequests.cpp: holding a fetch of an own clip until its writing has ended, then passing it on.
#include "desktop/OwnClipRequests.h"

#include <filesystem>

#include "desktop/OwnPromoMedia.h"
#include "engine/Log.h"

namespace desktop {

// Stands in front of another web client and hands fetches straight on, except those of a promotion
// clip whose file is not there yet. Such a fetch is queued under the clip's name while a worker
// writes the file; the result returns through the main thread's queue, which then passes the
// queued fetches on. The shared state has no lock, so calls must come from the main thread, and
// the worker merely carries a weak pointer to it.
OwnClipRequests::OwnClipRequests(WebRequests& web, std::string folder, std::string address, VideoLibrary& video,
                                 eng::MainThreadQueue& mainThread)
    : web(web),
      folder(std::move(folder)),
      address(std::move(address)),
      video(video),
      mainThread(mainThread),
      state(std::make_shared<State>(web)) {}

// Once the worker is joined the state goes, and requests still waiting go with it, their callbacks
// uncalled. A result still in the main thread's queue then finds its weak pointer empty and does
// nothing.
OwnClipRequests::~OwnClipRequests() = default;

int OwnClipRequests::Get(const std::string& url, Done done, bool allowFiles) {
    return GetBounded(url, std::move(done), allowFiles, 0, 0);
}

int OwnClipRequests::GetBounded(const std::string& url, Done done, bool allowFiles, std::size_t maxBytes,
                                long totalSeconds) {
    const std::string name = url.size() > address.size() && url.compare(0, address.size(), address) == 0
                                 ? url.substr(address.size())
                                 : std::string();
    std::error_code code;
    // With `code` given, exists does not throw: a failed look counts as not there, and the clip is
    // written.
    if (!allowFiles || !IsOwnPromoClip(name) || std::filesystem::exists(std::filesystem::path(folder) / name, code)) {
        // Two zeros are what Get hands in for no limits, so such a request goes back to the
        // client's plain Get.
        if (maxBytes == 0 && totalSeconds == 0) return web.Get(url, std::move(done), allowFiles);
        return web.GetBounded(url, std::move(done), allowFiles, maxBytes, totalSeconds);
    }
    const int id = state->nextId--;
    auto& waiting = state->waiting[name];
    waiting.push_back({id, url, std::move(done), allowFiles, maxBytes, totalSeconds});
    if (waiting.size() > 1) return id;  // the writing under way answers every one
    // `this` is used only in the worker's part, which the join outlasts. The part posted to the
    // main thread may run later than that, so it takes the weak pointer.
    worker.Post([this, name, weak = std::weak_ptr<State>(state)] {
        std::string error;
        const VideoModule* module = video.Module();
        if (!module) error = "no video: " + video.Error();
        const bool isWritten = module && MakeOwnPromoClip(*module, folder, name, error);
        mainThread.Post([weak, name, isWritten, error] {
            const std::shared_ptr<State> alive = weak.lock();
            if (!alive) return;
            if (!isWritten) eng::Log::Warning("Promotion media: " + name + ": " + error);
            // Passed on whether written or not: a clip that is not there fails as any missing file does.
            auto requests = std::move(alive->waiting[name]);
            // Erased before the loop, so that a callback fetching the same clip again begins a new
            // list.
            alive->waiting.erase(name);
            for (Waiting& request : requests) PassOn(alive, std::move(request));
        });
    });
    return id;
}

void OwnClipRequests::PassOn(const std::shared_ptr<State>& state, Waiting request) {
    const int id = request.id;
    state->passedOn[id] = 0;  // answered at once, it is gone again before the web client's number comes back
    Done done = [weak = std::weak_ptr<State>(state), id, done = std::move(request.done)](const WebResponse& response) {
        if (const std::shared_ptr<State> alive = weak.lock()) alive->passedOn.erase(id);
        if (done) done(response);
    };
    WebRequests& web = state->web;
    const int webId =
        request.maxBytes == 0 && request.totalSeconds == 0
            ? web.Get(request.url, std::move(done), request.allowFiles)
            : web.GetBounded(request.url, std::move(done), request.allowFiles, request.maxBytes, request.totalSeconds);
    // No entry means `done` already ran inside the call; storing the number now would leave an
    // entry that nothing clears. Otherwise, if -1 became the client's 7, Cancel(-1) reaches 7.
    if (auto it = state->passedOn.find(id); it != state->passedOn.end()) {
        if (webId == 0)
            state->passedOn.erase(it);
        else
            it->second = webId;
    }
}

void OwnClipRequests::Cancel(int id) {
    if (id >= 0) {
        web.Cancel(id);
        return;
    }
    if (auto it = state->passedOn.find(id); it != state->passedOn.end()) {
        web.Cancel(it->second);
        state->passedOn.erase(it);
        return;
    }
    // Only the request is removed: the writing goes on, and other requests for the clip keep their
    // place.
    for (auto& [name, requests] : state->waiting)
        std::erase_if(requests, [id](const Waiting& request) { return request.id == id; });
}

}  // namespace desktop
