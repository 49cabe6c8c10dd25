// DesktopServicesTest.cpp: the game's desktop back ends: analytics lines in the data folder (whole, even when
// killed or short of room, and never waiting on a pipe), the services handed to the game, the settings' community
// addresses, and rewarded requests reaching the simulated network.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "desktop/AnalyticsFile.h"
#include "desktop/DesktopServices.h"
#include "desktop/SimulatedMediation.h"
#include "desktop/WebClient.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "scenes/GameApp.h"
#include "services/AdmobController.h"
#include "services/BridgeController.h"
#include "services/CommunityController.h"
#include "services/ConnectInternetManager.h"
#include "services/InAppReviewManager.h"
#include "services/MaxController.h"
#include "services/RemoteConfig.h"
#include "sound_clock/MyTime.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/support/Deadline.h"
#include "tests/support/KilledWriter.h"
#include "tests/support/Mounts.h"

namespace desktoptest {
namespace {

// Parsing is told not to throw: a line that is not JSON becomes a discarded value, which is not an
// object. It still counts as a line, so the callers check both the number of lines and
// is_object(). A file that cannot be opened gives an empty list.
std::vector<nlohmann::json> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line, nullptr, false));
    return lines;
}

TEST(AnalyticsFile, EachEventIsOneJsonLineWithItsTypedParametersAndTheUserPropertiesAsTheyStand) {
    TempDir dir;
    desktop::AnalyticsFile file(dir.File("analytics.jsonl"));
    // A fixed time lets the "time" field of every line be compared exactly.
    file.clock = [] { return std::string("2026-01-02T03:04:05.678Z"); };
    file.LogEvent("start", {});
    // Each change of a property is a line of its own (lines[1] and lines[2]), while a later event
    // carries only the value that stands then, here "4".
    file.SetUserProperty("level_max", "3");
    file.SetUserProperty("level_max", "4");
    file.SetUserId("0123456789abcdef0123456789abcdef");
    // The line break must be escaped in the JSON. Written raw, it would end the line early:
    // ReadLines would return six entries, and two of them would not parse.
    file.LogEvent("win \"quoted\"\nsecond line",
                  {{"level", std::int64_t{12}}, {"value", 0.0015}, {"placement", std::string("ingame_ads")}});
    // Neither of the next two calls may leave a line, so five remain: "start", two property
    // changes, the user id and "win".
    file.SetCollectionEnabled(false);
    file.LogEvent("unseen", {});
    file.SetUserProperty("unseen", "1");
    auto lines = ReadLines(dir.File("analytics.jsonl"));
    ASSERT_EQ(lines.size(), 5u) << "one line each, a line break in a name included, none with collection off";
    for (const auto& line : lines) {
        // This stops the test before a const line that is not an object is indexed by key.
        ASSERT_TRUE(line.is_object()) << "a line that is not JSON";
        EXPECT_EQ(line["time"], "2026-01-02T03:04:05.678Z");
    }
    EXPECT_EQ(lines[0]["event"], "start");
    EXPECT_EQ(lines[0]["parameters"], nlohmann::json::object());
    EXPECT_EQ(lines[0]["userProperties"], nlohmann::json::object());
    EXPECT_EQ(lines[2]["userProperty"], "level_max");
    EXPECT_EQ(lines[2]["value"], "4");
    EXPECT_EQ(lines[3]["userId"], "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(lines[4]["event"], "win \"quoted\"\nsecond line");
    EXPECT_EQ(lines[4]["userProperties"], (nlohmann::json{{"level_max", "4"}}));
    const nlohmann::json& parameters = lines[4]["parameters"];
    // The kind of number is checked apart from its value, because the JSON library holds 12 and
    // 12.0 to be equal.
    EXPECT_TRUE(parameters["level"].is_number_integer());
    EXPECT_EQ(parameters["level"], 12);
    EXPECT_TRUE(parameters["value"].is_number_float());
    EXPECT_EQ(parameters["value"], 0.0015);
    EXPECT_EQ(parameters["placement"], "ingame_ads");
}

