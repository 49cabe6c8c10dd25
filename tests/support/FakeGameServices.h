// FakeGameServices.h: the remote settings, the clock and the connectivity check's services on their fakes,
// answering on a world's main thread, for a fixture to hand to the game.
#pragma once

#include "engine/MainThreadQueue.h"
#include "platform/ClockSource.h"
#include "platform/DeviceNetwork.h"
#include "platform/NameLookup.h"
#include "platform/RemoteConfigService.h"

// By default the services can run but the fetch fails (the stored settings stay), look-ups succeed and the
// device's clock stands at a fixed date.
struct FakeGameServices {
    explicit FakeGameServices(eng::MainThreadQueue& mainThread) : remoteConfig(mainThread), lookup(mainThread) {}

    FakeRemoteConfigService remoteConfig;
    FakeNameLookup lookup;
    FakeDeviceNetwork network;
    FakeClockSource clock;

    // Into the game's services (the composition root's struct).
    template <class Services>
    void HandTo(Services& services) {
        services.remoteConfig = &remoteConfig;
        services.clock = &clock;
        services.nameLookup = &lookup;
        services.deviceNetwork = &network;
    }
};
