// DesktopRemoteConfig.h: the remote-configuration service on a computer: the remote values fetched through the
// web client from the settings' address, or read from the settings bundled with the game.
#pragma once

#include <map>
#include <string>

#include "engine/LifeToken.h"
#include "engine/MainThreadQueue.h"
#include "platform/RemoteConfigService.h"
#include "platform/WebRequests.h"

namespace desktop {

// The values come as one JSON object of remote keys: a text member is its value; a number, flag, list or object
// stands as its JSON text. Anything else (no object, a body that is not JSON) is a faulted fetch that changes
// nothing. A server that answers 429 throttles the fetch for the time it names (a minute when it names none).
// The service can run when its source can be read: the bundled settings (an empty address) or an http, https or
// file address. Every answer reaches the main thread at a later frame.
class DesktopRemoteConfig : public RemoteConfigService {
public:
    DesktopRemoteConfig(WebRequests& web, eng::MainThreadQueue& mainThread, std::string url);

    // The name of the text resource of the bundled settings.
    static constexpr const char* kBundled = "RemoteSettings";
    // The bundled settings name the game's own media files by a placeholder for their folder's address: they are
    // answered with the address in its place.
    std::string ownMediaPlaceholder;
    std::string ownMediaAddress;

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void Fetch(std::function<void(FetchTaskEnd)> done) override;
    LastFetchStatus LastStatus() const override { return lastStatus; }
    std::string ThrottledUntil() const override { return throttledUntil; }
    void Activate(std::function<void()> done) override;
    std::string GetValue(const std::string& key) const override;

    // The values of a JSON object's text; false with `error` set when it is not one.
    static bool ParseValues(const std::string& text, std::map<std::string, std::string>& values, std::string& error);

private:
    void Finish(FetchTaskEnd end, LastFetchStatus status, const std::function<void(FetchTaskEnd)>& done);
    void Answer(const WebResponse& response, const std::function<void(FetchTaskEnd)>& done);

    WebRequests& web;
    eng::MainThreadQueue& mainThread;
    std::string url;
    LastFetchStatus lastStatus = LastFetchStatus::Pending;
    std::string throttledUntil;
    std::map<std::string, std::string> fetched, active;
    eng::LifeToken life;
};

}  // namespace desktop
