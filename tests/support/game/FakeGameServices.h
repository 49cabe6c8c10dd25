// FakeGameServices.h: the remote settings, the clock, the network and the name look-up of a test's game on their
// fakes, made with the world whose main thread they answer on.
#pragma once

#include <memory>

#include "engine/World.h"
#include "platform/ClockSource.h"
#include "platform/DeviceNetwork.h"
#include "platform/NameLookup.h"
#include "platform/RemoteConfigService.h"
#include "scenes/GameApp.h"

struct FakeGameServices {
    std::unique_ptr<FakeRemoteConfigService> remoteConfig;
    std::unique_ptr<FakeNameLookup> lookup;
    FakeDeviceNetwork network;
    FakeClockSource clock;

    // Makes the fakes for `world` and puts them in `services`.
    void Provide(eng::World& world, GameServices& services) {
        remoteConfig = std::make_unique<FakeRemoteConfigService>(world.mainThread);
        lookup = std::make_unique<FakeNameLookup>(world.mainThread);
        services.remoteConfig = remoteConfig.get();
        services.nameLookup = lookup.get();
        services.deviceNetwork = &network;
        services.clock = &clock;
    }
};
