// AdsRunTest.cpp: the `slidewood` program's advertisements as a player meets them: a first start goes from the
// loading screen to the tutorial with none, a second start opens with the app-open advertisement, and with every
// fill rate at 0 the game plays on and the loading screen waits no longer than its bounds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backends/SqliteStore.h"
#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

int RunProgram(const std::string& arguments) {
    const std::string command =
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" SLIDEWOOD_PROGRAM "' " + arguments + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The local machine answers the connectivity check, so that the game is online without a network.
void WriteSettings(const std::string& folder, double fillRate) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/settings.json")
        << nlohmann::json{{"ads", {{"fillRate", fillRate}}}, {"clock", {{"hosts", {"https://localhost"}}}}}.dump();
}

std::vector<std::string> Events(const std::string& folder) {
    std::ifstream in(folder + "/analytics.jsonl");
    std::vector<std::string> events;
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
        if (entry.is_object() && entry.contains("event")) events.push_back(entry["event"].get<std::string>());
    }
    return events;
}

int Count(const std::vector<std::string>& events, const std::string& name) {
    return static_cast<int>(std::count(events.begin(), events.end(), name));
}

// The frames a run drew: one line each in its --frame-times file.
int FramesOf(const std::string& path) {
    std::ifstream in(path);
    int frames = 0;
    for (std::string line; std::getline(in, line);) frames += !line.empty() && line[0] != '#';
    return frames;
}

std::string Write(const TempDir& dir, const std::string& name, const std::string& script) {
    std::ofstream(dir.File(name)) << script;
    return dir.File(name);
}

TEST(AdsRun, AFirstStartShowsNoAdvertisementAndASecondOpensWithOne) {
    TempDir dir;
    const std::string data = dir.File("data");
    WriteSettings(data, 1);
    const std::string script = Write(dir, "start.txt", "wait game\nwait 3\n");
    ASSERT_EQ(RunProgram("--headless --seed 1 --data '" + data + "' --script '" + script + "'"), 0);
    std::vector<std::string> events = Events(data);
    EXPECT_EQ(Count(events, "ad_aoa_show") + Count(events, "ad_inter_show") + Count(events, "ads_reward_show"), 0)
        << "the first start goes from the loading screen to the tutorial";
    EXPECT_EQ(Count(events, "ad_aoa_load"), 1) << "an app-open advertisement loaded for the next start";

    // The opening advertisement holds the loading screen until its Continue, 3 s after it came.
    const std::string opening = Write(dir, "opening.txt", "wait 8.5\nclick canvas 540 280\nwait game\nwait 1\n");
    ASSERT_EQ(RunProgram("--headless --seed 1 --data '" + data + "' --script '" + opening + "' --frame-times '" +
                         dir.File("frames.txt") + "'"),
              0);
    EXPECT_LT(FramesOf(dir.File("frames.txt")), 12 * 60) << "the game scene did not come after the Continue";
    events = Events(data);
    EXPECT_EQ(Count(events, "ad_aoa_show"), 1) << "the second start opens with the app-open advertisement";
    std::string error;
    auto store = SqliteStore::Open(data + "/slidewood.db", error);
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(store->GetInt("Amount_Open", 0), 2);
}

TEST(AdsRun, WithEveryFillRateAt0TheGamePlaysOnWithinTheLoadersBounds) {
    TempDir dir;
    const std::string data = dir.File("data");
    WriteSettings(data, 0);
    const std::string win = std::string(SLIDEWOOD_SOURCE_DIR) + "/tests/desktop/scripts/win-first-level.txt";
    ASSERT_EQ(RunProgram("--headless --seed 1 --data '" + data + "' --script '" + win + "' --frame-times '" +
                         dir.File("first.txt") + "'"),
              0);
    // The script's own waits are 5.6 s after the game scene took over: the rest is the loading screen.
    const double loadingSeconds = (FramesOf(dir.File("first.txt")) - 5.6 * 60) / 60;
    EXPECT_LT(loadingSeconds, 6) << "the loading screen waited for an advertisement that never comes";
    std::string error;
    {
        auto store = SqliteStore::Open(data + "/slidewood.db", error);
        ASSERT_TRUE(store) << error;
        EXPECT_NE(
            store->GetString("DataPlayerClassic").find(R"({"level":1,"col":3,"row":3,"bestTime":2,"isDone":true)"),
            std::string::npos)
            << "the first level was not won";
    }

    // A returning player in level 1 asks to skip it: no advertisement, so no skip.
    const std::string skipping = dir.File("skipping");
    WriteSettings(skipping, 0);
    const std::string skip = std::string(SLIDEWOOD_SOURCE_DIR) + "/tests/desktop/scripts/skip-by-advertisement.txt";
    ASSERT_EQ(RunProgram("--headless --seed 1 --level 1 --data '" + skipping + "' --script '" + skip +
                         "' --frame-times '" + dir.File("second.txt") + "'"),
              0);
    EXPECT_LT((FramesOf(dir.File("second.txt")) - 9.5 * 60) / 60, 6) << "this start's loading screen waited too";
    std::vector<std::string> events = Events(data);
    for (const std::string& event : Events(skipping)) events.push_back(event);
    for (const char* shown : {"ad_aoa_show", "ad_inter_show", "ad_admob_inter_show", "ads_reward_show"})
        EXPECT_EQ(Count(events, shown), 0) << shown;
    EXPECT_GT(Count(events, "ads_reward_fail"), 0);
    EXPECT_GT(Count(events, "ad_aoa_fail"), 0);
    auto store = SqliteStore::Open(skipping + "/slidewood.db", error);
    ASSERT_TRUE(store) << error;
    EXPECT_NE(store->GetString("DataPlayerClassic")
                  .find(R"({"level":2,"col":3,"row":3,"bestTime":0,"isDone":false,"isUnlock":false})"),
              std::string::npos)
        << "a skip was granted without an advertisement";
}

}  // namespace
}  // namespace desktoptest