// Lines of many pages, written as fast as they come by a process that is then killed: a kill may stop a write
// part-way, and the next opening drops what it left unfinished.
TEST(AnalyticsFile, AfterAKillEveryLineIsWhole) {
    for (int run = 0; run < 8; ++run) {
        TempDir dir;
        const std::string path = dir.File("analytics.jsonl");
        auto killed = RunAndKill(
            [&](int ackPipe) {
                desktop::AnalyticsFile file(path);
                for (int step = 1;; ++step) {
                    // The 64 KiB of padding spreads each line over many pages, which gives the
                    // kill a chance to land inside a write.
                    file.LogEvent("burst", {{"step", std::int64_t{step}}, {"pad", std::string(64 * 1024, 'x')}});
                    // A step is reported only after LogEvent has returned, so each reported step
                    // must be found in the file. The loop has no end of its own; the kill is what
                    // stops it.
                    write(ackPipe, &step, sizeof step);
                }
            },
            20, std::chrono::microseconds(100 * run));
        ASSERT_TRUE(killed && killed->WasKilled());
        desktop::AnalyticsFile(path).LogEvent("next start", {});
        std::ifstream in(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(text.empty());
        // Checked on the raw text, since std::getline also accepts a last line that has no line
        // break.
        EXPECT_EQ(text.back(), '\n');
        auto lines = ReadLines(path);
        // The steps reported plus "next start": with 20 reported there are at least 21 lines.
        // There may be more, because a step can be written and the process killed before it
        // reports it.
        ASSERT_GE(static_cast<int>(lines.size()), killed->acked + 1);
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            ASSERT_TRUE(lines[i].is_object()) << "line " << i + 1 << " is not whole";
            // Steps count from 1 and indexes from 0, so a lost or repeated line shows up as a
            // shifted number. The last line is left out of the loop, being the event of the next
            // start.
            EXPECT_EQ(lines[i]["parameters"]["step"], i + 1);
        }
        EXPECT_EQ(lines.back()["event"], "next start");
    }
}

TEST(AnalyticsFile, TheSystemClockIsWrittenAsUtc) {
    TempDir dir;
    desktop::AnalyticsFile file(dir.File("a.jsonl"));
    // No clock is set here, so the time comes from the default one. The expected form has 24
    // characters, as in 2026-01-02T03:04:05.678Z, with the T at index 10.
    file.LogEvent("start", {});
    auto lines = ReadLines(dir.File("a.jsonl"));
    ASSERT_EQ(lines.size(), 1u);
    std::string time = lines[0]["time"];
    ASSERT_EQ(time.size(), 24u) << time;
    EXPECT_EQ(time.substr(0, 2), "20");
    EXPECT_EQ(time[10], 'T');
    EXPECT_EQ(time.back(), 'Z');
}

// A named pipe in the file's place would hold the game up for ever: it is refused, and the game goes on.
TEST(AnalyticsFile, APipeInTheFilesPlaceIsRefusedAtOnce) {
    TempDir dir;
    const std::string path = dir.File("analytics.jsonl");
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    EXPECT_TRUE(EndsWithin(10, [&] {
        // The capture is made before the file, so it sees a warning from the opening as well as
        // from an event. Two events must still give one line of log: the refusal is not repeated
        // for each.
        eng::LogCapture log;
        desktop::AnalyticsFile file(path);
        file.LogEvent("start", {});
        file.LogEvent("win", {});
        return log.Lines().size() == 1 && log.Contains("not a regular file", eng::LogLevel::Warning);
    }));
}

// A line that does not fit on the disk is taken back whole, so that the next one does not run into a part of it.
TEST(AnalyticsFile, ALineThatDoesNotFitLeavesNoPartBehind) {
    TempDir dir;
    const std::string folder = dir.File("data"), path = folder + "/analytics.jsonl";
    std::filesystem::create_directories(folder);
    std::string why;
    auto disk = Mount::Tmpfs(folder, 64 * 1024, why);
    // Mounting a small disk needs rights that not every machine grants; without them the test is
    // skipped with the reason.
    if (!disk) GTEST_SKIP() << why;
    eng::LogCapture log;
    desktop::AnalyticsFile file(path);
    file.clock = [] { return std::string("2026-01-02T03:04:05.678Z"); };
    file.LogEvent("start", {});
    // The disk is filled only after "start" is written, so that line is whole and the next one is
    // the first to lack room.
    ASSERT_TRUE(FillUp(folder + "/filler"));
    // The name alone is 8192 characters, more than a 4 KiB page, so whatever is free in the page
    // holding "start" can take a part of the line but not all of it.
    file.LogEvent("win " + std::string(8192, 'w'), {});
    EXPECT_TRUE(log.Contains("Analytics: cannot write", eng::LogLevel::Warning));
    std::filesystem::remove(folder + "/filler");
    // The same object goes on writing once there is room again. "next" as the second whole line
    // shows that nothing of "win" was left before it.
    file.LogEvent("next", {});
    auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "start");
    EXPECT_EQ(lines[1]["event"], "next");
}

