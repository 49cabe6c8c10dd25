// OwnMediaRequests.h: the game's web requests, with the media of the game's own promotion made after the first
// frame: a fetch of a file still to be made waits for it. The pictures are written by the caller once the first
// frame is shown; the clips (through the video module) on a worker thread when first fetched, so that the module
// is opened only when a clip is wanted.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "backends/WorkerThread.h"
#include "engine/MainThreadQueue.h"
#include "platform/WebRequests.h"

namespace desktop {

class OwnMediaRequests : public WebRequests {
public:
    // Makes the file `name` of the folder; false with `error` when it cannot.
    using Make = std::function<bool(const std::string& name, std::string& error)>;

    // Fetches through `web`; the files are those of `folder`, whose file address is `address`, made by `make`.
    // `isMadeWhenFetched` names the files made when first fetched, if they are not there.
    OwnMediaRequests(WebRequests& web, std::string folder, std::string address, Make make,
                     std::function<bool(const std::string& name)> isMadeWhenFetched, eng::MainThreadQueue& mainThread);
    ~OwnMediaRequests() override;

    // Fetches of `name` wait until it is Made by the caller.
    void Expect(const std::string& name);
    void Made(const std::string& name);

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
        std::set<std::string> making;                         // being made, by name
        std::map<std::string, std::vector<Waiting>> waiting;  // by name
        std::map<int, int> passedOn;                          // a waiting number to the web client's
    };
    static void PassOn(const std::shared_ptr<State>& state, Waiting request);
    static void Release(const std::shared_ptr<State>& state, const std::string& name);
    bool IsThere(const std::string& name) const;
    void StartMaking(const std::string& name);

    WebRequests& web;
    const std::string folder, address;
    Make make;
    std::function<bool(const std::string& name)> isMadeWhenFetched;
    eng::MainThreadQueue& mainThread;
    std::shared_ptr<State> state;
    WorkerThread worker;  // last: joined before what its jobs use could go
};

}  // namespace desktop
