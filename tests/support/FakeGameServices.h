// FakeGameServices.h: the services of the remote settings, the clock and the connectivity check on their fakes,
// handed to the game scene's controllers once it is built and before its first frame.
#pragma once

#include <memory>

#include "engine/World.h"
#include "platform/ClockSource.h"
#include "platform/DeviceNetwork.h"
#include "platform/NameLookup.h"
#include "platform/RemoteConfigService.h"
#include "services/ConnectInternetManager.h"
#include "services/RemoteConfig.h"
#include "sound_clock/MyTime.h"

struct FakeGameServices {
    std::unique_ptr<FakeRemoteConfigService> remoteConfig;
    std::unique_ptr<FakeNameLookup> lookup;
    FakeDeviceNetwork network;
    FakeClockSource clock;

    void Connect(eng::World& world) {
        remoteConfig = std::make_unique<FakeRemoteConfigService>(world.mainThread);
        lookup = std::make_unique<FakeNameLookup>(world.mainThread);
        if (RemoteConfig::instance) RemoteConfig::instance->service = remoteConfig.get();
        if (MyTime::instance) MyTime::instance->clock = &clock;
        if (ConnectInternetManager* checker = ConnectInternetManager::instance) {
            checker->lookup = lookup.get();
            checker->device = &network;
        }
    }
};
