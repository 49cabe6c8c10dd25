// ServicesRunTest.cpp: the `slidewood` program's services, headless: remote settings from a local web server kept
// for the next run, a start with an unreachable address, and the analytics file of a won level.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "backends/SqliteStore.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/desktop/LocalServer.h"

namespace desktoptest {
namespace {

int RunProgram(const std::string& arguments) {
    std::string command = std::string("'") + SLIDEWOOD_PROGRAM + "' " + arguments + " >/dev/null 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A data folder whose settings fetch the remote settings from `url` and look up only this machine's name.
void WriteSettings(const std::string& folder, const std::string& url) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/settings.json")
        << nlohmann::json{{"remoteSettingsUrl", url}, {"clock", {{"hosts", {"https://localhost"}}}}}.dump();
}

std::vector<nlohmann::json> AnalyticsLines(const std::string& folder) {
    std::ifstream in(folder + "/analytics.jsonl");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line, nullptr, false));
    return lines;
}

TEST(ServicesRun, RemoteSettingsFromALocalServerAreStoredAndStayInForceWhenTheServerIsGone) {
    TempDir dir;
    const std::string data = dir.File("data");
    {
        LocalServer server({{"/remote.json", LocalServer::Reply("200 OK", R"({"android_timeIntersitialDefault": "30",
            "android_levelAllowADS": "2.9", "android_showAdsIngame": "Yes", "android_taichithreshold": "0.05",
            "android_timeRefreshBanner": "12"})")}});
        WriteSettings(data, server.Url("/remote.json"));
        ASSERT_EQ(RunProgram("--headless --level 1 --frames 240 --data '" + data + "'"), 0);
        EXPECT_EQ(server.Requests(), 1) << "one fetch a run";
    }
    std::string error;
    {
        auto store = SqliteStore::Open(data + "/slidewood.db", error);
        ASSERT_TRUE(store) << error;
        EXPECT_EQ(store->GetFloat("TimeShowAds", -1), 30.0f);
        EXPECT_EQ(store->GetInt("LevelShowAds", -1), 2);
        EXPECT_EQ(store->GetInt("CanShowAdsIngame", -1), 1);
        EXPECT_EQ(store->GetFloat("taichi_threshold", -1), 0.05f);
        EXPECT_EQ(store->GetFloat("TimeRefreshBanner", -1), 12.0f);
    }
    WriteSettings(data, "http://127.0.0.1:1/remote.json");  // nothing listens there
    ASSERT_EQ(RunProgram("--headless --level 1 --frames 240 --data '" + data + "'"), 0);
    auto store = SqliteStore::Open(data + "/slidewood.db", error);
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(store->GetFloat("TimeShowAds", -1), 30.0f);
    EXPECT_EQ(store->GetInt("CanShowAdsIngame", -1), 1);
}

// The user properties stand in each event line as they were when it was logged.
TEST(ServicesRun, TheAnalyticsOfAWonFirstLevelHoldItsPropertiesAndEventsInOrder) {
    TempDir dir;
    const std::string data = dir.File("data");
    WriteSettings(data, "");
    const std::string script = std::string(SLIDEWOOD_SOURCE_DIR) + "/tests/desktop/scripts/win-first-level.txt";
    ASSERT_EQ(RunProgram("--headless --seed 1 --data '" + data + "' --script '" + script + "'"), 0);
    std::vector<std::string> sequence;
    nlohmann::json win, impression;
    for (const nlohmann::json& line : AnalyticsLines(data)) {
        ASSERT_TRUE(line.is_object()) << "a torn or broken line";
        // The advertisements' events and the first run's properties of the ad policy come between the game's.
        const std::string event = line.value("event", "");
        const std::string property = line.value("userProperty", "");
        if (event == "ad_impression" && impression.is_null()) impression = line;
        if (event.rfind("ad", 0) == 0 || event == "inter_attempt" || event == "reward_attempt" ||
            property == "level_reach" || property == "app_version")
            continue;
        if (line.contains("event")) sequence.push_back("event " + line["event"].get<std::string>());
        if (line.contains("userProperty"))
            sequence.push_back("property " + line["userProperty"].get<std::string>() + " " +
                               line["value"].get<std::string>());
        if (line.contains("userId")) sequence.push_back("user-id");
        if (line.value("event", "") == "win") win = line;
    }
    // The services start on the loading screen, before the game scene's first start opens its level.
    const std::vector<std::string> expected = {"event app_open",         "user-id",
                                               "property retent_type 0", "property level_classic 1",
                                               "property move_count 3",  "event win"};
    EXPECT_EQ(sequence, expected);
    EXPECT_EQ(win["userProperties"], (nlohmann::json{{"app_version", SLIDEWOOD_VERSION},
                                                     {"level_classic", "1"},
                                                     {"level_reach", "1"},
                                                     {"move_count", "3"},
                                                     {"retent_type", "0"}}));
    EXPECT_EQ(win["parameters"], nlohmann::json::object());
    // A paid impression of the simulated mediation (its banner, under the level) carries its six parameters.
    ASSERT_FALSE(impression.is_null());
    EXPECT_EQ(impression["parameters"]["ad_platform"], "AppLovin");
    EXPECT_EQ(impression["parameters"]["currency"], "USD");
    EXPECT_DOUBLE_EQ(impression["parameters"]["value"].get<double>(), 0.0015);
}

}  // namespace
}  // namespace desktoptest
