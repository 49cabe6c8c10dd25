// FakeGameServices.h: the remote settings, the clock, the connectivity check's services and the advertising SDKs
// on their fakes, answering on a world's main thread, for a fixture to hand to the game.
#pragma once

#include "engine/MainThreadQueue.h"
#include "platform/AdIdentifiers.h"
#include "platform/ClockSource.h"
#include "platform/DeviceNetwork.h"
#include "platform/FakeAdNetworkSdk.h"
#include "platform/FakeMediationSdk.h"
#include "platform/NameLookup.h"
#include "platform/RemoteConfigService.h"

// By default the services can run but the fetch fails (the stored settings stay), look-ups succeed, the device's
// clock stands at a fixed date, and the advertising SDKs start and load within the calls that ask (a game built at
// once finds every format ready), show and close at once and grant every reward, on the test identifiers.
struct FakeGameServices {
    explicit FakeGameServices(eng::MainThreadQueue& mainThread)
        : remoteConfig(mainThread), lookup(mainThread), adNetwork(mainThread), mediation(mainThread) {
        adNetwork.AnswerAtOnce();
        mediation.AnswerAtOnce();
    }

    FakeRemoteConfigService remoteConfig;
    FakeNameLookup lookup;
    FakeDeviceNetwork network;
    FakeClockSource clock;
    FakeAdNetworkSdk adNetwork;
    FakeMediationSdk mediation;
    FakeAttributionSdk attribution;

    // Into the game's services (the composition root's struct).
    template <class Services>
    void HandTo(Services& services) {
        services.remoteConfig = &remoteConfig;
        services.clock = &clock;
        services.nameLookup = &lookup;
        services.deviceNetwork = &network;
        services.adNetwork = &adNetwork;
        services.mediation = &mediation;
        services.attribution = &attribution;
        services.adIdentifiers = AdIdentifiers::Test();
    }
};
