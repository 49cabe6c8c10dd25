// MediaFolder.h: the folder of downloaded media inside the application's data folder, its files named by the
// game; with its fake.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/MainThreadQueue.h"

class MediaFolder {
public:
    using Done = std::function<void(bool isWritten, const std::string& error)>;
    virtual ~MediaFolder() = default;
    // The path of a file of the folder. A name is one plain segment of letters, digits, '.' and '-' (no "..",
    // no separator): a name of any other shape has no path (empty).
    virtual std::string PathOf(const std::string& name) const = 0;
    // Only a whole file counts: one still being written does not.
    virtual bool Exists(const std::string& name) const = 0;
    // Writes the file away from the main thread, whole or not at all: to a file of its own first, renamed into
    // place when complete. `done` runs on the main thread at a later frame.
    virtual void Write(const std::string& name, std::string bytes, Done done) = 0;

    static bool IsPlainName(const std::string& name) {
        if (name.empty() || name.size() > 128 || name.find("..") != std::string::npos || name[0] == '.') return false;
        for (unsigned char c : name)
            if (!(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9') && c != '.' && c != '-')
                return false;
        return true;
    }
};

// Keeps the files in memory under "media/NAME".
class FakeMediaFolder : public MediaFolder {
public:
    explicit FakeMediaFolder(eng::MainThreadQueue& mainThread) : mainThread(mainThread) {}

    std::map<std::string, std::string> files;

    std::string PathOf(const std::string& name) const override { return IsPlainName(name) ? "media/" + name : ""; }
    bool Exists(const std::string& name) const override { return files.count(name) > 0; }
    void Write(const std::string& name, std::string bytes, Done done) override {
        const bool isPlain = IsPlainName(name);
        mainThread.Post([this, name, isPlain, bytes = std::move(bytes), done = std::move(done)]() mutable {
            if (isPlain) files[name] = std::move(bytes);
            if (done) done(isPlain, isPlain ? "" : "not a name of the media folder: " + name);
        });
    }

private:
    eng::MainThreadQueue& mainThread;
};
