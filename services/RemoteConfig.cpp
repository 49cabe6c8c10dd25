// RemoteConfig.cpp: the services' check, the fetch of the remote settings and their activation, each step on the
// main thread as the service answers.
#include "services/RemoteConfig.h"

#include "engine/Instance.h"
#include "engine/Log.h"
#include "services/BridgeController.h"
#include "services/InstallationId.h"

// Brings the services up as a chain in which each answer starts the next step: dependency check,
// analytics, fetch, activation, and last the handing of the values to the bridge and the
// cross-promotion. A failed check ends the chain and marks the services absent, and a fetch whose
// last status is not Success ends it before activation. Either result of the check raises the
// bridge's isCheckFirebase, so that flag means the check is over, not that it went well.
void RemoteConfig::Awake() {
    if (!eng::KeepFirst(instance, this)) GetWorld().Destroy(GetNode());
}

void RemoteConfig::OnDestroy() { eng::Release(instance, this); }

void RemoteConfig::Start() {
    // A missing service takes the path of a failed check, so the bridge still learns that the
    // check is over.
    if (!service) {
        OnDependenciesChecked(DependencyStatus::UnavailableOther);
        return;
    }
    service->CheckDependencies(life.Guard([this](DependencyStatus status) { OnDependenciesChecked(status); }));
}

void RemoteConfig::OnDependenciesChecked(DependencyStatus status) {
    dependencyStatus = static_cast<int>(status);
    BridgeController* bridge = BridgeController::instance;
    if (status != DependencyStatus::Available) {
        eng::Log::Error(std::string("Could not resolve all Firebase dependencies: ") + DependencyStatusName(status));
        // A puzzle that plays offline must not end for a missing service: the run goes on without analytics and
        // remote settings, under the stored values and the defaults.
        isServiceAbsent = true;
        if (bridge) {
            // Analytics carries an absence flag of its own. It is set before isCheckFirebase, so
            // code that waits for the check finds it already settled.
            bridge->analytics.isServiceAbsent = true;
            bridge->isCheckFirebase = true;
        }
        return;
    }
    if (bridge) {
        if (AnalyticsSink* analytics = bridge->analytics.Service())
            analytics->LogEvent(AnalyticsSink::kAppOpenEvent, {});
        bridge->isCheckFirebase = true;
    }
    InitializeFirebase();
}

void RemoteConfig::InitializeFirebase() {
    eng::Log::Warning("Init Remote Config");
    if (BridgeController* bridge = BridgeController::instance) {
        if (AnalyticsSink* analytics = bridge->analytics.Service()) {
            analytics->SetCollectionEnabled(true);
            // The identifier is made on first use and then read back from the store, so analytics
            // sees the same user on later runs while the store keeps it.
            analytics->SetUserId(InstallationId(GetWorld().store));
        }
    }
    FetchDataAsync();
    eng::Log::Info("Init Listener Remote Config");
}

void RemoteConfig::FetchDataAsync() {
    eng::Log::Info("Fetching data...");
    service->Fetch(life.Guard([this](FetchTaskEnd end) { FetchComplete(end); }));
}

void RemoteConfig::FetchComplete(FetchTaskEnd end) {
    // How the task ended is only logged. The status read from the service below decides what
    // happens, so a Cancelled or Faulted end does not by itself prevent activation.
    switch (end) {
        case FetchTaskEnd::Cancelled:
            eng::Log::Info("Fetch canceled.");
            break;
        case FetchTaskEnd::Faulted:
            eng::Log::Info("Fetch encountered an error.");
            break;
        case FetchTaskEnd::Completed:
            eng::Log::Info("Fetch completed successfully!");
            break;
    }
    const LastFetchStatus status = service->LastStatus();
    eng::Log::Info(std::string("Last fetch status: ") + LastFetchStatusName(status));
    switch (status) {
        case LastFetchStatus::Success:
            // GetData reads the values in force, so it waits until the fetched ones are.
            service->Activate(life.Guard([this] { OnActivated(); }));
            break;
        case LastFetchStatus::FailureThrottled:
            eng::Log::Info("Fetch throttled until " + service->ThrottledUntil());
            break;
        case LastFetchStatus::FailureError:
            eng::Log::Info("Fetch failed for unknown reason");
            break;
        case LastFetchStatus::Pending:
            eng::Log::Info("Latest Fetch call still pending.");
            break;
    }
}

void RemoteConfig::OnActivated() {
    // The bridge reads the values first, so the cross-promotion's set-up runs after the bridge's
    // properties have been brought up to date.
    if (BridgeController* bridge = BridgeController::instance) bridge->GetData(platform);
    if (onSetUpCrossPromotion) onSetUpCrossPromotion(platform);
}

std::string RemoteConfig::GetValue(const std::string& key) const {
    // The flag matters as well as the pointer: a service can be present and still have failed its
    // check, and then it is not asked.
    return service && !isServiceAbsent ? service->GetValue(key) : "";
}
