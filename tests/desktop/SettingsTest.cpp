// SettingsTest.cpp: the settings file is created on first run, and read only when all of it passes; a file that
// is no settings file (a pipe, a device, a huge one) is refused at once.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "desktop/Settings.h"
#include "engine/Log.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/support/Deadline.h"

namespace desktoptest {
namespace {

// Covers both directions: LoadSettings on a folder without a settings file returns the defaults
// and writes them, and ParseSettings on the written text must give equal settings with no notes,
// so the writer uses no member that the parser doesn't know.
TEST(Settings, AFirstRunWritesTheDefaultsAndTheyReadBackTheSame) {
    TempDir dir;
    std::filesystem::create_directories(dir.File("data"));
    desktop::Settings first = desktop::LoadSettings(dir.File("data"));
    EXPECT_EQ(first, desktop::Settings{});
    std::string written = ReadFile(desktop::SettingsPath(dir.File("data")));
    desktop::Settings parsed;
    // Moves the rate to 0.1 before parsing, so a default other than 0.1 has to come from the
    // written text to satisfy the comparison below.
    parsed.adFillRate = 0.1;
    std::string error;
    std::vector<std::string> notes;
    ASSERT_TRUE(desktop::ParseSettings(written, parsed, error, notes)) << error;
    EXPECT_EQ(parsed, desktop::Settings{});
    EXPECT_TRUE(notes.empty());
}

// Separates the two kinds of message: an unknown member such as comment is reported in notes and
// the parse still succeeds, while error is for a text that is refused. The ads object gives only
// fillRate, so its latency must keep the default even though the object is present.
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
    // Hosts are kept exactly as written, including a bracketed IPv6 address with its port and
    // closing slash.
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
        {"not json", "not valid JSON at line 1, column 2 (invalid literal)"},
        {"{\n  \"ads\": {\"fillRate\": tru\n}}", "not valid JSON at line 2, column 25 (invalid literal)"},
        {"{\"ads\": {}\n", "not valid JSON at line 1, column 10 (unexpected end of input; expected '}')"},
        {"", "not valid JSON at line 1, column 1"},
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
        // A marker that must survive the refusal. In the last case the text holds a valid rate of
        // 0.5 before the bad address, so a parser that stored members as it read them would leave
        // 0.5 here.
        settings.adFillRate = 0.75;
        std::string error;
        std::vector<std::string> notes;
        EXPECT_FALSE(desktop::ParseSettings(c.text, settings, error, notes)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave: " << error;
        EXPECT_DOUBLE_EQ(settings.adFillRate, 0.75) << c.text;
    }
}

// Only the fill rate is out of range, yet the valid address beside it must not be taken either,
// which the comparison with the defaults shows. The file must keep its text: writing the defaults
// is for a first run, and here it would destroy the player's own entries.
TEST(Settings, ABadFileIsLeftForThePlayerToMendAndTheDefaultsAreUsed) {
    TempDir dir;
    std::string path = desktop::SettingsPath(dir.File(""));
    const std::string bad = R"({"ads": {"fillRate": 2}, "remoteSettingsUrl": "https://example.org/r.json"})";
    WriteFile(path, bad);
    eng::LogCapture log;
    desktop::Settings settings = desktop::LoadSettings(dir.File(""));
    EXPECT_EQ(settings, desktop::Settings{});
    EXPECT_EQ(ReadFile(path), bad);
    EXPECT_TRUE(log.Contains("ads.fillRate", eng::LogLevel::Warning));
}

// Read in time and size bounded by the file's own: nothing waits on a pipe or reads an endless device.
TEST(Settings, AFileThatIsNoSettingsFileIsRefusedAtOnceAndLeftAsItIs) {
    const struct {
        const char* name;
        std::function<void(const std::string& path)> make;
        const char* reason;
    } cases[] = {
        {"named pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }, "not a regular file"},
        {"endless device", [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
         "not a regular file"},
        {"folder", [](const std::string& path) { std::filesystem::create_directory(path); }, "not a regular file"},
        {"over a megabyte",
         [](const std::string& path) { WriteFile(path, "{\"comment\": \"" + std::string(1 << 20, 'x') + "\"}"); },
         "larger than 1048576 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string folder = dir.File("");
        const std::string path = desktop::SettingsPath(folder);
        c.make(path);
        // symlink_status doesn't follow links, so the device case is recorded as a link. The
        // comparison after the load would then notice if the link had been replaced by a file.
        const auto kind = std::filesystem::symlink_status(path).type();
        // Only a regular file is read here, because reading the pipe would wait for a writer and
        // reading the device would never end.
        const std::string before = kind == std::filesystem::file_type::regular ? ReadFile(path) : "";
        // The load runs under a deadline so that one which blocks on the pipe or keeps reading the
        // device fails the test. The checks on the result and the log are joined into the single
        // value that the function returns.
        EXPECT_TRUE(EndsWithin(10, [&] {
            eng::LogCapture log;
            return desktop::LoadSettings(folder) == desktop::Settings{} &&
                   log.Contains(c.reason, eng::LogLevel::Warning) && log.Contains("the defaults are");
        }));
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), kind);
        if (kind == std::filesystem::file_type::regular) {
            // Comparing inside EXPECT_TRUE keeps a mismatch from printing both texts, which are
            // over a megabyte each.
            EXPECT_TRUE(ReadFile(path) == before);
        }
    }
}

// A file of many members is read whole (in time that grows with its size alone: see bench/SettingsBench), and its
// unknown members are counted rather than each named.
TEST(Settings, ManyUnknownMembersAreCountedNotEachNamed) {
    TempDir dir;
    const std::string folder = dir.File("");
    std::string text = R"({"ads": {"fillRate": 0.5})";
    // Adds members m0 to m79999 to an object left open by the line above and closed after the
    // loop. The text comes to 868916 bytes, and the check below keeps it under the size limit,
    // where the file would be refused before its members were looked at.
    for (int i = 0; i < 80000; ++i) text += ",\"m" + std::to_string(i) + "\":0";
    text += "}";
    ASSERT_LT(text.size(), 1u << 20);
    WriteFile(desktop::SettingsPath(folder), text);
    eng::LogCapture log;
    desktop::Settings settings = desktop::LoadSettings(folder);
    EXPECT_DOUBLE_EQ(settings.adFillRate, 0.5);
    // Ten unknown members are named on a line each and one more line counts the rest: 80000 - 10 =
    // 79990. The exact number of lines also rules out other messages during the load.
    EXPECT_EQ(log.Lines().size(), 11u);
    EXPECT_TRUE(log.Contains("79990 more unknown members are ignored", eng::LogLevel::Warning));
}

}  // namespace
}  // namespace desktoptest
