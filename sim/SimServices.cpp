// SimServices.cpp: making the headless host's fakes and handing them to the game.
#include "sim/SimServices.h"

#include "engine/Node.h"
#include "engine/World.h"
#include "scenes/GameScene.h"
#include "services/BridgeController.h"
#include "services/ConnectInternetManager.h"
#include "services/RemoteConfig.h"
#include "sim/Session.h"
#include "sound_clock/DateTime.h"
#include "sound_clock/MyTime.h"

// Keeps the fakes on one node that outlives scene changes and lends them to the controllers of the
// current scene. SessionServices makes that node on first use, Awake builds the fakes that need
// the world's main thread, and Connect hands out plain pointers while the component stays the
// owner.
CivilTime SimClock::LocalNow() {
    return DateTime::FromCivil(base).AddSeconds(owner.GetTime().realtimeSinceStartup - baseRealtime).Civil();
}

void SimClock::Set(const CivilTime& now) {
    base = now;
    baseRealtime = owner.GetTime().realtimeSinceStartup;
}

// Starts again from the present reading: a clock set to 12:00:00 and read 10 s later, advanced by
// 60, is set to 12:01:10.
void SimClock::Advance(double seconds) { Set(DateTime::FromCivil(LocalNow()).AddSeconds(seconds).Civil()); }

void SimServices::Awake() {
    remoteConfig = std::make_unique<FakeRemoteConfigService>(GetWorld().mainThread);
    lookup = std::make_unique<FakeNameLookup>(GetWorld().mainThread);
}

// Needs Awake to have run, or two of the pointers would be null. Controllers the scene lacks are
// skipped. MyTime reads its clock in Start, so this has to come earlier.
void SimServices::Connect() {
    if (BridgeController* bridge = BridgeController::instance) {
        bridge->rewardedAds = &ads;
        bridge->analytics.service = &analytics;
    }
    if (RemoteConfig::instance) RemoteConfig::instance->service = remoteConfig.get();
    if (MyTime::instance) MyTime::instance->clock = &clock;
    if (ConnectInternetManager* checker = ConnectInternetManager::instance) {
        checker->lookup = lookup.get();
        checker->device = &network;
    }
}

SimServices& SessionServices(Session& session) {
    constexpr const char* kNode = "SimServices";
    eng::Node* node = session.world.FindNode(kNode);
    // Found by name on later calls, so the scenes are registered once per session.
    if (!node) {
        node = &session.world.CreateNode(kNode);
        node->KeepOnSceneChange();
        node->AddComponent<SimServices>();
        RegisterScenes(session.world);
    }
    return *node->GetComponent<SimServices>();
}