TEST(DesktopServices, TheGamesServicesGetTheBackEndsAndTheAddressesOfTheSettings) {
    RunningHost run(Headless());
    desktop::Settings settings;
    // The {0} is replaced by storeAppId, so the address checked below ends in
    // id=com.example.slide. The developer page is left unset on purpose for the Moregames check.
    settings.storePageAddress = "https://store.example/details?id={0}";
    settings.storeAppId = "com.example.slide";
    settings.videoChannelAddress = "https://video.example/channel";
    settings.adFillRate = 1;
    settings.adLatencySeconds = 0.2;
    settings.clockHosts = {"https://localhost"};
    eng::Node& node = run.World().CreateNode("DesktopServices");
    // The services are used until the end of the test, so their node has to outlast a change of
    // scene.
    node.KeepOnSceneChange();
    auto& services = node.AddComponent<desktop::DesktopServices>();
    GameServices platform;
    desktop::WebClient web;
    // Provide fills in `platform`, so it has to run before the GameApp is made from it.
    services.Provide(settings, run.data.File("data"), 1, &web, platform);
    auto game = std::make_unique<GameApp>(run.World(), platform);
    StartOptions start;
    start.isLoadingSkipped = true;
    game->Start(start);
    ASSERT_NE(RemoteConfig::instance->service, nullptr);
    ASSERT_NE(MyTime::instance->clock, nullptr);
    EXPECT_EQ(MyTime::instance->urls, std::vector<std::string>{"https://localhost"});
    // The ad network controller makes the connectivity checker once its SDK has started.
    for (int i = 0; i < 60 && !ConnectInternetManager::instance; ++i) run.host->Frame();
    ASSERT_TRUE(ConnectInternetManager::instance);
    ASSERT_NE(ConnectInternetManager::instance->lookup, nullptr);
    ASSERT_NE(ConnectInternetManager::instance->device, nullptr);
    BridgeController& bridge = *BridgeController::instance;
    EXPECT_TRUE(bridge.isCheckFirebase) << "the bundled remote settings can always be read";
    CommunityController& community = *CommunityController::instance;
    EXPECT_EQ(community.url, "https://store.example/details?id=com.example.slide");
    EXPECT_EQ(community.urlYoutube, "https://video.example/channel");
    EXPECT_EQ(community.urlMoregames, "") << "no developer page in the settings";
    {
        eng::LogCapture log;
        bridge.Moregames();
        EXPECT_TRUE(log.Contains("there is no developer page to open", eng::LogLevel::Warning));
    }

    const std::string analytics = run.data.File("data/" + desktop::AnalyticsFile::FileName());
    // Starting the game has already written lines, "app_open" among them, so the three calls below
    // are counted from here: the property at `before`, "win" at before + 1 and the advertisement
    // event last.
    const std::size_t before = ReadLines(analytics).size();
    bridge.SetUserProperty("level_max", "2");
    bridge.LogEvent("win");
    bridge.LogAdsEvent(AdsEvent::InterShow, "ingame_ads");
    auto lines = ReadLines(analytics);
    ASSERT_EQ(lines.size(), before + 3);
    // Lines for a property or the user id have no "event" key, hence the lookup with an empty
    // default.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const auto& line) { return line.value("event", "") == "app_open"; }),
              1);
    EXPECT_EQ(lines[before + 1]["event"], "win");
    EXPECT_EQ(lines[before + 1]["userProperties"]["level_max"], "2");
    EXPECT_EQ(lines.back()["event"], "ad_inter_show");
    EXPECT_EQ(lines.back()["parameters"], (nlohmann::json{{"placement", "ingame_ads"}}));

    // The advertisement takes some frames to load, so the wait is bounded at 120 instead of
    // expecting it at once.
    for (int i = 0; i < 120 && !bridge.IsRewardReady(); ++i) run.host->Frame();
    ASSERT_TRUE(bridge.IsRewardReady()) << "the simulated mediation loads a rewarded advertisement";
    bool rewarded = false, failed = false;
    bridge.ShowRewarded(
        "skip", [&] { rewarded = true; }, [&] { failed = true; });
    ASSERT_TRUE(services.Mediation() && services.Mediation()->IsShowing())
        << "the request did not reach the simulated network";
    // The game goes while the advertisement is still showing. The controllers outlive it, which is
    // why `bridge` and `community` can still be read, so each must have let go of its back end or
    // it would keep a dangling pointer.
    game.reset();
    EXPECT_EQ(bridge.Max->sdk, nullptr) << "the mediation controller kept a back end of a game that is gone";
    EXPECT_EQ(bridge.Admob->sdk, nullptr);
    EXPECT_EQ(bridge.analytics.service, nullptr);
    EXPECT_EQ(community.addressOpener, nullptr);
    EXPECT_EQ(InAppReviewManager::Instance->review, nullptr);
    EXPECT_EQ(RemoteConfig::instance->service, nullptr);
    EXPECT_EQ(MyTime::instance->clock, nullptr);
    EXPECT_EQ(ConnectInternetManager::instance->lookup, nullptr);
    // The services go last, with the advertisement still open, and the frame lets the removal take
    // effect. Ending this way must not pay out the reward.
    run.World().Destroy(services.GetNode());
    run.host->Frame();
    EXPECT_FALSE(rewarded);
}

}  // namespace
}  // namespace desktoptest
