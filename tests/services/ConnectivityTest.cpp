// ConnectivityTest.cpp: the connectivity check on a fake network: its first check, the answer and its events,
// re-checks every 15 s while offline, the Wi-Fi states, focus, and look-ups that are slow or never answer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "platform/DeviceNetwork.h"
#include "platform/NameLookup.h"
#include "services/ConnectInternetManager.h"

namespace {

// Runs the connectivity check frame by frame, with a fake name look-up and a fake Wi-Fi state in
// place of the network. The tests set what the fakes answer, let time pass in steps of a sixtieth
// of a second, and then compare the hosts asked, the online state, the two event counts and the
// log. The first check starts by itself 0.2 s after creation, so a test must change the fakes
// before that moment if the first answer is to differ.
struct Connectivity : ::testing::Test {
    eng::LogCapture log;
    eng::MemoryStore store;
    eng::World world{store};
    FakeNameLookup lookup{world.mainThread};
    FakeDeviceNetwork network;
    ConnectInternetManager* checker = nullptr;
    int connects = 0, disconnects = 0;

    void SetUp() override {
        world.Scenes().Register(0, "Loading", [](eng::World&) {});
        world.Scenes().Register(1, "Game", [](eng::World&) {});
        // Starts outside scene 0, the loading scene, where a return of focus asks for no check.
        world.Scenes().LoadNow(1);
        eng::Node& node = world.CreateNode("Checker");
        // The focus test changes scenes twice, and the checker has to live through both changes.
        node.KeepOnSceneChange();
        checker = &node.AddComponent<ConnectInternetManager>();
        checker->lookup = &lookup;
        checker->device = &network;
        // Five names for any index: 0 to 4 give host0 to host4, and 5 gives host0 again, so ten
        // tries show up as two rounds.
        checker->hostNameOrAddress = [](int index) { return "host" + std::to_string(index % 5); };
        checker->onConnectInternet.AddListener([this] { ++connects; });
        checker->onDisconnectInternet.AddListener([this] { ++disconnects; });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Tick(1.0 / 60);
    }
    // Adds a half before the cast, which cuts off the fraction: 4.9 s is 294 frames even if the
    // product lands just below 294.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    int Checks() const {
        int count = 0;
        // Compares the whole text, so the line "Done Device Wifi Android Request" at a check's end
        // is not counted as a second check.
        for (const eng::LogLine& line : log.Lines()) count += line.text == "Device Wifi Android Request";
        return count;
    }
};

TEST_F(Connectivity, TheFirstCheckComesAFifthOfASecondAfterCreationInRealTime) {
    world.time.timeScale = 0;  // the game's clock standing still does not hold it
    // Ten frames are 0.167 s, short of the 0.2 s delay; the two frames after them reach it.
    Frames(10);
    EXPECT_TRUE(lookup.asked.empty());
    Frames(2);
    EXPECT_EQ(lookup.asked, std::vector<std::string>{"host0"});
    Frames(1);
    EXPECT_TRUE(checker->isFirst);
    EXPECT_TRUE(checker->isOnline);
    EXPECT_EQ(connects, 1);
    EXPECT_TRUE(log.Contains("wifiStatus: WIFI_STATE_ENABLED   isConnecting: True", eng::LogLevel::Info));
    for (const char* line : {"API Level: 0", "Device Wifi Android Request", "Done Device Wifi Android Request"})
        EXPECT_TRUE(log.Contains(line)) << line;
    // Four times the 15 s interval, so a re-check wrongly left running would show in the count.
    Seconds(60);
    EXPECT_EQ(Checks(), 1) << "online: no check until focus returns";
}

TEST_F(Connectivity, OfflineTriesTenHostsThenChecksEveryFifteenSecondsUntilOnline) {
    // `SetUp` runs no frame, so the first check has not started yet and already finds the network
    // down.
    lookup.isOnline = false;
    Seconds(1);
    const std::vector<std::string> tenHosts = {"host0", "host1", "host2", "host3", "host4",
                                               "host0", "host1", "host2", "host3", "host4"};
    EXPECT_EQ(lookup.asked, tenHosts);
    EXPECT_FALSE(checker->isOnline);
    // One event for the whole check, not one for each of the ten hosts that failed.
    EXPECT_EQ(disconnects, 1);
    EXPECT_EQ(connects, 0);
    EXPECT_TRUE(log.Contains("HAhahahahah: No such host is known", eng::LogLevel::Error));
    EXPECT_TRUE(log.Contains("wifiStatus: WIFI_STATE_ENABLED   isConnecting: False"));
    Seconds(15);
    EXPECT_EQ(Checks(), 2);
    // The event comes with each offline answer, not only when the state changes from online to
    // offline.
    EXPECT_EQ(disconnects, 2);
    lookup.isOnline = true;
    Seconds(15);
    EXPECT_EQ(Checks(), 3);
    EXPECT_TRUE(checker->isOnline);
    EXPECT_EQ(connects, 1);
    Seconds(30);
    EXPECT_EQ(Checks(), 3) << "no re-check once online";
}

