// FakeWebRequests.h: web requests answered from a table of addresses at the next frame, for tests and the sim.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/MainThreadQueue.h"
#include "platform/WebRequests.h"

// An address the table holds answers with its body; any other fails as an unknown host would. Every request is
// remembered, with the bounds it was asked with.
class FakeWebRequests : public WebRequests {
public:
    explicit FakeWebRequests(eng::MainThreadQueue& mainThread) : mainThread(mainThread) {}

    struct Asked {
        std::string url;
        bool allowFiles = false;
        std::size_t maxBytes = 0;
        long totalSeconds = 0;
    };
    std::map<std::string, std::string> bodies;
    std::vector<Asked> asked;

    int Get(const std::string& url, Done done, bool allowFiles = false) override {
        return GetBounded(url, std::move(done), allowFiles, 0, 0);
    }
    int GetBounded(const std::string& url, Done done, bool allowFiles, std::size_t maxBytes,
                   long totalSeconds) override {
        asked.push_back({url, allowFiles, maxBytes, totalSeconds});
        WebResponse response;
        if (auto it = bodies.find(url); it != bodies.end() && (maxBytes == 0 || it->second.size() <= maxBytes))
            response = {true, 200, it->second, "", 0};
        else
            response.error = it == bodies.end() ? "Could not resolve host" : "the answer is too long";
        const int id = nextId++;
        mainThread.Post([this, id, done = std::move(done), response] {
            if (cancelled.erase(id) == 0 && done) done(response);
        });
        return id;
    }
    void Cancel(int id) override { cancelled.insert(id); }

private:
    eng::MainThreadQueue& mainThread;
    std::set<int> cancelled;
    int nextId = 1;
};
