// ClockTest.cpp: the game's clock: times as text and back, new calendar days, the count of days since the first
// play with its stored entries, and the host list of the connectivity check.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "platform/ClockSource.h"
#include "sound_clock/DateTime.h"
#include "sound_clock/MyTime.h"

namespace {

// Drives the MyTime component with a device clock set by hand and a store that notes the order of
// its writes, and tests the date functions under it directly. StartAt plays one start of the
// application: it builds a new world on the same store and runs the first frame, so a second call
// acts as a restart that finds what the last one stored. Tests then look at the component's flags,
// the store and the day counts it sent. Game time moves only through Tick.
constexpr const char* kFormat = "dd/MM/yyyy HH:mm:ss";

// Text that does not parse fails the test but still gives a default time, so the remaining checks
// can run.
DateTime At(const char* text) {
    std::optional<DateTime> time = ParseDateTime(text, kFormat);
    EXPECT_TRUE(time) << text;
    return time.value_or(DateTime{});
}

CivilTime Civil(const char* text) { return At(text).Civil(); }

// Remembers the order in which keys were written.
class OrderedStore : public eng::MemoryStore {
public:
    std::vector<std::string> writes;
    // The key is noted before the value goes on to the real store. Only whole numbers and strings
    // are noted; a float written to this store would not appear in the list.
    void SetInt(const std::string& key, int value) override {
        writes.push_back(key);
        MemoryStore::SetInt(key, value);
    }
    void SetString(const std::string& key, const std::string& value) override {
        writes.push_back(key);
        MemoryStore::SetString(key, value);
    }
};

struct Clock : ::testing::Test {
    eng::LogCapture log;
    OrderedStore store;
    FakeClockSource device;
    // Each world is built on `store`, and its clock component points at `device`, so both are
    // declared above it and outlive it.
    std::unique_ptr<eng::World> world;
    MyTime* clock = nullptr;
    // The component asks for this through a function that reads the field each time, so a test can
    // change it after the start.
    bool isServicesChecked = true;
    std::vector<std::string> retentionSent;

    void TearDown() override { world.reset(); }

