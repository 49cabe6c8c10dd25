// PageNetwork.h: the network as a browser page can tell it: whether the browser is online, and whether a web host
// can be reached (a page has no name look-up of its own: it asks the host for nothing and sees whether it answers).
#pragma once

#include <map>
#include <string>

#include "engine/LifeToken.h"
#include "engine/MainThreadQueue.h"
#include "platform/DeviceNetwork.h"
#include "platform/NameLookup.h"

namespace web {

// No phone platform; Wi-Fi counted as on, as on a computer (the look-ups then decide); connected as the browser
// says it is online.
class PageNetwork : public DeviceNetwork {
public:
    std::optional<int> ApiLevel(std::string& failure) override;
    std::optional<WifiStatus> WifiState(std::string& failure) override;
    std::optional<bool> IsActiveNetworkConnected(std::string& failure) override;
};

// A host counts as resolved when an empty request to it over https gets any answer within a few seconds; a name
// that does not resolve, no network or no answer fails it. Answers come on the main thread at a later frame.
class PageNameLookup : public NameLookup {
public:
    explicit PageNameLookup(eng::MainThreadQueue& mainThread);
    ~PageNameLookup() override;
    PageNameLookup(const PageNameLookup&) = delete;
    PageNameLookup& operator=(const PageNameLookup&) = delete;

    void Resolve(const std::string& host, Done done) override;
    // The page's word on look-up `id`.
    void OnAnswer(int id, bool isResolved, std::string error);

private:
    eng::MainThreadQueue& mainThread;
    std::map<int, Done> pending;
    int nextId = 1;
    eng::LifeToken life;
};

}  // namespace web
