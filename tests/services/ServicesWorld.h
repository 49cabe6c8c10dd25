// ServicesWorld.h: the service controllers on a node of their own in a world on the virtual clock, with the
// fakes of their platform services, one application run at a time on a store that outlives the runs.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "platform/AnalyticsSink.h"
#include "platform/RemoteConfigService.h"
#include "services/BridgeController.h"
#include "services/RemoteConfig.h"

struct ServicesWorld : ::testing::Test {
    static constexpr double kFrame = 1.0 / 60;

    eng::LogCapture log;
    eng::MemoryStore store;
    RecordingAnalytics analytics;
    std::unique_ptr<eng::World> world;
    std::unique_ptr<FakeRemoteConfigService> remote;
    BridgeController* bridge = nullptr;
    RemoteConfig* config = nullptr;
    int crossPromotionSetUps = 0;

    void TearDown() override { world.reset(); }

    // Starts a run of the application on the store as it is: the bridge and the remote settings, created and
    // given their services; no frame has run yet. The remote-settings service answers as `remote` is then set.
    void NewRun() {
        world.reset();
        analytics.entries.clear();
        world = std::make_unique<eng::World>(store);
        remote = std::make_unique<FakeRemoteConfigService>(world->mainThread);
        eng::Node& node = world->CreateNode("Services");
        node.KeepOnSceneChange();
        bridge = &node.AddComponent<BridgeController>();
        bridge->analytics.service = &analytics;
        config = &node.AddComponent<RemoteConfig>();
        config->service = remote.get();
        config->onSetUpCrossPromotion = [this](const std::string& platform) {
            EXPECT_EQ(platform, "android_");
            ++crossPromotionSetUps;
        };
    }
    // A run whose fetch succeeds with these values (remote keys without the prefix).
    void NewRunFetching(const std::vector<std::pair<std::string, std::string>>& values) {
        NewRun();
        remote->taskEnd = FetchTaskEnd::Completed;
        remote->status = LastFetchStatus::Success;
        for (const auto& [key, text] : values) remote->values["android_" + key] = text;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Tick(kFrame);
    }
    // The lines logged since the last call, in order.
    std::vector<std::string> TakeLog() {
        std::vector<std::string> lines;
        for (const eng::LogLine& line : log.Lines()) lines.push_back(line.text);
        log.Clear();
        return lines;
    }
};
