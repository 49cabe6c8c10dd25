// SettingsTest.cpp: the settings file is created on first run, read only when all of it passes, and
// the data folder's store survives a damaged file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop/Settings.h"
#include "desktop/Storage.h"
#include "engine/Log.h"
#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST(Settings, AFirstRunWritesTheDefaultsAndTheyReadBackTheSame) {
    TempDir dir;
    std::filesystem::create_directories(dir.File("data"));
    desktop::Settings first = desktop::LoadSettings(dir.File("data"));
    EXPECT_EQ(first, desktop::Settings{});
    std::string written = Read(desktop::SettingsPath(dir.File("data")));
    desktop::Settings parsed;
    parsed.adFillRate = 0.1;
    std::string error;
    std::vector<std::string> notes;
    ASSERT_TRUE(desktop::ParseSettings(written, parsed, error, notes)) << error;
    EXPECT_EQ(parsed, desktop::Settings{});
    EXPECT_TRUE(notes.empty());
}

TEST(Settings, AGoodFileIsTakenWholeAndMissingMembersKeepTheirDefaults) {
    std::string text = R"({"ads": {"fillRate": 0.25}, "remoteSettingsUrl": "https://example.org/remote.json",
        "identifiers": {"mediationRewardedAdUnit": "0123456789abcdef", "attributionToken": "abc123def456",
                        "storeAppId": "com.example.slide_1"},
        "addresses": {"storePage": "https://store.example/details?id={0}"}, "comment": "mine",
        "clock": {"hosts": ["https://localhost", "https://[::1]:8443/"]},
        "promotion": {"installedApps": ["com.example.other", "org.example_2"]}, "qa": {"pictureFolder": "/tmp/p"}})";
    desktop::Settings settings;
    std::string error;
    std::vector<std::string> notes;
    ASSERT_TRUE(desktop::ParseSettings(text, settings, error, notes)) << error;
    EXPECT_DOUBLE_EQ(settings.adFillRate, 0.25);
    EXPECT_DOUBLE_EQ(settings.adLatencySeconds, desktop::Settings{}.adLatencySeconds);
    EXPECT_EQ(settings.remoteSettingsUrl, "https://example.org/remote.json");
    EXPECT_EQ(settings.mediationRewardedAdUnit, "0123456789abcdef");
    EXPECT_EQ(settings.attributionToken, "abc123def456");
    EXPECT_EQ(settings.storeAppId, "com.example.slide_1");
    EXPECT_EQ(settings.storePageAddress, "https://store.example/details?id={0}");
    EXPECT_EQ(settings.clockHosts, (std::vector<std::string>{"https://localhost", "https://[::1]:8443/"}));
    EXPECT_EQ(settings.installedApps, (std::vector<std::string>{"com.example.other", "org.example_2"}));
    EXPECT_EQ(settings.qaPictureFolder, "/tmp/p");
    EXPECT_EQ(notes, std::vector<std::string>{"unknown member comment"});
}

TEST(Settings, AnyBadMemberRefusesTheWholeTextAndLeavesTheSettingsAsTheyWere) {
    struct Case {
        const char* text;
        const char* reason;
    } cases[] = {
        {"not json", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {R"({"ads": {"fillRate": 1.5}})", "ads.fillRate"},
        {R"({"ads": {"fillRate": true}})", "ads.fillRate"},
        {R"({"ads": {"latencySeconds": -1}})", "ads.latencySeconds"},
        {R"({"ads": 3})", "ads must be an object"},
        {R"({"remoteSettingsUrl": "ftp://host/file"})", "remoteSettingsUrl"},
        {R"({"remoteSettingsUrl": 7})", "remoteSettingsUrl"},
        {R"({"clock": {"hosts": []}})", "clock.hosts"},
        {R"({"clock": {"hosts": ["http://example.org"]}})", "clock.hosts"},
        {R"({"clock": {"hosts": ["https://"]}})", "clock.hosts"},
        {R"({"clock": {"hosts": "https://example.org"}})", "clock.hosts"},
        {R"({"clock": {"hosts": [7]}})", "clock.hosts"},
        {R"({"identifiers": {"mediationSdkKey": "short"}})", "identifiers.mediationSdkKey"},
        {R"({"identifiers": {"mediationBannerAdUnit": "0123456789ABCDEF"}})", "identifiers.mediationBannerAdUnit"},
        {R"({"identifiers": {"attributionToken": "abc-123-def-"}})", "identifiers.attributionToken"},
        {R"({"identifiers": {"bannerAdUnit": 12}})", "identifiers.bannerAdUnit must be a text"},
        {R"({"identifiers": {"storeAppId": "x&y=1"}})", "identifiers.storeAppId"},
        {R"({"addresses": {"storePage": "https://store.example/details"}})", "addresses.storePage"},
        {R"J({"addresses": {"socialPage": "javascript:alert(1)"}})J", "addresses.socialPage"},
        {R"({"promotion": {"installedApps": "com.example.other"}})", "promotion.installedApps"},
        {R"({"promotion": {"installedApps": ["../x"]}})", "promotion.installedApps"},
        {R"({"promotion": {"installedApps": [""]}})", "promotion.installedApps"},
        {R"J({"addresses": {"instagramPage": "javascript:alert(1)"}})J", "addresses.instagramPage"},
        // A good member before a bad one is not taken either.
        {R"({"ads": {"fillRate": 0.5}, "addresses": {"videoChannel": "file:///etc/passwd"}})",
         "addresses.videoChannel"},
    };
    for (const Case& c : cases) {
        desktop::Settings settings;
        settings.adFillRate = 0.75;
        std::string error;
        std::vector<std::string> notes;
        EXPECT_FALSE(desktop::ParseSettings(c.text, settings, error, notes)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave: " << error;
        EXPECT_DOUBLE_EQ(settings.adFillRate, 0.75) << c.text;
    }
}

TEST(Settings, ABadFileIsLeftForThePlayerToMendAndTheDefaultsAreUsed) {
    TempDir dir;
    std::string path = desktop::SettingsPath(dir.File(""));
    const std::string bad = R"({"ads": {"fillRate": 2}, "remoteSettingsUrl": "https://example.org/r.json"})";
    Write(path, bad);
    eng::LogCapture log;
    desktop::Settings settings = desktop::LoadSettings(dir.File(""));
    EXPECT_EQ(settings, desktop::Settings{});
    EXPECT_EQ(Read(path), bad);
    EXPECT_TRUE(log.Contains("ads.fillRate", eng::LogLevel::Warning));
}

TEST(Storage, ADamagedStoreIsSetAsideAndANewOneKeepsWhatIsWritten) {
    TempDir dir;
    std::string folder = dir.File("deep/data");
    std::string error;
    ASSERT_EQ(desktop::ResolveDataFolder(folder, error), folder) << error;
    const std::string garbage(4096, 'x');
    Write(desktop::StorePath(folder), garbage);
    eng::LogCapture log;
    {
        auto store = desktop::OpenStore(folder);
        store->SetInt("Sounds", 1);
    }
    auto reopened = desktop::OpenStore(folder);
    EXPECT_EQ(reopened->GetInt("Sounds", -1), 1);
    int asides = 0;
    for (auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind("slidewood.db.damaged-", 0) == 0) {
            ++asides;
            EXPECT_EQ(Read(entry.path().string()), garbage);
        }
    EXPECT_EQ(asides, 1);
    EXPECT_TRUE(log.Contains("kept as", eng::LogLevel::Warning));
}

}  // namespace
}  // namespace desktoptest
