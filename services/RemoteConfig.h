// RemoteConfig.h: the start-up of the analytics and remote-configuration services: their check, switching
// analytics on, and the one fetch of the remote settings per run, applied to the bridge's stored properties.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/LifeToken.h"
#include "platform/RemoteConfigService.h"

class RemoteConfig : public eng::Component {
public:
    static inline RemoteConfig* instance = nullptr;  // the first stays, across scene changes

    // Put in front of every remote key.
    const std::string platform = "android_";
    // The result of the services' check: 7 (unavailable) until it has answered.
    int dependencyStatus = static_cast<int>(DependencyStatus::UnavailableOther);

    // The host's service, set before the first frame; without one the services count as unavailable.
    RemoteConfigService* service = nullptr;
    // The cross-promotion's set-up with the prefix, run once the fetched values are in force.
    std::function<void(const std::string& platform)> onSetUpCrossPromotion;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The value in force of a remote key (prefix included), or the empty text.
    std::string GetValue(const std::string& key) const;

private:
    void OnDependenciesChecked(DependencyStatus status);
    void InitializeFirebase();
    void FetchDataAsync();
    void FetchComplete(FetchTaskEnd end);
    void OnActivated();

    bool isServiceAbsent = false;
    eng::LifeToken life;
};