TEST_F(Connectivity, OnlyAWifiBeingSwitchedOffMakesAResolvingDeviceOffline) {
    const struct {
        std::optional<WifiStatus> wifi;  // nothing: the query fails
        const char* shown;
        bool isOnline;
    } cases[] = {
        {WifiStatus::WIFI_STATE_DISABLING, "WIFI_STATE_DISABLING", false},
        {WifiStatus::WIFI_STATE_DISABLED, "WIFI_STATE_DISABLED", true},  // mobile data
        {WifiStatus::WIFI_STATE_ENABLING, "WIFI_STATE_ENABLING", true},
        {WifiStatus::WIFI_STATE_UNKNOWN, "WIFI_STATE_UNKNOWN", true},
        {std::nullopt, "WIFI_STATE_DISABLED", true},
    };
    // Lets the first check end. A `Check` asked for while one is running would join it and start
    // nothing.
    Seconds(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        network.wifi = c.wifi;
        log.Clear();
        checker->Check();
        // Two frames a row make ten in all, far below the 15 s after which the first row's offline
        // answer would bring a re-check of its own.
        Frames(2);
        EXPECT_EQ(checker->isOnline, c.isOnline);
        EXPECT_TRUE(log.Contains(std::string("wifiStatus: ") + c.shown));
        // Works in both directions: the error must be logged when the query fails and must be
        // absent in the other rows.
        EXPECT_EQ(log.Contains("Android request exception: the Wi-Fi service cannot be reached", eng::LogLevel::Error),
                  !c.wifi);
    }
}

TEST_F(Connectivity, FocusChecksOutsideTheLoadingSceneAndCancelsTheWaitingRecheck) {
    lookup.isOnline = false;
    Seconds(1);
    ASSERT_EQ(Checks(), 1);
    world.Scenes().LoadNow(0);
    world.SetFocus(true);
    Frames(1);
    EXPECT_EQ(Checks(), 1) << "no check on the loading scene";
    world.Scenes().LoadNow(1);
    Seconds(5);
    world.SetFocus(true);
    // No frame has run since the focus came back, so the check starts within `SetFocus`.
    EXPECT_EQ(Checks(), 2);
    Seconds(12);  // 17 s after the first answer: its re-check would have come by now
    EXPECT_EQ(Checks(), 2);
    // The focus check was answered about 6 s into the test, so its re-check is due at about 21 s;
    // these 4 s carry the clock from 18 s to 22 s.
    Seconds(4);
    EXPECT_EQ(Checks(), 3) << "15 s after the focus check's answer";
}

// A name server that takes 3 s holds no frame: the frames go on and the answer comes when the look-up does.
TEST_F(Connectivity, ASlowLookUpHoldsNoFrameAndChecksAskedMeanwhileAreTheSameCheck) {
    lookup.isHeld = true;
    Seconds(1);
    ASSERT_EQ(lookup.HeldCount(), 1);
    const std::int64_t before = world.time.frameCount;
    // Together with the second before, the look-up is held for about 3.8 s, which stays below the
    // 5 s at which the check would give up.
    Seconds(3);
    EXPECT_EQ(world.time.frameCount - before, 180);
    EXPECT_TRUE(checker->IsChecking());
    checker->Check();
    world.SetFocus(true);
    EXPECT_EQ(lookup.HeldCount(), 1) << "a check asked for while one runs is that one";
    EXPECT_EQ(Checks(), 1);
    lookup.AnswerHeld();
    Frames(1);
    EXPECT_FALSE(checker->IsChecking());
    EXPECT_TRUE(checker->isOnline);
    EXPECT_EQ(connects, 1);
}

TEST_F(Connectivity, ALookUpThatNeverAnswersEndsTheCheckOfflineAfterFiveSeconds) {
    lookup.isHeld = true;
    // Twelve frames are the 0.2 s start delay, so the waits below are measured from the start of
    // the check.
    Frames(12);  // the check starts
    ASSERT_TRUE(checker->IsChecking());
    Seconds(4.9);
    EXPECT_TRUE(checker->IsChecking());
    // Brings the wait from 4.9 s to 5.1 s, so the limit is crossed between the two readings.
    Seconds(0.2);
    EXPECT_FALSE(checker->IsChecking());
    EXPECT_FALSE(checker->isOnline);
    EXPECT_EQ(disconnects, 1);
    EXPECT_TRUE(log.Contains("Time Out!", eng::LogLevel::Error));
    lookup.AnswerHeld();  // the late answer belongs to a check that has ended
    Frames(2);
    EXPECT_FALSE(checker->isOnline);
    EXPECT_EQ(connects, 0);
    Seconds(15);
    EXPECT_EQ(Checks(), 2) << "offline: checked again 15 s later";
}

}  // namespace
