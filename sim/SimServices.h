// SimServices.h: the headless host's platform services, every one a fake that a script steers, kept across scene
// changes and handed to each game scene before its first frame.
#pragma once

#include <cstddef>
#include <memory>

#include "engine/Component.h"
#include "platform/AnalyticsSink.h"
#include "platform/ClockSource.h"
#include "platform/DeviceNetwork.h"
#include "platform/NameLookup.h"
#include "platform/RemoteConfigService.h"
#include "platform/RewardedAds.h"

class Session;

// The device's clock: a set date and time that moves on with the session's real time, and jumps when told.
class SimClock : public ClockSource {
public:
    explicit SimClock(const eng::Component& owner) : owner(owner) {}
    CivilTime LocalNow() override;
    void Set(const CivilTime& now);
    void Advance(double seconds);

private:
    const eng::Component& owner;
    CivilTime base{2026, 3, 14, 12, 0, 0};
    double baseRealtime = 0;
};

class SimServices : public eng::Component {
public:
    FakeRewardedAds ads;
    RecordingAnalytics analytics;
    std::size_t analyticsPrinted = 0;  // the entries `print analytics` has shown
    std::unique_ptr<FakeRemoteConfigService> remoteConfig;
    std::unique_ptr<FakeNameLookup> lookup;
    FakeDeviceNetwork network;
    SimClock clock{*this};

    void Awake() override;
    // Hands the services to the controllers of the game scene just built.
    void Connect();
};

// The session's services, made with the scenes' registration on the session's first use.
SimServices& SessionServices(Session& session);
