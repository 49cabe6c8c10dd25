// AdsWorld.h: the bridge, the remote settings and both advertising controllers on one node, on the steered fakes
// of the two ad SDKs, a world on the virtual clock of 60 frames a second.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "platform/AdIdentifiers.h"
#include "platform/AnalyticsSink.h"
#include "platform/DeviceNetwork.h"
#include "platform/FakeAdNetworkSdk.h"
#include "platform/FakeMediationSdk.h"
#include "platform/NameLookup.h"
#include "platform/RemoteConfigService.h"
#include "services/AdmobController.h"
#include "services/BridgeController.h"
#include "services/ConnectInternetManager.h"
#include "services/MaxController.h"
#include "services/RemoteConfig.h"

struct AdsWorld : ::testing::Test {
    static constexpr int kFps = 60;
    using Kind = FakeAdNetworkSdk::Kind;
    using Load = FakeAdNetworkSdk::LoadEnd;
    using MediationLoad = FakeMediationSdk::LoadEnd;

    eng::LogCapture log;
    eng::MemoryStore store;
    RecordingAnalytics analytics;
    std::unique_ptr<eng::World> world;
    std::unique_ptr<FakeRemoteConfigService> remote;
    std::unique_ptr<FakeNameLookup> lookup;
    FakeDeviceNetwork device;
    std::unique_ptr<FakeAdNetworkSdk> network;
    std::unique_ptr<FakeMediationSdk> mediation;
    FakeAttributionSdk attribution;
    AdIdentifiers ids = AdIdentifiers::Test();
    BridgeController* bridge = nullptr;
    AdmobController* admob = nullptr;
    MaxController* max = nullptr;

    void TearDown() override { world.reset(); }

    // A run of the application on the store as it is, its fakes made and steerable before the first frame: by
    // default both SDKs start, load and show at once (every format ready on the first frame), and the device is
    // online.
    void NewRun() {
        world.reset();
        world = std::make_unique<eng::World>(store);
        remote = std::make_unique<FakeRemoteConfigService>(world->mainThread);
        lookup = std::make_unique<FakeNameLookup>(world->mainThread);
        network = std::make_unique<FakeAdNetworkSdk>(world->mainThread);
        mediation = std::make_unique<FakeMediationSdk>(world->mainThread);
        network->AnswerAtOnce();
        mediation->AnswerAtOnce();
    }
    // The services on their node, created now; they start at the next frame.
    void Build() {
        eng::Node& node = world->CreateNode("Services");
        node.KeepOnSceneChange();
        bridge = &node.AddComponent<BridgeController>();
        bridge->analytics.service = &analytics;
        bridge->deviceNetwork = &device;
        node.AddComponent<RemoteConfig>().service = remote.get();
        admob = &node.AddComponent<AdmobController>();
        max = &node.AddComponent<MaxController>();
        bridge->Admob = admob;
        bridge->Max = max;
        admob->sdk = network.get();
        admob->openAdsId = ids.appOpenAdUnit;
        admob->bannerAdsId = ids.bannerAdUnit;
        admob->id = ids.interstitialAdUnit;
        admob->setUpChecker = [this](ConnectInternetManager& checker) {
            checker.lookup = lookup.get();
            checker.device = &device;
            checker.hostNameOrAddress = [](int index) { return "host" + std::to_string(index % 5); };
        };
        max->sdk = mediation.get();
        max->attribution = &attribution;
        max->MaxSdkKey = ids.mediationSdkKey;
        max->BannerAdUnitId = ids.mediationBannerAdUnit;
        max->InterstitialAdUnitId = ids.mediationInterstitialAdUnit;
        max->RewardedAdUnitId = ids.mediationRewardedAdUnit;
        max->attributionToken = ids.attributionToken;
    }
    // A run built and past its first frame, with the progress store loaded.
    void Started() {
        NewRun();
        Build();
        Frames(1);
        bridge->isLoadGameSuccess = true;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Tick(1.0 / kFps);
    }
    void Seconds(double s) { Frames(static_cast<int>(std::lround(s * kFps))); }

    // The full-screen advertisements shown so far, by back end and format.
    int MediationShows(MediationFormat format) const {
        int count = 0;
        for (const auto& shown : mediation->shows) count += shown.format == format;
        return count;
    }
    int NetworkShows(Kind kind) const {
        int count = 0;
        for (const auto& shown : network->shows) count += shown.kind == kind;
        return count;
    }
    int Interstitials() const {
        return MediationShows(MediationFormat::Interstitial) + NetworkShows(Kind::Interstitial);
    }
    // Asks for an interstitial; answers whether one showed, and checks that the close ran exactly once.
    bool AskInterstitial() {
        const int before = Interstitials();
        int closes = 0;
        bridge->ShowInterstitial([&closes] { ++closes; });
        Frames(1);
        EXPECT_EQ(closes, 1) << "the interstitial's close must run exactly once";
        return Interstitials() > before;
    }
    // The events the game sent, by name, in order.
    std::vector<std::string> Events() const { return analytics.EventNames(); }
    const RecordingAnalytics::Entry* LastEvent(const std::string& name) const {
        for (auto it = analytics.entries.rbegin(); it != analytics.entries.rend(); ++it)
            if (it->kind == RecordingAnalytics::Kind::Event && it->name == name) return &*it;
        return nullptr;
    }
    int Count(const std::string& event) const {
        int count = 0;
        for (const std::string& name : Events()) count += name == event;
        return count;
    }
};
