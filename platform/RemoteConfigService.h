// RemoteConfigService.h: the remote-configuration service: its start-up check, one fetch of the remote values,
// their activation and reading them as texts; and a fake that a test steers.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/MainThreadQueue.h"

// Whether the service can run; the numbers are those the game stores.
enum class DependencyStatus { Available = 0, UnavailableOther = 7 };
const char* DependencyStatusName(DependencyStatus status);

// How a fetch task ended.
enum class FetchTaskEnd { Cancelled, Faulted, Completed };
// What the service reports of its last fetch.
enum class LastFetchStatus { Success, FailureThrottled, FailureError, Pending };
const char* LastFetchStatusName(LastFetchStatus status);

class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;
    // Each `done` runs on the main thread at a later frame, never within the call.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    // Fetches afresh from the source, whatever was fetched before.
    virtual void Fetch(std::function<void(FetchTaskEnd)> done) = 0;
    virtual LastFetchStatus LastStatus() const = 0;
    // When the throttling of the last fetch ends, as text; empty unless it was throttled.
    virtual std::string ThrottledUntil() const = 0;
    // Makes the fetched values the ones GetValue reads.
    virtual void Activate(std::function<void()> done) = 0;
    // The active value of a remote key, or the empty text when it has none.
    virtual std::string GetValue(const std::string& key) const = 0;
};

// Answers as the test sets it, each answer at a later frame: `values` become active on Activate. By default the
// services can run and the fetch fails, as on a machine without the network: the stored values stay in force.
class FakeRemoteConfigService : public RemoteConfigService {
public:
    explicit FakeRemoteConfigService(eng::MainThreadQueue& mainThread) : mainThread(mainThread) {}

    DependencyStatus dependencies = DependencyStatus::Available;
    FetchTaskEnd taskEnd = FetchTaskEnd::Faulted;
    LastFetchStatus status = LastFetchStatus::FailureError;
    std::string throttledUntil;
    std::map<std::string, std::string> values;  // what a fetch brings
    int fetches = 0;

    bool isCheckHeld = false;  // the check never answers
    void CheckDependencies(std::function<void(DependencyStatus)> done) override {
        if (isCheckHeld) return;
        mainThread.Post([done = std::move(done), status = dependencies] { done(status); });
    }
    void Fetch(std::function<void(FetchTaskEnd)> done) override {
        ++fetches;
        fetched = values;
        mainThread.Post([this, done = std::move(done), end = taskEnd, answer = status] {
            lastStatus = answer;
            done(end);
        });
    }
    LastFetchStatus LastStatus() const override { return lastStatus; }
    std::string ThrottledUntil() const override {
        return lastStatus == LastFetchStatus::FailureThrottled ? throttledUntil : "";
    }
    void Activate(std::function<void()> done) override {
        mainThread.Post([this, done = std::move(done)] {
            active = fetched;
            done();
        });
    }
    std::string GetValue(const std::string& key) const override {
        auto it = active.find(key);
        return it == active.end() ? "" : it->second;
    }

private:
    eng::MainThreadQueue& mainThread;
    LastFetchStatus lastStatus = LastFetchStatus::Pending;
    std::map<std::string, std::string> fetched, active;
};
