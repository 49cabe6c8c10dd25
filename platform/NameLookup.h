// NameLookup.h: the system's host-name look-up, answered on the main thread, and its steerable fake.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/MainThreadQueue.h"

struct LookupAnswer {
    bool isResolved = false;
    std::string error;  // why a look-up failed, as the system words it
};

class NameLookup {
public:
    using Done = std::function<void(const LookupAnswer&)>;

    virtual ~NameLookup() = default;
    // Resolves `host` away from the main thread; `done` runs on the main thread at a later frame, never within
    // this call.
    virtual void Resolve(const std::string& host, Done done) = 0;
};

// Answers as a test steers it: at the next frame with `isOnline` (the default), or, with `isHeld`, only when the
// test calls AnswerHeld, as a slow network would.
class FakeNameLookup : public NameLookup {
public:
    explicit FakeNameLookup(eng::MainThreadQueue& mainThread) : mainThread(mainThread) {}

    bool isOnline = true;
    bool isHeld = false;
    std::vector<std::string> asked;  // every host asked for, in order

    void Resolve(const std::string& host, Done done) override {
        asked.push_back(host);
        if (isHeld) {
            held.push_back(std::move(done));
            return;
        }
        mainThread.Post([done = std::move(done), answer = Answer()] { done(answer); });
    }
    int HeldCount() const { return static_cast<int>(held.size()); }
    // Posts the answers of the held look-ups as `isOnline` now says; they arrive at the next frame.
    void AnswerHeld() {
        for (auto& done : held) mainThread.Post([done = std::move(done), answer = Answer()] { done(answer); });
        held.clear();
    }

private:
    LookupAnswer Answer() const {
        return isOnline ? LookupAnswer{true, ""} : LookupAnswer{false, "No such host is known"};
    }

    eng::MainThreadQueue& mainThread;
    std::deque<Done> held;
};
