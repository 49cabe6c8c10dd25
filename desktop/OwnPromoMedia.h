// OwnPromoMedia.h: the media of the promoted apps in the settings bundled with the game, made by the game itself
// (banner and icon pictures, and short clips) into a folder of the data folder, so that the cross-promotion works
// without a network.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/MainThreadQueue.h"

namespace desktop {

// The files are made on a thread of their own, the first time only (those already there are kept).
class OwnPromoMedia {
public:
    // The text the bundled settings write in place of the folder's file address.
    static constexpr const char* kPlaceholder = "{ownMedia}";

    OwnPromoMedia(std::string folder, eng::MainThreadQueue& mainThread);
    ~OwnPromoMedia();
    OwnPromoMedia(const OwnPromoMedia&) = delete;
    OwnPromoMedia& operator=(const OwnPromoMedia&) = delete;

    // The folder as a file address ending in '/', every character but letters, digits and "/._-~" escaped.
    const std::string& Address() const { return address; }
    // Runs `ready` on the main thread at a later frame, once every file has been made.
    void WhenReady(std::function<void()> ready);

    static std::string FileAddress(const std::string& absolutePath);

private:
    void Make();

    std::string folder;
    std::string address;
    eng::MainThreadQueue& mainThread;
    std::mutex mutex;
    bool isReady = false;
    std::vector<std::function<void()>> waiting;
    std::thread maker;  // last: it starts once the rest is made
};

}  // namespace desktop
