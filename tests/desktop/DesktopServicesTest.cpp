// DesktopServicesTest.cpp: the bridge's desktop back ends: analytics lines in the data folder, the settings'
// community addresses, and rewarded requests reaching the simulated network.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "desktop/AnalyticsFile.h"
#include "desktop/DesktopServices.h"
#include "desktop/SimulatedAds.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "scenes/GameApp.h"
#include "services/BridgeController.h"
#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

std::vector<nlohmann::json> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line, nullptr, false));
    return lines;
}

TEST(AnalyticsFile, EachEventIsOneJsonLineWithTheUserPropertiesAsTheyStand) {
    TempDir dir;
    desktop::AnalyticsFile file(dir.File("analytics.jsonl"));
    file.clock = [] { return std::string("2026-01-02T03:04:05.678Z"); };
    file.LogEvent("start");
    file.SetUserProperty("level_max", "3");
    file.SetUserProperty("level_max", "4");
    file.LogEvent("win \"quoted\"\nsecond line");
    auto lines = ReadLines(dir.File("analytics.jsonl"));
    ASSERT_EQ(lines.size(), 4u) << "one line each, a line break in a name included";
    for (const auto& line : lines) {
        ASSERT_TRUE(line.is_object()) << "a line that is not JSON";
        EXPECT_EQ(line["time"], "2026-01-02T03:04:05.678Z");
    }
    EXPECT_EQ(lines[0]["event"], "start");
    EXPECT_EQ(lines[0]["userProperties"], nlohmann::json::object());
    EXPECT_EQ(lines[2]["userProperty"], "level_max");
    EXPECT_EQ(lines[2]["value"], "4");
    EXPECT_EQ(lines[3]["event"], "win \"quoted\"\nsecond line");
    EXPECT_EQ(lines[3]["userProperties"], (nlohmann::json{{"level_max", "4"}}));
}

TEST(AnalyticsFile, TheSystemClockIsWrittenAsUtc) {
    TempDir dir;
    desktop::AnalyticsFile file(dir.File("a.jsonl"));
    file.LogEvent("start");
    auto lines = ReadLines(dir.File("a.jsonl"));
    ASSERT_EQ(lines.size(), 1u);
    std::string time = lines[0]["time"];
    ASSERT_EQ(time.size(), 24u) << time;
    EXPECT_EQ(time.substr(0, 2), "20");
    EXPECT_EQ(time[10], 'T');
    EXPECT_EQ(time.back(), 'Z');
}

TEST(DesktopServices, TheGamesBridgeGetsTheBackEndsAndTheAddressesOfTheSettings) {
    RunningHost run(Headless());
    desktop::Settings settings;
    settings.storePageAddress = "https://store.example/details?id={0}";
    settings.storeAppId = "com.example.slide";
    settings.videoChannelAddress = "https://video.example/channel";
    settings.adFillRate = 1;
    settings.adLatencySeconds = 0.2;
    eng::Node& node = run.World().CreateNode("DesktopServices");
    node.KeepOnSceneChange();
    auto& services = node.AddComponent<desktop::DesktopServices>();
    GameServices platform;
    services.Provide(settings, run.data.File("data"), 1, platform);
    auto game = std::make_unique<GameApp>(run.World(), platform);
    game->Start();
    run.host->Frame();
    BridgeController& bridge = *BridgeController::instance;
    EXPECT_EQ(bridge.urlStore, "https://store.example/details?id=com.example.slide");
    EXPECT_EQ(bridge.urlYoutube, "https://video.example/channel");
    EXPECT_EQ(bridge.urlMoreGames, "") << "no developer page in the settings";
    {
        eng::LogCapture log;
        bridge.Moregames();
        EXPECT_TRUE(log.Contains("no address to open", eng::LogLevel::Warning));
    }

    const std::string analytics = run.data.File("data/" + desktop::AnalyticsFile::FileName());
    const std::size_t before = ReadLines(analytics).size();
    bridge.SetUserProperty("level_max", "2");
    bridge.LogEvent("win");
    auto lines = ReadLines(analytics);
    ASSERT_EQ(lines.size(), before + 2);
    EXPECT_EQ(lines.back()["event"], "win");
    EXPECT_EQ(lines.back()["userProperties"]["level_max"], "2");

    bool rewarded = false, failed = false;
    bridge.ShowRewarded(
        "skip", [&] { rewarded = true; }, [&] { failed = true; });
    ASSERT_TRUE(services.Ads() && services.Ads()->IsBusy()) << "the request did not reach the simulated network";
    game.reset();
    EXPECT_EQ(bridge.rewardedAds, nullptr) << "the bridge kept a back end of a game that is gone";
    EXPECT_EQ(bridge.analytics, nullptr);
    EXPECT_EQ(bridge.addressOpener, nullptr);
    run.World().Destroy(services.GetNode());
    run.host->Frame();
    EXPECT_FALSE(rewarded);
}

}  // namespace
}  // namespace desktoptest