    // A start of the application at the device time `now`; its first frame runs the clock's start-up.
    void StartAt(const char* now) {
        // The old world goes before the device time is set and the new one is built, so no two
        // starts are alive on the store at once. `clock` points into the world and must not be
        // used between this line and its new assignment.
        world.reset();
        device.now = Civil(now);
        world = std::make_unique<eng::World>(store);
        clock = &world->CreateNode("Services").AddComponent<MyTime>();
        clock->clock = &device;
        clock->isServicesChecked = [this] { return isServicesChecked; };
        clock->isDeviceTest = [] { return true; };
        clock->setPropertyRetendDay = [this](const std::string& days) { retentionSent.push_back(days); };
        // Clearing the list just before the first frame leaves in it only what the start-up itself
        // writes, without the entries a test prepared.
        store.writes.clear();
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Tick(1.0 / 60);
    }
};

TEST(DateTime, TimesAreWrittenAndReadInTheFixedFormatAndOnlyRealDatesRead) {
    EXPECT_EQ(FormatDateTime(At("05/03/2026 07:08:09"), kFormat), "05/03/2026 07:08:09");
    EXPECT_EQ(FormatDateTime(At("29/02/2024 23:59:59"), "yyyy-MM-dd HH.mm.ss"), "2024-02-29 23.59.59");
    // Seconds are counted from the start of 1970, and earlier times are negative.
    EXPECT_EQ(At("01/01/1970 00:00:01").seconds, 1);
    EXPECT_EQ(At("31/12/1969 23:59:59").seconds, -1);
    // Single-digit days, a trailing space and a missing time are refused along with dates that do
    // not exist: 29/02 reads for 2024, a leap year, but not for 2025.
    for (const char* bad : {"31/02/2026 10:00:00", "29/02/2025 10:00:00", "1/1/2026 10:00:00", "01/13/2026 10:00:00",
                            "00/01/2026 10:00:00", "01/01/2026 24:00:00", "01/01/2026 10:60:00", "01/01/2026 10:00:00 ",
                            "01/01/2026", "", "ab/cd/efgh ij:kl:mn"})
        EXPECT_FALSE(ParseDateTime(bad, kFormat)) << bad;
    EXPECT_EQ(At("10/10/2026 10:30:00").Midnight(), At("10/10/2026 00:00:00"));
}

TEST_F(Clock, ANewDayIsALaterCalendarDateNeverAnEarlierOne) {
    // Dates decide, not elapsed time: one second across midnight is a new day, while 14 hours
    // within the same date are not.
    const struct {
        const char* old;
        const char* now;
        bool isNewDay;
    } cases[] = {
        {"14/03/2026 08:00:00", "14/03/2026 22:00:00", false}, {"14/03/2026 23:59:59", "15/03/2026 00:00:00", true},
        {"31/01/2026 12:00:00", "01/02/2026 09:00:00", true},  {"31/12/2025 23:00:00", "01/01/2026 01:00:00", true},
        {"15/03/2026 12:00:00", "14/03/2026 12:00:00", false},  // the device clock was set back a day
        {"14/03/2026 12:00:00", "14/03/2025 12:00:00", false},
    };
    for (const auto& c : cases) {
        StartAt(c.now);
        EXPECT_EQ(clock->CheckNewDay(At(c.old)), c.isNewDay) << c.old << " → " << c.now;
    }
}

// The stored day entries before a start, and what the start leaves.
TEST_F(Clock, TheDayCountFollowsCalendarDaysFromTheFirstPlay) {
    // The expected count is the time since the first play in days, rounded up: 9 hours give 1,
    // exactly two days give 2, and three days and one hour give 4. It never drops: in the last row
    // two days have passed, but the stored 5 stays.
    const struct {
        const char* what;
        const char* lastDay;   // "FirstLoginDay", null when absent
        const char* firstDay;  // "FirstLoginGameDay"
        int retention;         // -1: absent
        const char* now;
        bool isNewDay;
        int expected;
    } cases[] = {
        {"a second start on the same day", "14/03/2026 08:00:00", "14/03/2026 08:00:00", 0, "14/03/2026 21:00:00",
         false, 0},
        {"23:00, then 08:00 the next day", "13/03/2026 23:00:00", "13/03/2026 23:00:00", 0, "14/03/2026 08:00:00", true,
         1},
        {"08:00, then three days later at 09:00", "11/03/2026 08:00:00", "11/03/2026 08:00:00", 0,
         "14/03/2026 09:00:00", true, 4},
        {"exactly two days later", "12/03/2026 12:00:00", "12/03/2026 12:00:00", 0, "14/03/2026 12:00:00", true, 2},
        {"a day of 25 hours, the clocks going back", "25/10/2025 12:00:00", "25/10/2025 12:00:00", 0,
         "26/10/2025 12:00:00", true, 1},
        {"across the year's end", "31/12/2025 20:00:00", "30/12/2025 20:00:00", 1, "01/01/2026 10:00:00", true, 2},
        {"the clock set back a day", "15/03/2026 12:00:00", "10/03/2026 12:00:00", 5, "14/03/2026 12:00:00", false, 5},
        {"a count that would go down", "13/03/2026 12:00:00", "12/03/2026 12:00:00", 5, "14/03/2026 12:00:00", true, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows use one store, so the entries of the row before must go, or an absent one would
        // seem present.
        store.DeleteAll();
        retentionSent.clear();
        if (c.lastDay) store.SetString("FirstLoginDay", c.lastDay);
        store.SetString("FirstLoginGameDay", c.firstDay);
        if (c.retention >= 0) store.SetInt("retention", c.retention);
        StartAt(c.now);
        EXPECT_TRUE(clock->isDoneStart);
        EXPECT_EQ(clock->isFirstLoginNewDay, c.isNewDay);
        EXPECT_EQ(store.GetInt("retention", -1), c.expected);
        // A new day moves the last day to the present start; the first day stays as it was, since
        // the count is measured from it.
        EXPECT_EQ(store.GetString("FirstLoginDay"), c.isNewDay ? c.now : c.lastDay);
        EXPECT_EQ(store.GetString("FirstLoginGameDay"), c.firstDay);
        // The count is sent on every new day, even when it has not risen: the last row sends 5
        // again.
        EXPECT_EQ(retentionSent,
                  c.isNewDay ? std::vector<std::string>{std::to_string(c.expected)} : std::vector<std::string>{});
        if (!c.isNewDay) {
            EXPECT_TRUE(store.writes.empty()) << "nothing is stored on a day already counted";
        }
    }
}

TEST_F(Clock, TheFirstStartEverWritesTheFirstDayBeforeTheCount) {
    isServicesChecked = false;
    StartAt("14/03/2026 10:00:00");
    Frames(10);
    EXPECT_FALSE(clock->isDoneStart) << "the start-up waits for the services' check";
    EXPECT_TRUE(store.writes.empty());
    // One frame is enough once the check has answered, since the start-up was only waiting for it.
    isServicesChecked = true;
    Frames(1);
    EXPECT_TRUE(clock->isDoneStart);
    EXPECT_TRUE(clock->isFirstLoginNewDay);
    EXPECT_EQ(store.writes, (std::vector<std::string>{"FirstLoginDay", "FirstLoginGameDay", "retention"}))
        << "killed between the last two, a start would otherwise find a count with no first day, at 0 for ever";
    // The twelve frames run so far are 0.2 seconds, so the stored time still shows the second of
    // the start.
    EXPECT_EQ(store.GetString("FirstLoginDay"), "14/03/2026 10:00:00");
    EXPECT_EQ(store.GetInt("retention", -1), 0);
    EXPECT_EQ(retentionSent, std::vector<std::string>{"0"});
    EXPECT_TRUE(log.Contains("D0"));
}

TEST_F(Clock, AnUnreadableLastDayIsSetAsideAndTheCountGoesOnFromNow) {
    store.SetString("FirstLoginDay", "yesterday-ish");
    store.SetString("FirstLoginGameDay", "10/03/2026 12:00:00");
    store.SetInt("retention", 3);
    StartAt("14/03/2026 12:00:00");
    EXPECT_FALSE(clock->isFirstLoginNewDay);
    EXPECT_EQ(store.GetString("FirstLoginDay.unreadable"), "yesterday-ish");
    EXPECT_EQ(store.GetString("FirstLoginDay"), "14/03/2026 12:00:00");
    EXPECT_TRUE(
        log.Contains("Không thể Parse string time(yesterday-ish) nên sẽ return currentTime!", eng::LogLevel::Warning));
    // The count is worked out again from the first day, not raised by one: from 10/03 12:00 to
    // 15/03 09:00 is 4 days and 21 hours, which rounds up to 5, although 3 was stored.
    StartAt("15/03/2026 09:00:00");
    EXPECT_TRUE(clock->isFirstLoginNewDay) << "a stuck day would never be a day ago";
    EXPECT_EQ(store.GetInt("retention"), 5);
}

TEST_F(Clock, TheGameClockMovesWithRealTimeNotWithTheDeviceClock) {
    StartAt("14/03/2026 23:59:30");
    device.now = Civil("01/01/2030 00:00:00");
    // These 2700 frames make 45 seconds, which carry 23:59:30 over midnight to 00:00:15. The jump
    // of the device to 2030 has no effect because the clock has already started.
    for (int i = 0; i < 45 * 60; ++i) world->Tick(1.0 / 60);
    EXPECT_EQ(clock->GetCurrentTimeStr(false), "15/03/2026 00:00:15");
    // With true, the time is cut back to the midnight of its day.
    EXPECT_EQ(clock->GetCurrentTimeStr(true), "15/03/2026 00:00:00");
    EXPECT_EQ(clock->GetStrTime(At("01/02/2026 03:04:05"), "yyyy"), "2026");
    EXPECT_EQ(clock->GetTime("not a time"), clock->GetCurrentTime(false));
}

TEST_F(Clock, HostsAreTheHostPartsOfTheListCountedRoundIt) {
    StartAt("14/03/2026 12:00:00");
    clock->urls = {"https://a.example", "https://b.example/", "https://c.example:8443/path?q=1",
                   "https://user@d.example", "https://[::1]:443/"};
    // The index wraps round the five entries in both directions: 7 gives entry 2, 10 gives entry 0
    // and -1 gives the last. The port, path, user name and the brackets of an IPv6 address are not
    // part of the host.
    const std::pair<int, const char*> cases[] = {{0, "a.example"},  {1, "b.example"}, {2, "c.example"},
                                                 {3, "d.example"},  {4, "::1"},       {7, "c.example"},
                                                 {10, "a.example"}, {-1, "::1"}};
    for (const auto& [index, host] : cases) EXPECT_EQ(clock->GetHostNameOrAddress(index), host) << index;
    clock->urls = {"https://localhost"};
    EXPECT_EQ(clock->GetHostNameOrAddress(9), "localhost") << "a list of one is counted round too";
    // With no entries there is nothing to wrap round, so the lookup falls back to the default
    // list.
    clock->urls.clear();
    EXPECT_EQ(clock->GetHostNameOrAddress(0), HostOfAddress(MyTime::DefaultUrls()[0])) << "never an empty list";
    EXPECT_EQ(MyTime::DefaultUrls().size(), 5u);
    for (const std::string& url : MyTime::DefaultUrls()) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
}

}  // namespace
