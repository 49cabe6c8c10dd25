// OwnClipRequests.h: the game's web requests, with the game's own promotion clips written when they are first
// fetched: a fetch of one that is not there yet waits while a worker thread writes it through the video module,
// so that the module is opened only when a clip is wanted, and never on the main thread.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backends/WorkerThread.h"
#include "desktop/VideoLibrary.h"
#include "engine/MainThreadQueue.h"
#include "platform/WebRequests.h"

namespace desktop {

class OwnClipRequests : public WebRequests {
public:
    // Fetches through `web`; the clips are the files of `folder`, whose file address is `address`.
    OwnClipRequests(WebRequests& web, std::string folder, std::string address, VideoLibrary& video,
                    eng::MainThreadQueue& mainThread);
    ~OwnClipRequests() override;

    int Get(const std::string& url, Done done, bool allowFiles = false) override;
    int GetBounded(const std::string& url, Done done, bool allowFiles, std::size_t maxBytes,
                   long totalSeconds) override;
    // A waiting request's number is below 0 (the web client's are above), and stays its number once passed on.
    void Cancel(int id) override;

private:
    struct Waiting {
        int id;
        std::string url;
        Done done;
        bool allowFiles;
        std::size_t maxBytes;
        long totalSeconds;
    };
    // What the worker's answers reach, gone with this.
    struct State {
        explicit State(WebRequests& web) : web(web) {}
        WebRequests& web;
        int nextId = -1;
        std::map<std::string, std::vector<Waiting>> waiting;  // by the clip's name
        std::map<int, int> passedOn;                          // a waiting number to the web client's
    };
    static void PassOn(const std::shared_ptr<State>& state, Waiting request);

    WebRequests& web;
    const std::string folder, address;
    VideoLibrary& video;
    eng::MainThreadQueue& mainThread;
    std::shared_ptr<State> state;
    WorkerThread worker;  // last: joined before what its jobs use could go
};

}  // namespace desktop
